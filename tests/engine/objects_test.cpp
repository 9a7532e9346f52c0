/*
 * Checks what game code can ask of objects: finding them by name, tag or type, calling operations
 * and reading fields by published name, building from a Template, subscribing to a Notification
 * and running Modules in ranked order. Health and Armour are the subjects of most tests; their
 * static Publish functions list the names through which SendMessage, Invoke and ClassInfo reach
 * their members. Static calls such as GameObject::Find act on the TestWorld that the test has just
 * made, so a world must exist before them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <limits>

#include "tests/support/TestWorld.h"

namespace {
class Health : public Component {
public:
    int hp = 100;
    // This field and the three below each keep the argument of one operation, so a test can see
    // what arrived.
    std::string lastName;
    float scale = 1;
    bool flag = false;
    GameObject* lastObject = nullptr;
    void Damage(int amount) { hp -= amount; }
    void Heal() { hp = 100; }
    void Rename(std::string n) { lastName = std::move(n); }
    void SetScale(float s) { scale = s; }
    void Flag(bool b) { flag = b; }
    void Target(GameObject* o) { lastObject = o; }
    Coroutine Regenerate() {
        // The health is added only when the wait is over, so a test can tell a started sequence
        // from a finished one.
        co_await WaitForSeconds(1);
        hp += 10;
    }
    // Ties each name to a member. SendMessage and Invoke go by these strings, so renaming a method
    // here without its string changes nothing for callers, while changing a string breaks them.
    static void Publish(Publisher<Health>& p) {
        p.Op("Damage", &Health::Damage)
            .Op("Heal", &Health::Heal)
            .Op("Rename", &Health::Rename)
            .Op("SetScale", &Health::SetScale)
            .Op("Flag", &Health::Flag)
            .Op("Target", &Health::Target)
            .Op("Regenerate", &Health::Regenerate)
            .Field("hp", &Health::hp)
            .Field("scale", &Health::scale);
    }
};

class Armour : public Health {
public:
    int plates = 3;
    static void Publish(Publisher<Armour>& p) {
        // Brings in what Health publishes. Without it "hp" and "Damage" would not be found through
        // Armour's class information.
        p.Inherit<Health>().Field("plates", &Armour::plates);
    }
};

// Three objects share the tag, but the hidden one does not count. Of the two left, FindWithTag
// gives the one made first.
TEST(Objects, FindByNameAndTagSeesActiveObjectsOnly) {
    TestWorld w;
    auto& a = w.Create("Robot");
    a.tag = "Player";
    auto& b = w.Create("Car");
    b.tag = "Player";
    auto& c = w.Create("Hidden");
    c.tag = "Player";
    c.SetActive(false);
    EXPECT_EQ(GameObject::Find("Robot"), &a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
}

// The component sits on the middle object, so the search has to go down from the root and up from
// the leaf. GetComponent on the leaf looks at that object alone and finds nothing.
TEST(Objects, ComponentLookupOnChildrenAndParents) {
    TestWorld w;
    auto& root = w.Create("root");
    auto& mid = w.Create("mid", &root.transform);
    auto& leaf = w.Create("leaf", &mid.transform);
    auto& h = mid.AddComponent<Health>();
    EXPECT_EQ(root.GetComponentInChildren<Health>(), &h);
    EXPECT_EQ(leaf.GetComponentInParent<Health>(), &h);
    EXPECT_EQ(leaf.GetComponent<Health>(), nullptr);
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Health>(), nullptr) << "inactive children are skipped";
    EXPECT_EQ(root.GetComponentInChildren<Health>(true), &h) << "unless asked for";
    EXPECT_EQ(FindObjectOfType<Health>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Health>(true), &h);
}

// A search keeps the type's components for the next one: what was added, destroyed,
// deactivated or swept away in between must show in the next answer, in the order made.
TEST(Objects, TypeSearchesFollowTheWorldBetweenThem) {
    TestWorld w;
    // Searches by the base type and returns the names of the owning objects, which keeps the
    // expected lists readable.
    auto names = [&](bool includeInactive) {
        std::vector<std::string> out;
        for (Health* h : w.world.FindObjectsOfType<Health>(includeInactive)) out.push_back(h->gameObject->name);
        return out;
    };
    using Names = std::vector<std::string>;
    Health& a = w.Create("a").AddComponent<Health>();
    EXPECT_EQ(names(false), Names{"a"});
    w.Create("b").AddComponent<Armour>();  // a kind of Health, after the first search
    GameObject& c = w.Create("c");
    c.AddComponent<Health>();
    c.SetActive(false);
    EXPECT_EQ(names(false), (Names{"a", "b"}));
    EXPECT_EQ(names(true), (Names{"a", "b", "c"}));
    EXPECT_EQ(w.world.FindObjectsOfType<Armour>().size(), 1u) << "each type has its own list";

    // Destroys the component, not its object: "a" stays in the world but no longer has a Health to
    // be found.
    Destroy(a);
    w.Step();
    EXPECT_EQ(names(true), (Names{"b", "c"}));
    EXPECT_EQ(FindObjectOfType<Health>(), w.world.Find("b")->GetComponent<Health>());

    // Enough destroyed at once for the store to sweep them out and move the rest.
    std::vector<GameObject*> many;
    for (int i = 0; i < 600; ++i) {
        many.push_back(&w.Create("m" + std::to_string(i)));
        many.back()->AddComponent<Health>();
    }
    // The 600 new ones and "b". "c" is inactive and "a" has lost its component.
    EXPECT_EQ(names(false).size(), 601u);
    for (int i = 0; i < 600; ++i)
        if (i % 3 != 0) Destroy(*many[static_cast<size_t>(i)]);
    w.Step();
    // Made after the sweep, so it must come last in the answer, wherever it is stored.
    w.Create("d").AddComponent<Health>();
    Names expected{"b"};
    for (int i = 0; i < 600; i += 3) expected.push_back("m" + std::to_string(i));
    expected.push_back("d");
    EXPECT_EQ(names(false), expected);
}

// SendMessage returns whether an operation of that name was found, not whether its argument could
// be used. A misfit such as 5 for a string gives true, a log line and no call.
TEST(Objects, NamedOperationsWithEachArgumentKind) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& h = o.AddComponent<Health>();
    auto& other = w.Create("other");
    EXPECT_TRUE(o.SendMessage("Damage", 30));
    EXPECT_TRUE(o.SendMessage("Damage", 2.9f)) << "a float reaches an int operation truncated";
    // 100 - 30 - 2, as 2.9 arrives as 2.
    EXPECT_EQ(h.hp, 68);
    EXPECT_TRUE(o.SendMessage("Rename", std::string("Bolt")));
    EXPECT_TRUE(o.SendMessage("SetScale", 2));
    EXPECT_TRUE(o.SendMessage("Flag", true));
    EXPECT_TRUE(o.SendMessage("Target", &other));
    EXPECT_EQ(h.lastName, "Bolt");
    EXPECT_FLOAT_EQ(h.scale, 2);
    EXPECT_TRUE(h.flag);
    EXPECT_EQ(h.lastObject, &other);
    EXPECT_FALSE(o.SendMessage("Missing"));
    EXPECT_TRUE(o.SendMessage("Rename", 5)) << "found, but the argument does not fit";
    EXPECT_TRUE(w.log.ContainsFragment("Health.Rename takes a string"));
    EXPECT_EQ(h.lastName, "Bolt");
}

// The call starts the sequence after 0.5 s and the sequence waits 1 s more, so the health rises at
// about 1.5 s: still 100 at 1.4 s, and 110 at 1.6 s.
TEST(Objects, PublishedSequenceStartsAsCoroutine) {
    TestWorld w(0.1f);
    auto& h = w.Create("o").AddComponent<Health>();
    h.Invoke("Regenerate", 0.5f);
    w.StepSeconds(1.4f);
    EXPECT_EQ(h.hp, 100);
    w.StepSeconds(0.2f);
    EXPECT_EQ(h.hp, 110);
}

TEST(Objects, FieldsReadAsJsonIncludingTheBase) {
    TestWorld w;
    auto& a = w.Create("o").AddComponent<Armour>();
    a.hp = 42;
    const ClassInfo& info = a.Class();
    EXPECT_EQ(info.name, "(anonymous namespace)::Armour");
    ASSERT_NE(info.FindField("hp"), nullptr);
    EXPECT_EQ(info.FindField("hp")->get(a), 42);
    EXPECT_EQ(info.FindField("plates")->get(a), 3);
    EXPECT_NE(info.FindOperation("Damage"), nullptr) << "the base's operations are published too";
    // The setter returns whether it took the value; a number fits the float field, while text for
    // hp is turned down below.
    EXPECT_TRUE(info.FindField("scale")->set(a, 0.5));
    EXPECT_FLOAT_EQ(a.scale, 0.5f);
    EXPECT_FALSE(info.FindField("hp")->set(a, "text")) << "a value of the wrong type is refused";
}

TEST(Objects, TemplatesInstantiateAtPoseAndWakeAfterBuilding) {
    TestWorld w;
    // -1 means Awake never ran and -2 that it ran but found no Health; otherwise this is the
    // health it saw.
    int hpAtAwake = -1;
    struct Probe : Component {
        int* out;
        explicit Probe(int* o) : out(o) {}
        void Awake() override { *out = GetComponent<Health>() ? GetComponent<Health>()->hp : -2; }
    };
    Template civilian{"Civilian", [&]() -> GameObject& {
                          auto& o = GameObject::Create("Civilian");
                          // Added before Health on purpose: were it woken at once, Awake would
                          // find no Health and report -2.
                          o.AddComponent<Probe>(&hpAtAwake);
                          o.AddComponent<Health>().hp = 55;
                          return o;
                      }};
    auto& made = Instantiate(civilian, {1, 2, 3}, Quat::Euler(0, 90, 0));
    EXPECT_EQ(hpAtAwake, 55) << "Awake sees the whole object with its designer values";
    EXPECT_NEAR(made.transform.Position().y, 2, 1e-5);
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(made.transform.Forward().x, 1, 1e-5);
}

TEST(Objects, NotificationSubscribeRaiseUnsubscribe) {
    Notification n;
    int a = 0, b = 0;
    EXPECT_FALSE(n.HasListeners());
    int ida = n.Subscribe([&] { ++a; });
    // Only its address matters, as the key under which the second handler is removed.
    int owner = 0;
    n.Subscribe([&] { ++b; }, &owner);
    n.Raise();
    n.Unsubscribe(ida);
    n.Raise();
    n.UnsubscribeOwner(&owner);
    n.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(n.HasListeners());
    int self = 0;
    // Declared before the handler, which captures it by reference: Subscribe returns the id only
    // once the handler exists, and the handler reads it when raised.
    int id = 0;
    id = n.Subscribe([&] {
        ++self;
        n.Unsubscribe(id);
    });
    n.Raise();
    n.Raise();
    EXPECT_EQ(self, 1) << "a handler may unsubscribe itself while raised";
}

// Modules that write their name at each place of the frame.
std::vector<std::string>* moduleCalls = nullptr;
// Writes through moduleCalls without a null check, so the pointer must be set for as long as a
// world holding such a module runs frames.
struct NamedModule : Module {
    explicit NamedModule(std::string n) : name(std::move(n)) {}
    void BeginFrame() override { moduleCalls->push_back(name + ".BeginFrame"); }
    void LateUpdate() override { moduleCalls->push_back(name + ".LateUpdate"); }
    std::string name;
};
struct EarlyModule : NamedModule {
    EarlyModule() : NamedModule("early") {}
};
struct LateModule : NamedModule {
    LateModule() : NamedModule("late") {}
};
// Has no rank of its own below, and is expected to run after the two that have one.
struct UnlistedModule : NamedModule {
    UnlistedModule() : NamedModule("unlisted") {}
};
}  // namespace
// The ranks stand outside the unnamed namespace because a specialization must be declared in a
// namespace that encloses the primary template, and before the first use that would instantiate
// it.
template <>
inline constexpr int kModuleRank<EarlyModule> = 10;
template <>
inline constexpr int kModuleRank<LateModule> = 20;

namespace {
TEST(Modules, RunInTheDeclaredOrderWhateverOrderTheyAreAskedFor) {
    std::vector<std::string> calls;
    moduleCalls = &calls;
    {
        TestWorld w;
        // Asked for in the reverse of the expected order, so running them in order of creation
        // would fail.
        w.world.GetModule<UnlistedModule>();
        w.world.GetModule<LateModule>();
        w.world.GetModule<EarlyModule>();
        EXPECT_EQ(&w.world.GetModule<LateModule>(), w.world.FindModule<LateModule>()) << "one of each kind";
        w.Step();
    }
    moduleCalls = nullptr;
    EXPECT_EQ(calls, (std::vector<std::string>{"early.BeginFrame", "late.BeginFrame", "unlisted.BeginFrame",
                                               "early.LateUpdate", "late.LateUpdate", "unlisted.LateUpdate"}));
}
}  // namespace

namespace {
// A float handed to an int operation (an animation event's value, a script's
// number) is held to the int range: a plain cast of 3e38 is undefined.
TEST(Objects, AFloatForAnIntOperationIsHeldToTheIntRange) {
    struct Case {
        float given;
        int got;
    };
    // FLT_MAX is about 3.4e38, far above the largest int, and is held at INT_MAX. Not-a-number has
    // no nearest int and becomes 0; the conversion still reports success.
    for (auto [given, got] : {Case{2.9f, 2}, Case{-2.9f, -2}, Case{FLT_MAX, INT_MAX}, Case{-FLT_MAX, INT_MIN},
                              Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        // 7 is none of the expected results, so a conversion that leaves the output untouched
        // fails.
        int out = 7;
        EXPECT_TRUE(reflection::Convert(OpArg{given}, out));
        EXPECT_EQ(out, got) << given;
    }
}
}  // namespace
