// Reading back what a headless run left: its analytics events and its snapshot's objects.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/cases/E2eSupport.h"

// The analytics events of a run's file, in order.
inline std::vector<std::string> Events(const std::string& file) {
    return AnalyticsNames(std::filesystem::path(file).parent_path());
}

// The transformations among a run's events, in order.
inline std::vector<std::string> TransformEvents(const std::vector<std::string>& events) {
    std::vector<std::string> forms;
    for (const std::string& e : events)
        if (e.starts_with("Transform")) forms.push_back(e);
    return forms;
}

// The snapshot's active object of that name, or null.
inline const nlohmann::json* Object(const nlohmann::json& state, const std::string& name) {
    for (const auto& o : state["objects"])
        if (o.value("name", "") == name && o.value("active", false)) return &o;
    return nullptr;
}
