// Plain records to and from JSON text. A record type lists its members once:
//
//   struct ServerGameData {
//       int PlayerHealth = 0;
//       std::vector<int> QuestOrder;
//       static void Describe(JsonRecord<ServerGameData>& r) {
//           r.Member("PlayerHealth", &ServerGameData::PlayerHealth).Member("QuestOrder",
//           &ServerGameData::QuestOrder);
//       }
//   };
//
//   std::string text = JsonUtility::ToJson(data);
//   JsonResult<ServerGameData> read = JsonUtility::FromJson<ServerGameData>(text);
//   if (read) data = read.value; else Debug::LogError("Bad data: " + read.error);
//
// Members are matched by name and others in the text are ignored. Members
// missing from the text take zero values. Member types: int, float, bool,
// std::string, std::vector<int>, std::vector<std::string> and a list of
// records (std::vector<R> of a record type R, written as an array of objects).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/JsonText.h"

template <class T>
class JsonRecord;

namespace jsontext {
// A list of records: an array of objects, each read as its record type reads.
template <class R>
    requires requires(JsonRecord<R>& r) { R::Describe(r); }
const char* Read(const Json& value, std::vector<R>& out);
template <class R>
    requires requires(JsonRecord<R>& r) { R::Describe(r); }
Json Write(const std::vector<R>& value);
}  // namespace jsontext

template <class T>
class JsonRecord {
public:
    template <class M>
    JsonRecord& Member(std::string name, M T::*member) {
        members_.push_back({std::move(name), [member](const T& r) { return jsontext::Write(r.*member); },
                            [member](const jsontext::Json& v, T& r) { return jsontext::Read(v, r.*member); },
                            [member](T& r) { r.*member = M{}; }});
        return *this;
    }

    struct Entry {
        std::string name;
        std::function<jsontext::Json(const T&)> write;
        std::function<const char*(const jsontext::Json&, T&)> read;  // what was expected, or null
        std::function<void(T&)> zero;
    };
    const std::vector<Entry>& Members() const { return members_; }

    static const JsonRecord& Of() {
        static const JsonRecord record = [] {
            JsonRecord r;
            T::Describe(r);
            return r;
        }();
        return record;
    }

private:
    std::vector<Entry> members_;
};

namespace jsontext {
template <class R>
    requires requires(JsonRecord<R>& r) { R::Describe(r); }
const char* Read(const Json& value, std::vector<R>& out) {
    const char* expected = "an array of objects with members of the right types";
    if (!value.is_array()) return expected;
    std::vector<R> read(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_object()) return expected;
        for (const auto& m : JsonRecord<R>::Of().Members()) {
            m.zero(read[i]);
            auto it = value[i].find(m.name);
            if (it != value[i].end() && m.read(*it, read[i])) return expected;
        }
    }
    out = std::move(read);
    return nullptr;
}

template <class R>
    requires requires(JsonRecord<R>& r) { R::Describe(r); }
Json Write(const std::vector<R>& value) {
    Json list = Json::array();
    for (const R& record : value) {
        Json object = Json::object();
        for (const auto& m : JsonRecord<R>::Of().Members()) object[m.name] = m.write(record);
        list.push_back(std::move(object));
    }
    return list;
}
}  // namespace jsontext

// A record read from text, or why it could not be.
template <class T>
struct JsonResult {
    T value{};
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

namespace JsonUtility {
// The members in the order the record lists them, on one line.
template <class T>
std::string ToJson(const T& record) {
    jsontext::Json object = jsontext::Json::object();
    for (const auto& m : JsonRecord<T>::Of().Members()) object[m.name] = m.write(record);
    return object.dump();
}

// Text that is not JSON, not an object, or has a member of the wrong type gives
// an error and no record; the caller keeps what it had.
template <class T>
JsonResult<T> FromJson(std::string_view text) {
    JsonResult<T> result;
    jsontext::ObjectResult parsed = jsontext::ParseObject(text);
    if (!parsed.error.empty()) {
        result.error = parsed.error;
        return result;
    }
    for (const auto& m : JsonRecord<T>::Of().Members()) {
        m.zero(result.value);
        auto it = parsed.object.find(m.name);
        if (it == parsed.object.end()) continue;
        if (const char* expected = m.read(*it, result.value)) {
            result.error = "member \"" + m.name + "\" is not " + expected;
            result.value = T{};
            return result;
        }
    }
    return result;
}
}  // namespace JsonUtility
