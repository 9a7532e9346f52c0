// One headless run of the city from a script of tests/combat/scripts: its
// exit, log lines, analytics events and end-of-run state snapshot.
#pragma once
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/cases/ChildProcess.h"

namespace combate2e {
// A closing newline adds no empty entry: "a\nb\n" gives two lines, and an empty text gives none.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct CityRun {
    TempDir dir;
    ChildResult result;
    std::vector<std::string> log, events;
    nlohmann::json snapshot;

    // Runs the program to its end before reading its files, since the state is written at the end
    // of the run. Tests check the exit code first.
    CityRun(const std::string& script, const std::string& seconds) {
        const std::string data = dir / "data", state = dir / "state.json";
        result =
            RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                    "--input", std::string(COMBAT_SCRIPTS) + "/" + script, "--state", state});
        log = Lines(ReadText(data + "/log.txt"));
        for (const std::string& line : Lines(ReadText(data + "/analytics.jsonl"))) {
            // With exceptions off, a malformed line gives a discarded value, which is not an
            // object and is skipped. An unreadable snapshot likewise makes Component return null.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object()) events.push_back(j.value("name", ""));
        }
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }
    // Finds the first active object of that name that has the component. The pointer leads into
    // snapshot, so it must not outlive this run.
    const nlohmann::json* Component(const std::string& object, const std::string& component) const {
        if (!snapshot.is_object()) return nullptr;
        for (const auto& o : snapshot["objects"])
            if (o.value("name", "") == object && o.value("active", false) && o["components"].contains(component))
                return &o["components"][component];
        return nullptr;
    }
};
}  // namespace combate2e
