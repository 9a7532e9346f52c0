// Reading JSON text without exceptions reaching the caller: the helpers under
// the JSON records and the remote-configuration body.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace jsontext {
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a text may have; our records need
// three levels, and a deeper text is hostile or broken.
inline constexpr int MaxNestingDepth = 32;

// How deep the arrays and objects of `text` nest (brackets inside strings do
// not count); counting stops once past `limit`, so a hostile text costs one pass.
int NestingDepth(std::string_view text, int limit);

// The object that `text` holds; an empty `error` means it parsed.
struct ObjectResult {
    Json object;
    std::string error;  // "not valid JSON: ...", "nested deeper than ..." or "not a JSON object"
};
ObjectResult ParseObject(std::string_view text);

// Each reader fills `out` from a member's value, or returns what it should have
// been ("an integer", ...) and leaves `out` alone.
const char* Read(const Json& value, int& out);
const char* Read(const Json& value, float& out);
const char* Read(const Json& value, bool& out);
const char* Read(const Json& value, std::string& out);
const char* Read(const Json& value, std::vector<int>& out);
const char* Read(const Json& value, std::vector<std::string>& out);

// Values as they are written: a float keeps its shortest decimal form (0.1, not 0.10000000149011612).
Json Write(int value);
Json Write(float value);
Json Write(bool value);
Json Write(const std::string& value);
Json Write(const std::vector<int>& value);
Json Write(const std::vector<std::string>& value);
}  // namespace jsontext
