// What the end-to-end tests read back from a run: its state snapshot, the
// analytics file, the preference store, the screenshot.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "tests/app/cases/ChildProcess.h"

nlohmann::json ReadJsonFile(const std::string& path);
// The event names of analytics.jsonl in a data directory, in order.
std::vector<std::string> AnalyticsNames(const std::filesystem::path& dataDir);
// An integer key of prefs.sqlite in a data directory; empty when the file or the key is missing.
std::optional<int> StoredInt(const std::filesystem::path& dataDir, const std::string& key);
std::optional<std::string> StoredString(const std::filesystem::path& dataDir, const std::string& key);
// The object of that name in a snapshot, or null.
const nlohmann::json* SnapshotObject(const nlohmann::json& state, const std::string& name);

// Where an object of a snapshot stands.
struct SnapshotPlace {
    float x = 0, y = 0, z = 0;
};
SnapshotPlace PlaceOf(const nlohmann::json& object);
// The active objects of a snapshot tagged `tag` that carry `component`, keyed by
// their parent, name and count ("Parent/Name#2"), so the keys of two runs of one
// script meet.
std::map<std::string, SnapshotPlace> ShownPlaces(const nlohmann::json& state, const std::string& tag,
                                                 const std::string& component);
// How many of `before` stand more than `metres` along the ground from their place
// in `after`. Each must be in `after` and stand there at `height` (within 0.1 m),
// or the test fails naming it and `what`.
int MovedFarther(const std::map<std::string, SnapshotPlace>& before, const std::map<std::string, SnapshotPlace>& after,
                 float metres, float height, const std::string& what);

// The build indices of the scenes a run loaded, in order, from the "Loaded scene N (Name)" lines of its log.
std::vector<int> LoadedScenes(const std::filesystem::path& dataDir);

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    bool Loaded() const { return width > 0; }
    // How many different colours it holds (1 for a flat picture).
    size_t DistinctColours() const;
};
Picture ReadPng(const std::string& path);

// The run's arguments, headless and with a data directory in `dir`.
std::vector<std::string> HeadlessArgs(const TempDir& dir, std::vector<std::string> args);

// The sanitizer settings for a child that draws: Mesa's drivers keep allocations and
// threads to the end of the process, which the leak check reports or trips over.
std::map<std::string, std::string> DrawingChildEnvironment();

// One headless run of a program in a fresh directory: its data directory,
// its result and the state snapshot it wrote.
struct E2eRun {
    TempDir dir;
    ChildResult result;
    nlohmann::json state;

    std::filesystem::path data() const { return dir.path() / "data"; }
    // Runs `exe` headless with `args`, a state file and, when given, `script` as its input.
    void Go(const std::string& exe, std::vector<std::string> args, const std::string& script = "");
    // The fields of a component class on an active object of the snapshot (empty when there is none).
    const nlohmann::json& Fields(const std::string& object, const std::string& cls) const;
    bool Active(const std::string& object) const {
        const nlohmann::json* o = SnapshotObject(state, object);
        return o && o->value("active", false);
    }
};
