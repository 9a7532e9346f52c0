// Every operation the city's components publish, called as a hostile script
// could call it: with no argument and with extreme ones, each twice. The
// sanitizer build is what finds a fault here (an overflow, a bad cast, a read
// of freed memory); the release build checks that nothing crashes.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {
// The arguments each operation gets besides none: the limits of its kind, and
// a value of a neighbouring kind (an int for a float, a float for an int).
std::vector<OpArg> ExtremesOf(ArgKind kind, GameObject* someObject) {
    switch (kind) {
        case ArgKind::Int:
            return {0, -1, 1, INT_MAX, INT_MIN, FLT_MAX, -FLT_MAX};
        case ArgKind::Float:
            return {0.0f, -1.0f, FLT_MAX, -FLT_MAX, FLT_MIN, 1e30f, INT_MAX, INT_MIN};
        case ArgKind::Bool:
            return {true, false, INT_MIN};
        case ArgKind::String:
            return {std::string(), std::string(100000, 'x'), std::string("\0\xff\n", 3)};
        case ArgKind::Object:
            return {static_cast<GameObject*>(nullptr), someObject};
        case ArgKind::None:
            break;
    }
    return {};
}

struct Target {
    Ref<Component> component;
    std::string where;  // "Object/Class.Operation", for the message
    std::string operation;
    ArgKind kind;
};

TEST(OperationFuzz, EveryPublishedOperationOfTheCityTakesNoAndExtremeArguments) {
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    ASSERT_TRUE(GameManager::Instance);
    Ref<GameObject> player = GameManager::Instance->ActivePlayer;

    // Listed first: the calls may add, hide and destroy objects.
    std::vector<Target> targets;
    for (const auto& object : World::Current()->Objects())
        for (const auto& c : object->Components())
            for (const auto& [name, info] : c->Class().operations)
                targets.push_back({c.get(), object->name + "/" + c->Class().name + "." + name, name, info.kind});
    ASSERT_GT(targets.size(), 100u) << "the city publishes its operations";

    for (const Target& t : targets) {
        auto callTwice = [&](const OpArg& arg) {
            for (int twice = 0; twice < 2; ++twice) {
                Component* c = t.component.get();
                if (!c || !c->IsAlive()) return;  // an earlier call removed it
                SCOPED_TRACE(t.where);
                c->CallOperation(t.operation, arg);
            }
        };
        callTwice(OpArg{});  // no argument at all
        for (const OpArg& arg : ExtremesOf(t.kind, player.get())) callTwice(arg);
    }
    // What the calls started (delayed calls, sequences, loads) runs too.
    test.Step(240);
}
}  // namespace
