/*
 * Turns JSON text into a checked object and moves single values between Json and C++ types.
 * ParseObject scans the raw text with NestingDepth, parses it, then insists on an object at the
 * top. The Read overloads test the type, and the range where it matters, before they assign; they
 * return null on success or a phrase that fits after "is not". The Write overloads go the other
 * way and report no failure.
 */
#include "platform/services/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace jsontext {

int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields just the next character, so \" does not end the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For [{"a":"]"}] the depth goes 1, 2 and back to 0 with the quoted bracket skipped,
            // so the answer is 2. Past the limit the answer is limit + 1.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

ObjectResult ParseObject(std::string_view text) {
    ObjectResult result;
    // Must come before the parse, so a text nested too deeply is never built into a tree.
    if (NestingDepth(text, MaxNestingDepth) > MaxNestingDepth) {
        result.error = "nested deeper than " + std::to_string(MaxNestingDepth) + " levels";
        result.object = Json::object();
        return result;
    }
    // The parser reports by exception; it stops here, so callers see only results.
    try {
        result.object = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        result.error = std::string("not valid JSON: ") + e.what();
        return result;
    }
    if (!result.object.is_object()) {
        result.error = "not a JSON object";
        result.object = Json::object();
    }
    return result;
}

namespace {
bool ToInt(const Json& value, int& out) {
    // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so
    // each kind is compared in its own 64-bit type before the cast. 2147483648 is refused,
    // -2147483648 fits, and 1.0 matches neither branch because it is a floating-point value.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}
}  // namespace

const char* Read(const Json& value, int& out) {
    return ToInt(value, out) ? nullptr : "a 32-bit integer";
}

const char* Read(const Json& value, float& out) {
    if (!value.is_number()) return "a number";
    double v = value.get<double>();
    // The range is tested on the double, so 1e39 is refused before the cast to a type that cannot
    // hold it.
    if (std::abs(v) > std::numeric_limits<float>::max()) return "a number in the range of a float";
    out = static_cast<float>(v);
    return nullptr;
}

const char* Read(const Json& value, bool& out) {
    if (!value.is_boolean()) return "true or false";
    out = value.get<bool>();
    return nullptr;
}

const char* Read(const Json& value, std::string& out) {
    if (!value.is_string()) return "a string";
    out = value.get<std::string>();
    return nullptr;
}

const char* Read(const Json& value, std::vector<int>& out) {
    const char* expected = "an array of 32-bit integers";
    if (!value.is_array()) return expected;
    // Filled on the side: [1, "x"] fails at its second item, when read[0] is already set but out
    // is still untouched.
    std::vector<int> read(value.size());
    for (size_t i = 0; i < value.size(); ++i)
        if (!ToInt(value[i], read[i])) return expected;
    out = std::move(read);
    return nullptr;
}

const char* Read(const Json& value, std::vector<std::string>& out) {
    const char* expected = "an array of strings";
    if (!value.is_array()) return expected;
    std::vector<std::string> read;
    for (const Json& item : value) {
        if (!item.is_string()) return expected;
        read.push_back(item.get<std::string>());
    }
    out = std::move(read);
    return nullptr;
}

Json Write(int value) {
    return value;
}

Json Write(float value) {
    // The shortest text that reads back as this float, carried as the double it names.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return shortest;
}

Json Write(bool value) {
    return value;
}
Json Write(const std::string& value) {
    return value;
}
Json Write(const std::vector<int>& value) {
    return Json(value);
}
Json Write(const std::vector<std::string>& value) {
    return Json(value);
}

}  // namespace jsontext
