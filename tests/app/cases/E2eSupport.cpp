/*
 * Starts a program as a child process and turns what it leaves on disk into values a test can
 * check. E2eRun::Go builds the arguments, runs the child and parses its state file; the snapshot
 * functions then search that JSON in memory. The analytics, log and preference readers instead
 * open their file under the data directory on each call, so they are of use only after a run has
 * written there. HeadlessArgs and E2eRun::data() must agree on the "data" subdirectory, or these
 * readers would look in the wrong place.
 */
#include "tests/app/cases/E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>

#include <stb_image.h>

#include "platform/services/PreferenceStore.h"

// With exceptions off, malformed text gives a discarded value that contains no keys, so later
// lookups such as SnapshotObject find nothing instead of throwing.
nlohmann::json ReadJsonFile(const std::string& path) {
    return nlohmann::json::parse(ReadText(path), nullptr, false);
}

std::vector<std::string> AnalyticsNames(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    std::istringstream in(ReadText((dataDir / "analytics.jsonl").string()));
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        // A line that is not a JSON object with a name is skipped, so a half-written last line
        // does not fail the read.
        if (j.is_object() && j.contains("name")) names.push_back(j["name"].get<std::string>());
    }
    return names;
}

std::vector<int> LoadedScenes(const std::filesystem::path& dataDir) {
    std::vector<int> scenes;
    std::istringstream in(ReadText((dataDir / "log.txt").string()));
    std::string line;
    const std::string prefix = "Loaded scene ";
    // Searching backwards from position 0 can match only at the line's start. stoi stops at the
    // first non-digit, so "Loaded scene 5 (City)" gives 5.
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) scenes.push_back(std::stoi(line.substr(prefix.size())));
    return scenes;
}

namespace {
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& dataDir) {
    auto file = dataDir / "prefs.sqlite";
    // A missing file gives null, which StoredInt and StoredString pass on as an empty optional.
    if (!std::filesystem::exists(file)) return nullptr;
    return PreferenceStore::Open(file);
}
}  // namespace

std::optional<int> StoredInt(const std::filesystem::path& dataDir, const std::string& key) {
    auto store = OpenStore(dataDir);
    // The key is looked up first so that a test can tell a key never stored from a stored 0.
    if (!store || !store->HasKey(key)) return std::nullopt;
    return store->GetInt(key);
}

std::optional<std::string> StoredString(const std::filesystem::path& dataDir, const std::string& key) {
    auto store = OpenStore(dataDir);
    if (!store || !store->HasKey(key)) return std::nullopt;
    return store->GetString(key);
}

// The pointer leads into `state` and is good only while that value lives unchanged. When names
// repeat, the first object wins.
const nlohmann::json* SnapshotObject(const nlohmann::json& state, const std::string& name) {
    if (!state.contains("objects")) return nullptr;
    for (const auto& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

SnapshotPlace PlaceOf(const nlohmann::json& object) {
    const auto& p = object["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

std::map<std::string, SnapshotPlace> ShownPlaces(const nlohmann::json& state, const std::string& tag,
                                                 const std::string& component) {
    std::map<std::string, SnapshotPlace> shown;
    if (!state.is_object() || !state.contains("objects")) return shown;
    std::map<std::string, int> seen;
    for (const auto& o : state["objects"]) {
        if (o.value("tag", "") != tag || !o.value("active", false) || !o["components"].contains(component)) continue;
        // A root object has no parent string, so its key starts with a slash: the first two roots
        // named Car become "/Car#0" and "/Car#1".
        const std::string parent = o["parent"].is_string() ? o["parent"].get<std::string>() : "";
        const std::string name = parent + "/" + o.value("name", "");
        shown[name + "#" + std::to_string(seen[name]++)] = PlaceOf(o);
    }
    return shown;
}

int MovedFarther(const std::map<std::string, SnapshotPlace>& before, const std::map<std::string, SnapshotPlace>& after,
                 float metres, float height, const std::string& what) {
    int moved = 0;
    for (const auto& [name, a] : before) {
        auto b = after.find(name);
        if (b == after.end()) {
            // Records the failure without ending the test, so one run names each missing object.
            ADD_FAILURE() << name << " is gone from the second run";
            continue;
        }
        const float dx = b->second.x - a.x, dz = b->second.z - a.z;
        // Compares squares, with height left out. The limit itself does not count: a move of 3 by
        // 4 with `metres` 5 gives 25 > 25, which is false.
        if (dx * dx + dz * dz > metres * metres) ++moved;
        EXPECT_NEAR(b->second.y, height, 0.1f) << name << " " << what;
    }
    return moved;
}

size_t Picture::DistinctColours() const {
    std::set<uint32_t> colours;
    // Packs each pixel into one integer for the set. Alpha is widened before its shift because a
    // value of 128 or more would reach the sign bit of an int.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        colours.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16) |
                       (static_cast<uint32_t>(rgba[i + 3]) << 24));
    return colours.size();
}

Picture ReadPng(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument forces four bytes a pixel whatever the file holds, which the size computed
    // below relies on.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) {
        p.width = p.height = 0;
        return p;
    }
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

std::vector<std::string> HeadlessArgs(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", (dir.path() / "data").string()});
    return args;
}

std::map<std::string, std::string> DrawingChildEnvironment() {
    // Options already set are kept, and the later detect_leaks entry overrides an earlier one.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {{"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"}};
}

void E2eRun::Go(const std::string& exe, std::vector<std::string> args, const std::string& script) {
    bool draws = std::find(args.begin(), args.end(), "--screenshot") != args.end();
    args.insert(args.end(), {"--state", dir / "state.json"});
    if (!script.empty()) args.insert(args.end(), {"--input", dir.Write("script.jsonl", script)});
    result = RunChild(exe, HeadlessArgs(dir, args), draws ? DrawingChildEnvironment() : std::map<std::string, std::string>{});
    // Read whatever the exit code was, so tests check `result` before they trust the snapshot.
    state = ReadJsonFile(dir / "state.json");
}

const nlohmann::json& E2eRun::Fields(const std::string& object, const std::string& cls) const {
    // Static, because the function returns a reference that must outlive the call.
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json* o = SnapshotObject(state, object);
    if (!o || !o->contains("components") || !o->at("components").contains(cls)) return none;
    return o->at("components").at(cls);
}
