#include "app/run/StateSnapshot.h"

#include <fstream>
#include <map>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using nlohmann::json;

nlohmann::json PublishedFields(const GameObject& object) {
    json components = json::object();
    std::map<std::string, int> seen;
    for (const auto& c : object.Components()) {
        if (!c->IsAlive() || c->Class().fields.empty()) continue;
        json fields = json::object();
        for (const auto& f : c->Class().fields) fields[f.name] = f.get(*c);
        int n = ++seen[c->ClassName()];
        components[n == 1 ? c->ClassName() : c->ClassName() + "#" + std::to_string(n)] = std::move(fields);
    }
    return components;
}

namespace {
json Triple(Vector3 v) { return json::array({v.x, v.y, v.z}); }

// One object's entry: where it stands and turns in the world, its place in the
// hierarchy, whether it is shown, and its components' fields.
json ObjectEntry(const GameObject& o, json components) {
    const Transform* parent = o.transform.Parent();
    return {{"name", o.name},
            {"tag", o.tag},
            {"parent", parent ? json(parent->gameObject->name) : json(nullptr)},
            {"active", o.ActiveInHierarchy()},
            {"activeSelf", o.ActiveSelf()},
            {"position", Triple(o.transform.Position())},
            {"rotation", Triple(o.transform.EulerAngles())},
            {"components", std::move(components)}};
}
}  // namespace

nlohmann::json StateSnapshot(const World& world) {
    json tags = json::object();
    json objects = json::array();
    json hidden = json::array();  // listed after the shown ones, so a name finds the shown object first
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive()) continue;
        if (o->ActiveInHierarchy()) tags[o->tag] = tags.value(o->tag, 0) + 1;
        json components = PublishedFields(*o);
        if (components.empty()) continue;
        (o->ActiveInHierarchy() ? objects : hidden).push_back(ObjectEntry(*o, std::move(components)));
    }
    for (auto& entry : hidden) objects.push_back(std::move(entry));
    return {{"scene", world.activeSceneName}, {"sceneIndex", world.activeSceneIndex},
            {"time", Time::timeAsDouble()},   {"unscaledTime", Time::unscaledTimeAsDouble()},
            {"timeScale", Time::timeScale()}, {"frames", Time::frameCount()},
            {"tags", std::move(tags)},        {"objects", std::move(objects)}};
}

bool WriteStateSnapshot(const World& world, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "--state: cannot write " + path;
        return false;
    }
    // A field text that is not valid UTF-8 is mended rather than failing the whole snapshot.
    out << StateSnapshot(world).dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    if (!out) {
        error = "--state: cannot write " + path;
        return false;
    }
    return true;
}
