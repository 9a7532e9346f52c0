// The state snapshot written at the end of a run (--state): the scene, the
// clocks, counts of active objects by tag, and every object that has published
// fields (the shown ones first), with its pose, parent and active state and its
// components' fields as the inspector shows them.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

class World;
class GameObject;

// {"scene", "sceneIndex", "time", "unscaledTime", "timeScale", "frames", "tags": {tag: count},
//  "objects": [{"name", "tag", "parent" (a name or null), "active" (in the hierarchy), "activeSelf",
//               "position", "rotation" (world Euler degrees), "components": {class: {field: value}}}]}
nlohmann::json StateSnapshot(const World& world);

// The published fields of one object's components: {class: {field: value}}.
// A second component of the same class is listed as "Class#2".
nlohmann::json PublishedFields(const GameObject& object);

// Writes the snapshot, indented; false (and `error` says why) when the file cannot be written.
bool WriteStateSnapshot(const World& world, const std::string& path, std::string& error);
