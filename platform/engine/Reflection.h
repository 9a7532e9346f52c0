// Named operations and fields. Each component class publishes the operations
// that scenes, buttons, animation events, timelines and delayed calls reach by
// name, and the fields that the state snapshot and the inspector show:
//
//   void GameManager::Publish(Publisher<GameManager>& p) {
//       p.Op("Pause", &GameManager::Pause).Field("Coins", &GameManager::Coins);
//   }
//
// A class that derives from a publishing class starts with p.Inherit<Base>().
#pragma once
#include <nlohmann/json.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"

class Component;
class GameObject;

// The argument of a named operation: none, or one int, float, bool, string or object.
using OpArg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;
enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* ArgKindName(ArgKind kind);

struct OperationInfo {
    ArgKind kind = ArgKind::None;
    // False when the argument cannot be turned into the kind the operation takes.
    std::function<bool(Component&, const OpArg&)> call;
};

struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const Component&)> get;
    std::function<bool(Component&, const nlohmann::json&)> set;
};

// The contact callbacks, for the class's record of the ones it does not define.
enum class ContactCallback : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct ClassInfo {
    std::string name;
    std::unordered_map<std::string, OperationInfo> operations;
    std::vector<FieldInfo> fields;
    // Set the first time the engine reaches Component's empty callback, so the
    // frame loop stops calling callbacks that the class does not define.
    mutable bool skipFixedUpdate = false, skipUpdate = false, skipLateUpdate = false;
    static inline unsigned skipMarks = 0;  // counts the flags set, so a pass knows when to prune
    // The same for the contact callbacks: physics stops building and sending contacts the
    // class does not handle. One bit per ContactCallback.
    mutable uint8_t contactSkips = 0;
    bool Skips(ContactCallback k) const { return contactSkips & (1u << static_cast<unsigned>(k)); }
    void MarkSkipped(ContactCallback k) const { contactSkips |= static_cast<uint8_t>(1u << static_cast<unsigned>(k)); }

    const OperationInfo* FindOperation(const std::string& op) const;
    const FieldInfo* FindField(const std::string& field) const;
};

namespace reflection {
std::string Demangle(const char* mangled);
void StartFromOperation(Component& owner, Coroutine&& routine);  // a published sequence starts as a coroutine
std::string ObjectName(const Object* object);                    // for references shown as fields

// A float as the int it names, held to the int range (NaN reads 0): casting a
// float outside that range is undefined.
inline int FloatToInt(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

template <class A>
bool Convert(const OpArg& in, A& out) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
        if (auto* i = std::get_if<int>(&in)) return out = *i != 0, true;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&in)) return out = static_cast<D>(*i), true;
        if (auto* f = std::get_if<float>(&in)) return out = static_cast<D>(FloatToInt(*f)), true;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&in)) return out = static_cast<D>(*f), true;
        if (auto* i = std::get_if<int>(&in)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
    } else if constexpr (std::is_same_v<D, GameObject*>) {
        if (auto* o = std::get_if<GameObject*>(&in)) return out = *o, true;
    } else {
        static_assert(sizeof(D) == 0, "a named operation takes no argument, or one int, float, bool, string or GameObject*");
    }
    return false;
}

template <class A>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else return ArgKind::Object;
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class M>
nlohmann::json ToJson(const M& v) {
    if constexpr (std::is_same_v<M, bool> || std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        return v;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_same_v<M, Vector2>) {
        return nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<M, Vector3>) {
        return nlohmann::json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<M, Vector4>) {
        return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (IsRef<M>::value) {
        auto* target = v.get();
        return target ? nlohmann::json(ObjectName(target)) : nlohmann::json(nullptr);
    } else if constexpr (std::is_pointer_v<M>) {
        return v ? nlohmann::json(ObjectName(v)) : nlohmann::json(nullptr);
    } else if constexpr (IsVector<M>::value || std::is_array_v<M>) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(ToJson(e));
        return a;
    } else {
        static_assert(sizeof(M) == 0, "this field type cannot be shown");
    }
}

template <class M>
bool FromJson(const nlohmann::json& j, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_arithmetic_v<M>) {
        if (!j.is_number()) return false;
        out = j.get<M>();
        return true;
    } else if constexpr (std::is_enum_v<M>) {
        if (!j.is_number_integer()) return false;
        out = static_cast<M>(j.get<int>());
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<M, Vector3>) {
        if (!j.is_array() || j.size() != 3) return false;
        for (int i = 0; i < 3; ++i)
            if (!j[i].is_number()) return false;
        out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    } else {
        return false;  // shown, not editable
    }
}
}  // namespace reflection

template <class T>
class Publisher {
public:
    explicit Publisher(ClassInfo& info) : info_(info) {}

    template <class R>
    Publisher& Op(const std::string& name, R (T::*fn)()) {
        info_.operations[name] = {ArgKind::None, [fn](Component& c, const OpArg&) {
                                      Invoke(static_cast<T&>(c), fn);
                                      return true;
                                  }};
        return *this;
    }

    template <class R, class A>
    Publisher& Op(const std::string& name, R (T::*fn)(A)) {
        info_.operations[name] = {reflection::KindOf<A>(), [fn](Component& c, const OpArg& arg) {
                                      std::remove_cvref_t<A> value{};
                                      if (!reflection::Convert(arg, value)) return false;
                                      Invoke(static_cast<T&>(c), fn, value);
                                      return true;
                                  }};
        return *this;
    }

    template <class M>
    Publisher& Field(const std::string& name, M T::*member) {
        info_.fields.push_back({name,
                                [member](const Component& c) {
                                    return reflection::ToJson(static_cast<const T&>(c).*member);
                                },
                                [member](Component& c, const nlohmann::json& j) {
                                    return reflection::FromJson(j, static_cast<T&>(c).*member);
                                }});
        return *this;
    }

    // Publishes a base class's operations and fields on this class too.
    template <class B>
    Publisher& Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        Publisher<B> base(info_);
        B::Publish(base);
        return *this;
    }

private:
    template <class Fn, class... Args>
    static void Invoke(T& self, Fn fn, Args&&... args) {
        using R = decltype((self.*fn)(std::forward<Args>(args)...));
        if constexpr (std::is_same_v<R, Coroutine>) {
            reflection::StartFromOperation(self, (self.*fn)(std::forward<Args>(args)...));
        } else {
            (self.*fn)(std::forward<Args>(args)...);
        }
    }
    ClassInfo& info_;
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = reflection::Demangle(typeid(T).name());
        if constexpr (requires(Publisher<T>& p) { T::Publish(p); }) {
            Publisher<T> p(i);
            T::Publish(p);
        }
        return i;
    }();
    return info;
}
