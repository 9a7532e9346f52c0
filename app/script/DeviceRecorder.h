// --record FILE: what a window session's devices did, written as an input
// script (device lines, app/script/InputScript.h) that a headless run replays
// frame for frame. Each line is written and flushed as it happens, so a
// session that ends badly keeps what it recorded.
#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "app/devices/DeviceEvent.h"

class DeviceRecorder {
public:
    // Null and `error` when the file cannot be written.
    static std::unique_ptr<DeviceRecorder> Open(const std::string& path, std::string& error);

    // The unscaled run time the coming events happen at: the frame they are applied before.
    void SetTime(double unscaledTime) { now_ = unscaledTime; }
    void Write(const DeviceEvent& event);
    long long Count() const { return count_; }
    bool Failed() const { return !out_; }

private:
    std::ofstream out_;
    double now_ = 0;
    long long count_ = 0;
};
