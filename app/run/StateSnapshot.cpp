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

nlohmann::json StateSnapshot(const World& world) {
    json tags = json::object();
    json objects = json::array();
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
        tags[o->tag] = tags.value(o->tag, 0) + 1;
        json components = PublishedFields(*o);
        if (components.empty()) continue;
        Vector3 p = o->transform.Position();
        objects.push_back({{"name", o->name},
                           {"tag", o->tag},
                           {"position", json::array({p.x, p.y, p.z})},
                           {"components", std::move(components)}});
    }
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
