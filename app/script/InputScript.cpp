#include "app/script/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "platform/services/JsonText.h"

using nlohmann::json;

namespace {
// A script line is a short object; anything much longer is a broken or hostile file.
constexpr size_t kMaxLineLength = 4096;
constexpr int kMaxNesting = 4;
constexpr size_t kMaxNameLength = 80;

// What a message quotes of a text: at most a short prefix.
std::string Short(const std::string& text) {
    constexpr size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

struct ActionKey {
    const char* key;
    ScriptAction action;
};
constexpr ActionKey kActions[] = {{"press", ScriptAction::Press}, {"release", ScriptAction::Release},
                                  {"axis", ScriptAction::Axis},   {"key", ScriptAction::Key},
                                  {"click", ScriptAction::Click}, {"call", ScriptAction::Call},
                                  {"load", ScriptAction::Load}};

// The members each action may carry besides "at" and its own.
const std::set<std::string>& ExtraMembers(ScriptAction a) {
    static const std::set<std::string> none, axis{"value"}, key{"down"}, call{"arg"};
    switch (a) {
        case ScriptAction::Axis:
            return axis;
        case ScriptAction::Key:
            return key;
        case ScriptAction::Call:
            return call;
        default:
            return none;
    }
}

// One line of `in` without its newline, holding at most `cap` + 1 characters
// (a longer line's rest is read past, never stored); false at the end.
bool ReadLine(std::istream& in, std::string& text, size_t cap) {
    text.clear();
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return true;
        if (text.size() <= cap) text.push_back(static_cast<char>(c));
    }
    return any;
}

std::string ParseLine(const std::string& text, ScriptEvent& e) {
    if (jsontext::NestingDepth(text, kMaxNesting) > kMaxNesting)
        return "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return "not valid JSON";
    if (!j.is_object()) return "expected a JSON object like {\"at\": 1, \"press\": \"Jump\"}";
    auto at = j.find("at");
    if (at == j.end()) return "missing \"at\" (seconds)";
    if (!at->is_number() || !std::isfinite(at->get<double>()) || at->get<double>() < 0)
        return "\"at\" must be a number of seconds, 0 or more";
    e.at = at->get<double>();

    const ActionKey* found = nullptr;
    for (const auto& a : kActions) {
        if (!j.contains(a.key)) continue;
        if (found) return std::string("one action a line: both \"") + found->key + "\" and \"" + a.key + "\"";
        found = &a;
    }
    if (!found) return "no action: expected one of press, release, axis, key, click, call, load";
    e.action = found->action;
    for (auto& [member, value] : j.items())
        if (member != "at" && member != found->key && !ExtraMembers(e.action).count(member))
            return "unknown member \"" + Short(member) + "\" for " + found->key;

    const json& v = j[found->key];
    if (v.is_string() && v.get<std::string>().size() > kMaxNameLength)
        return std::string("\"") + found->key + "\" names at most " + std::to_string(kMaxNameLength) +
               " characters, got \"" + Short(v.get<std::string>()) + "\"";
    if (e.action == ScriptAction::Load) {
        if (v.is_number_integer()) {
            // Read wide: an index past the int range must not wrap onto a real scene.
            bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0;
            if (negative || v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return "\"load\" index " + v.dump() + " is beyond the scenes";
            e.sceneIndex = static_cast<int>(v.get<int64_t>());
        } else if (v.is_string() && !v.get<std::string>().empty()) {
            e.name = v.get<std::string>();
        } else {
            return "\"load\" must be a build index or a scene name";
        }
        return "";
    }
    if (!v.is_string() || v.get<std::string>().empty())
        return std::string("\"") + found->key + "\" must be a name";
    e.name = v.get<std::string>();

    switch (e.action) {
        case ScriptAction::Axis: {
            auto value = j.find("value");
            if (value == j.end() || !value->is_number()) return "\"axis\" needs a number \"value\"";
            double held = value->get<double>();
            if (!std::isfinite(held)) return "\"value\" of \"axis\" must be a finite number";
            // An axis reads -1..1, as a stick does.
            e.value = static_cast<float>(std::clamp(held, -1.0, 1.0));
            break;
        }
        case ScriptAction::Key: {
            auto down = j.find("down");
            if (down == j.end() || !down->is_boolean()) return "\"key\" needs \"down\": true or false";
            e.down = down->get<bool>();
            break;
        }
        case ScriptAction::Call: {
            auto dot = e.name.rfind('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == e.name.size())
                return "\"call\" must be \"Target.Operation\", got \"" + Short(e.name) + "\"";
            e.target = e.name.substr(0, dot);
            e.operation = e.name.substr(dot + 1);
            if (auto arg = j.find("arg"); arg != j.end()) {
                if (!(arg->is_number() || arg->is_boolean() || arg->is_string()))
                    return "\"arg\" must be a number, true or false, or a string";
                // Every number an operation takes is a 32-bit int or a float.
                if (arg->is_number_integer() && (arg->get<double>() < std::numeric_limits<int>::min() ||
                                                 arg->get<double>() > std::numeric_limits<int>::max()))
                    return "\"arg\" " + arg->dump() + " is beyond the 32-bit range";
                if (arg->is_number_float() && !(std::abs(arg->get<double>()) <= std::numeric_limits<float>::max()))
                    return "\"arg\" " + Short(arg->dump()) + " is beyond the range of a float";
                e.hasArg = true;
                e.arg = *arg;
            }
            break;
        }
        default:
            break;
    }
    return "";
}
}  // namespace

const char* ScriptActionName(ScriptAction action) {
    for (const auto& a : kActions)
        if (a.action == action) return a.key;
    return "?";
}

std::string InputScript::Where(const ScriptEvent& e, const std::string& message) const {
    return file + " line " + std::to_string(e.line) + ": " + message;
}

InputScript ParseInputScript(std::istream& in, const std::string& fileName) {
    InputScript script;
    script.file = fileName;
    std::string text;
    int line = 0;
    while (ReadLine(in, text, kMaxLineLength)) {
        ++line;
        if (text.size() > kMaxLineLength) {
            ScriptEvent e;
            e.line = line;
            script.error = script.Where(e, "longer than " + std::to_string(kMaxLineLength) + " characters: \"" +
                                               Short(text) + "\"");
            script.events.clear();
            return script;
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        ScriptEvent e;
        e.line = line;
        std::string error = ParseLine(text, e);
        if (!error.empty()) {
            script.error = script.Where(e, error);
            script.events.clear();
            return script;
        }
        script.events.push_back(std::move(e));
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

InputScript ReadInputScript(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path);
    if (!in.is_open()) {
        InputScript script;
        script.file = path;
        script.error = "--input: cannot read " + path;
        return script;
    }
    return ParseInputScript(in, path);
}
