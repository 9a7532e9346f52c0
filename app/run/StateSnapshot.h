// The state snapshot written at the end of a run (--state): the scene, the
// clocks, counts of active objects by tag, and every active object that has
// published fields, with its components' fields as the inspector shows them.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

class World;
class GameObject;

// {"scene", "sceneIndex", "time", "unscaledTime", "timeScale", "frames", "tags": {tag: count},
//  "objects": [{"name", "tag", "position", "components": {class: {field: value}}}]}
nlohmann::json StateSnapshot(const World& world);

// The published fields of one object's components: {class: {field: value}}.
// A second component of the same class is listed as "Class#2".
nlohmann::json PublishedFields(const GameObject& object);

// Writes the snapshot, indented; false (and `error` says why) when the file cannot be written.
bool WriteStateSnapshot(const World& world, const std::string& path, std::string& error);
