/*
 * Appends each device event to a file as one script line, stamped with the time last given to
 * SetTime.
 */
#include "app/script/DeviceRecorder.h"

#include "app/script/InputScript.h"
#include "platform/render/RenderSystem.h"

std::unique_ptr<DeviceRecorder> DeviceRecorder::Open(const std::string& path, std::string& error) {
    auto recorder = std::make_unique<DeviceRecorder>();
    recorder->out_.open(path, std::ios::trunc);
    if (!recorder->out_) {
        error = "--record: cannot write " + path;
        return nullptr;
    }
    return recorder;
}

void DeviceRecorder::Write(const DeviceEvent& event) {
    // Once the stream has failed it stays failed, so later events are neither written nor counted.
    if (!out_) return;
    out_ << DeviceScriptLine(now_, event, Vector2(Screen::width(), Screen::height())).dump() << "\n";
    out_.flush();
    ++count_;
}
