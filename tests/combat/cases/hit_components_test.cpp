// The hit components against every kind of victim, through their contact
// handlers: the victims' own damage components are stand-ins here that write
// down each call, except the car health, which is the game's own.
#include <gtest/gtest.h>

#include "combat/DamageTargets.h"
#include "combat/EnergyCollider.h"
#include "combat/KickCollider.h"
#include "combat/RoarAttackDamage.h"
#include "combat/SmashCollider.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "population/TrafficCarHealth.h"
#include "tests/support/TestWorld.h"

namespace {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
void Call(const std::string& what) {
    Calls().push_back(what);
}
}  // namespace

// Stand-ins for the victims' components, under the names the attacks call.
namespace standin {
// The attacks reach this victim by two routes: DealDamage through its published name, and
// DieFromExternalForce through the ExternalForceVictim interface. Both write to the same log, so a
// test can tell which route a hit took.
class CivilianHealth : public Component, public ExternalForceVictim {
public:
    void DealDamage(int d) { Call("CivilianHealth.DealDamage " + std::to_string(d)); }
    void DieFromExternalForce(Vector3, float magnitude) override {
        // The cast drops the fraction, so a magnitude of 10.0 is logged as "10" and one below 1 as
        // "0". Expected strings must be written with whole numbers.
        Call("CivilianHealth.DieFromExternalForce " + std::to_string(static_cast<int>(magnitude)));
    }
    static void Publish(Publisher<CivilianHealth>& p) { p.Op("DealDamage", &CivilianHealth::DealDamage); }
};
class EnemyHealth : public Component {
public:
    void DealDamage(int d) { Call("EnemyHealth.DealDamage " + std::to_string(d)); }
    static void Publish(Publisher<EnemyHealth>& p) { p.Op("DealDamage", &EnemyHealth::DealDamage); }
};
class CutMeshOnDeath : public Component, public CreatureDamageVictim {
public:
    void TakeDamage(float amount, bool special) override {
        // The suffix is added when the attack passes the special flag, which keeps a roar's
        // "TakeDamage 35 special" apart from a plain kick's "TakeDamage 25".
        Call("CutMeshOnDeath.TakeDamage " + std::to_string(static_cast<int>(amount)) + (special ? " special" : ""));
    }
    static void Publish(Publisher<CutMeshOnDeath>&) {}
};
class PoliceCarHealth : public Component {
public:
    void DealDamage(int d) { Call("PoliceCarHealth.DealDamage " + std::to_string(d)); }
    void TurnOnForceCollision() { Call("PoliceCarHealth.TurnOnForceCollision"); }
    static void Publish(Publisher<PoliceCarHealth>& p) {
        p.Op("DealDamage", &PoliceCarHealth::DealDamage)
            .Op("TurnOnForceCollision", &PoliceCarHealth::TurnOnForceCollision);
    }
};
class PoliceCarAI : public Component {
public:
    // Starts as true, so the police unit rows below describe a car whose officer is already out.
    // It is published as a field because nothing about it is logged.
    bool PoliceOut = true;
    static void Publish(Publisher<PoliceCarAI>& p) { p.Field("PoliceOut", &PoliceCarAI::PoliceOut); }
};
class TrafficCarBehavior : public Component {
public:
    // Make sets this for the hostile car. It decides between two outcomes in the tables below:
    // false loses health, true logs ConvertToRobot and keeps the health at 100.
    bool Hostile = false;
    void ConvertToRobot() { Call("TrafficCarBehavior.ConvertToRobot"); }
    static void Publish(Publisher<TrafficCarBehavior>& p) {
        p.Field("Hostile", &TrafficCarBehavior::Hostile).Op("ConvertToRobot", &TrafficCarBehavior::ConvertToRobot);
    }
};
class TrafficCarWheelRotator : public Component {
public:
    // An attack that writes this field leaves no line in the call log, so CarState reads it back
    // and reports it as "wheels stopped". ToggleWheelPower does log, which keeps the two ways of
    // stopping wheels distinguishable.
    bool WheelStop = false;
    void ToggleWheelPower(bool on) { Call(std::string("TrafficCarWheelRotator.ToggleWheelPower ") + (on ? "on" : "off")); }
    static void Publish(Publisher<TrafficCarWheelRotator>& p) {
        p.Field("WheelStop", &TrafficCarWheelRotator::WheelStop)
            .Op("ToggleWheelPower", &TrafficCarWheelRotator::ToggleWheelPower);
    }
};
class CharacterNavigationController : public Component {
public:
    // Logged without a class name. Traffic cars and civilians both carry this component, so the
    // same "KillPower" line appears in the expectations of both.
    void KillPower() { Call("KillPower"); }
    static void Publish(Publisher<CharacterNavigationController>& p) {
        p.Op("KillPower", &CharacterNavigationController::KillPower);
    }
};
}  // namespace standin

namespace {
using namespace standin;

// The order must match the names array in Name, which is indexed by the enum's value: Civilian is
// 3 and names[3] is "Civilian". A new kind needs an entry in the same place in both, and a case in
// Make.
enum class Victim { Car, HostileCar, PoliceTrafficCar, Civilian, PoliceUnit, Enemy, Creature, Dummy, Stranger };
const char* Name(Victim v) {
    static const char* names[] = {"Car",        "HostileCar", "PoliceTrafficCar", "Civilian", "PoliceUnit",
                                  "Enemy",      "Creature",   "Dummy",            "Stranger"};
    return names[static_cast<int>(v)];
}

// One world with one hit and its victims. Constructing a scene clears the shared call log, so two
// scenes alive at once would lose the calls of the first; the loops below build a fresh one per
// case for that reason.
struct HitScene {
    TestWorld t;
    HitScene() { Calls().clear(); }

    // The hit's volume, far from every victim so that only the handlers called here reach them.
    template <class Hit>
    Hit& Window(const char* tag) {
        // The tag is a parameter rather than fixed by the hit's type, because the hits check their
        // own object's tag and one test deliberately gives them the wrong one.
        GameObject& o = t.Create("Window");
        o.tag = tag;
        o.transform.SetPosition({0, 50, 0});
        o.AddComponent<SphereCollider>().isTrigger = true;
        return o.AddComponent<Hit>();
    }

    // A kick, smash or energy window by its tag, with damage 25, 40 or 50.
    Component& DamageWindow(const std::string& tag) {
        // Any tag other than the two tested here falls through to the energy window, so a
        // misspelled tag gives an energy hit instead of an error.
        if (tag == "KickCollider") {
            auto& kick = Window<KickCollider>("KickCollider");
            kick.KickDamage = 25;
            return kick;
        }
        if (tag == "SmashCollider") {
            auto& smash = Window<SmashCollider>("SmashCollider");
            smash.SmashDamage = 40;
            return smash;
        }
        auto& energy = Window<EnergyCollider>("EnergyCollider");
        energy.EnergyDamage = 50;
        return energy;
    }

    // Builds the victim from its tag and components and returns its collider, because that is what
    // the contact handlers take; the object itself is reached through collider.gameObject. Victims
    // made in one scene at the default position overlap, so tests with several of them pass their
    // own.
    Collider& Make(Victim kind, Vector3 at = {0, 0, 0}) {
        GameObject& o = t.Create(Name(kind));
        o.transform.SetPosition(at);
        auto& collider = o.AddComponent<BoxCollider>();
        // Shared by the traffic cars and the dummy car, which differ in tag and in the components
        // added afterwards. Health starts at 100, so a car's remaining health reads directly as
        // 100 minus the damage.
        auto car = [&](const char* tag) {
            o.tag = tag;
            // Starting with frozen rotation is what lets CarState notice a hit that frees the
            // body: it reports "free" when the constraints have become None.
            o.AddComponent<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;
            o.AddComponent<TrafficCarHealth>().Health = 100;
        };
        switch (kind) {
            case Victim::Car:
            case Victim::HostileCar:
            case Victim::PoliceTrafficCar:
                car("TrafficCar");
                o.AddComponent<TrafficCarBehavior>().Hostile = kind == Victim::HostileCar;
                o.AddComponent<TrafficCarWheelRotator>();
                o.AddComponent<CharacterNavigationController>();
                if (kind == Victim::PoliceTrafficCar) {
                    // The flag sits on the game's own health component, so the kick is refused or
                    // accepted by real code. The animator starts switched off so that a later test
                    // can see the kick switch it on.
                    o.GetComponent<TrafficCarHealth>()->PoliceTrafficCar = true;
                    o.AddComponent<Animator>().SetEnabled(false);
                }
                break;
            case Victim::Civilian:
                o.tag = "NPC";
                o.AddComponent<CivilianHealth>();
                o.AddComponent<CharacterNavigationController>();
                break;
            case Victim::PoliceUnit:
                o.tag = "Police";
                o.AddComponent<Rigidbody>();
                o.AddComponent<PoliceCarHealth>();
                o.AddComponent<PoliceCarAI>();
                break;
            case Victim::Enemy:
                o.tag = "Enemy";
                // An enemy carries both components, a creature just CutMeshOnDeath under the same
                // "Enemy" tag. The tag alone therefore can't tell them apart, and the tests show
                // which component each attack picks.
                o.AddComponent<EnemyHealth>();
                o.AddComponent<CutMeshOnDeath>();
                break;
            case Victim::Creature:
                o.tag = "Enemy";
                o.AddComponent<CutMeshOnDeath>();
                break;
            case Victim::Dummy:
                car("DummyCar");
                // The dummy has neither behavior, wheels nor navigation, so a hit on it shows up
                // in CarState alone and its list of calls stays empty.
                o.GetComponent<TrafficCarHealth>()->DummyCar = true;
                break;
            // Has a collider and a tag that none of the hits act on. It proves that a useless
            // contact leaves the window open, with Once still false.
            case Victim::Stranger:
                o.tag = "Building";
                break;
        }
        return collider;
    }
};

void Enter(Component& hit, Collider& victim) {
    // Runs the hit's entry handler at once, without a physics step, so the result can be checked
    // on the next line.
    ContactDispatch::TriggerEnter(hit, victim);
}
void Stay(Component& hit, Collider& victim) {
    ContactDispatch::TriggerStay(hit, victim);
}

// What a car's own health shows after the hit: its health, a spin, a body freed of its constraints.
std::string CarState(const GameObject& o) {
    // Victims other than cars have no such component and give an empty string, which is why their
    // rows in the tables end in "".
    const auto* health = o.GetComponent<TrafficCarHealth>();
    if (!health) return "";
    std::string s = "health " + std::to_string(health->Health);
    if (health->ForceCollision) s += ", spins";
    // The parts are appended in a fixed order: health, spins, free, wheels stopped. Expected
    // strings must follow it, as in "health 75, spins, free".
    if (const auto* body = o.GetComponent<Rigidbody>(); body && body->constraints == RigidbodyConstraints::None)
        s += ", free";
    if (const auto* wheels = o.GetComponent<TrafficCarWheelRotator>(); wheels && wheels->WheelStop)
        s += ", wheels stopped";
    return s;
}

// One row of a table: the victim, the exact calls in the order they are made, the car's state, and
// whether the hit has used up its window.
struct Case {
    Victim victim;
    std::vector<std::string> calls;
    std::string car;  // CarState afterwards
    bool once;
};

// Runs each row in its own scene: window, setUp, victim, one entry, then the three checks. Hit
// must have a Once member, so this also compiles for the roar, whose rows expect it to stay false.
template <class Hit>
void ExpectOnEntry(const char* tag, const std::function<void(Hit&)>& setUp, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        HitScene s;
        Hit& hit = s.Window<Hit>(tag);
        // Damage is set before the contact, since the handler runs inside Enter and reads it then.
        setUp(hit);
        Collider& victim = s.Make(c.victim);
        Enter(hit, victim);
        EXPECT_EQ(Calls(), c.calls) << tag << " entering " << Name(c.victim);
        EXPECT_EQ(CarState(*victim.gameObject), c.car) << tag << " entering " << Name(c.victim);
        EXPECT_EQ(hit.Once, c.once) << tag << " entering " << Name(c.victim);
    }
}

// With 25 damage a plain car drops from 100 to 75, while a hostile one converts and a police
// traffic car keeps its health. KickStrength 10 reappears as the magnitude in the civilian's
// DieFromExternalForce, so the civilian row checks strength and not damage.
TEST(HitComponents, KickOnEntryByTag) {
    ExpectOnEntry<KickCollider>(
        "KickCollider", [](KickCollider& k) { k.KickDamage = 25, k.KickStrength = 10; },
        {
            {Victim::Car, {"KillPower", "TrafficCarWheelRotator.ToggleWheelPower off"}, "health 75, spins, free", true},
            {Victim::HostileCar, {"KillPower", "TrafficCarBehavior.ConvertToRobot"}, "health 100", true},
            {Victim::PoliceTrafficCar, {"KillPower"}, "health 100", true},
            {Victim::Civilian, {"KillPower", "CivilianHealth.DieFromExternalForce 10"}, "", true},
            {Victim::PoliceUnit, {"PoliceCarHealth.DealDamage 25", "PoliceCarHealth.TurnOnForceCollision"}, "", true},
            {Victim::Enemy, {"EnemyHealth.DealDamage 25", "CutMeshOnDeath.TakeDamage 25"}, "", true},
            {Victim::Creature, {"CutMeshOnDeath.TakeDamage 25"}, "", true},
            {Victim::Dummy, {}, "health 75, spins, free", true},
            {Victim::Stranger, {}, "", false},
        });
}

// A smash takes 40, leaving 60, and stops the wheels through the WheelStop field, not through
// ToggleWheelPower. It neither spins the car nor frees its body, so those words must be absent
// from the state.
TEST(HitComponents, SmashOnEntryByTag) {
    ExpectOnEntry<SmashCollider>(
        "SmashCollider", [](SmashCollider& h) { h.SmashDamage = 40; },
        {
            {Victim::Car, {"KillPower"}, "health 60, wheels stopped", true},
            {Victim::HostileCar, {"KillPower", "TrafficCarBehavior.ConvertToRobot"}, "health 100", true},
            {Victim::Civilian, {"CivilianHealth.DealDamage 40"}, "", true},
            {Victim::PoliceUnit, {"PoliceCarHealth.DealDamage 40"}, "", true},
            {Victim::Enemy, {"EnemyHealth.DealDamage 40", "CutMeshOnDeath.TakeDamage 40"}, "", true},
            {Victim::Creature, {"CutMeshOnDeath.TakeDamage 40"}, "", true},
            // Smashes know no dummy car.
            {Victim::Dummy, {}, "health 100", false},
            {Victim::Stranger, {}, "", false},
        });
}

// The ball leaves a car at 100 - 50 = 50 and cuts its wheel power by a call, without spin or freed
// constraints. The enemy row logs EnemyHealth alone, although that victim also has CutMeshOnDeath,
// which a kick or smash would hit as well.
TEST(HitComponents, EnergyBallOnEntryByTag) {
    ExpectOnEntry<EnergyCollider>(
        "EnergyCollider", [](EnergyCollider& h) { h.EnergyDamage = 50; },
        {
            {Victim::Car, {"KillPower", "TrafficCarWheelRotator.ToggleWheelPower off"}, "health 50", true},
            {Victim::HostileCar, {"KillPower", "TrafficCarBehavior.ConvertToRobot"}, "health 100", true},
            {Victim::Civilian, {"CivilianHealth.DealDamage 50"}, "", true},
            {Victim::PoliceUnit, {"PoliceCarHealth.DealDamage 50"}, "", true},
            {Victim::Enemy, {"EnemyHealth.DealDamage 50"}, "", true},
            // A creature without enemy health is not hit on entry and the window stays open.
            {Victim::Creature, {}, "", false},
            {Victim::Dummy, {}, "health 100", false},
            {Victim::Stranger, {}, "", false},
        });
}

// The final column is false in each row, even where damage was dealt. The roar also works from an
// "Untagged" window, and its hit on a creature component carries the special flag.
TEST(HitComponents, RoarOnEntryByTagNeverClosesItsWindow) {
    ExpectOnEntry<RoarAttackDamage>(
        "Untagged", [](RoarAttackDamage& h) { h.Damage = 35; },
        {
            {Victim::Car, {"KillPower", "TrafficCarWheelRotator.ToggleWheelPower off"}, "health 65, spins, free", false},
            {Victim::HostileCar, {"KillPower", "TrafficCarBehavior.ConvertToRobot"}, "health 100", false},
            {Victim::PoliceTrafficCar, {"KillPower"}, "health 100", false},
            {Victim::Civilian, {"KillPower", "CivilianHealth.DealDamage 35"}, "", false},
            {Victim::PoliceUnit, {"PoliceCarHealth.DealDamage 35", "PoliceCarHealth.TurnOnForceCollision"}, "", false},
            {Victim::Enemy, {"EnemyHealth.DealDamage 35", "CutMeshOnDeath.TakeDamage 35 special"}, "", false},
            {Victim::Dummy, {}, "health 65, spins, free", false},
            {Victim::Stranger, {}, "", false},
        });
}

TEST(HitComponents, ActOnlyOnTheirOwnTag) {
    HitScene s;
    // Kick and smash wear each other's tag rather than a meaningless one, so a handler that
    // accepted any known attack tag would fail here too.
    auto& kick = s.Window<KickCollider>("SmashCollider");
    auto& smash = s.Window<SmashCollider>("KickCollider");
    auto& energy = s.Window<EnergyCollider>("Untagged");
    Collider& civilian = s.Make(Victim::Civilian);
    // Both handlers are tried for each hit, because entry and stay have separate code paths and
    // either one could miss the tag check.
    for (Component* hit : std::initializer_list<Component*>{&kick, &smash, &energy}) {
        Enter(*hit, civilian);
        Stay(*hit, civilian);
    }
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
}

TEST(HitComponents, OneTargetPerWindowUntilTheWindowCloses) {
    HitScene s;
    auto& kick = s.Window<KickCollider>("KickCollider");
    kick.KickDamage = 25;
    Collider& civilian = s.Make(Victim::Civilian, {10, 0, 0});
    // The two victims stand 20 units apart, so neither touches the other and the contacts are just
    // those made by hand.
    Collider& car = s.Make(Victim::Car, {-10, 0, 0});
    Enter(kick, civilian);
    // The civilian has already used up the window, so the car must be ignored on entry and also
    // while it stays. KickStrength was left unset, and the magnitude logged for the civilian reads
    // 0.
    Enter(kick, car);
    Stay(kick, car);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"KillPower", "CivilianHealth.DieFromExternalForce 0"}))
        << "the civilian only";
    EXPECT_EQ(CarState(*car.gameObject), "health 100");

    // Closing the window re-arms it: the next window's first touch hits.
    kick.gameObject->SetActive(false);
    // Checked before the object is switched on again: it is the switching off that resets Once.
    EXPECT_FALSE(kick.Once);
    kick.gameObject->SetActive(true);
    // A victim already inside when the window opens may get no new entry, so staying must be
    // enough to land the hit.
    Stay(kick, car);
    EXPECT_EQ(CarState(*car.gameObject), "health 75, spins, free");
    EXPECT_TRUE(kick.Once);
}

TEST(HitComponents, RoarHurtsEveryoneWhoEntersOneWindow) {
    HitScene s;
    auto& roar = s.Window<RoarAttackDamage>("Untagged");
    roar.Damage = 35;
    // Three separate civilians at x = 0, 10 and 20 enter the same window, with nothing re-armed
    // between them.
    for (int i = 0; i < 3; ++i) Enter(roar, s.Make(Victim::Civilian, {10.0f * i, 0, 20}));
    // Counts the damage lines alone, since each civilian also logs a KillPower.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "CivilianHealth.DealDamage 35"), 3);
}

// An enemy reached while it stays, before any entry hit it: enemy health if it
// has one, else the creature takes three times the damage.
TEST(HitComponents, WhileStayingACreatureTakesThreeTimesTheDamage) {
    struct StayCase {
        const char* hit;
        Victim victim;
        std::vector<std::string> calls;
    };
    // The expected numbers are three times the damage set in DamageWindow: 25 gives 75, 40 gives
    // 120 and 50 gives 150. An enemy with health takes the single amount, and its CutMeshOnDeath
    // is left alone, unlike on entry.
    for (const StayCase& c : std::vector<StayCase>{
             {"KickCollider", Victim::Creature, {"CutMeshOnDeath.TakeDamage 75"}},
             {"KickCollider", Victim::Enemy, {"EnemyHealth.DealDamage 25"}},
             {"SmashCollider", Victim::Creature, {"CutMeshOnDeath.TakeDamage 120"}},
             {"SmashCollider", Victim::Enemy, {"EnemyHealth.DealDamage 40"}},
             {"EnergyCollider", Victim::Creature, {"CutMeshOnDeath.TakeDamage 150"}},
         }) {
        HitScene s;
        // C++ may build these two arguments in either order, so DamageWindow and Make must not
        // depend on one another.
        Stay(s.DamageWindow(c.hit), s.Make(c.victim));
        EXPECT_EQ(Calls(), c.calls) << c.hit << " with " << Name(c.victim) << " staying";
    }
}

TEST(HitComponents, EnergyBallReachesACreatureOnTheStepAfterItEntered) {
    HitScene s;
    auto& energy = s.Window<EnergyCollider>("EnergyCollider");
    energy.EnergyDamage = 50;
    Collider& creature = s.Make(Victim::Creature);
    // Entry finds no enemy health, does nothing and leaves Once false. That open window is what
    // lets the following Stay deal 3 x 50 = 150.
    Enter(energy, creature);
    EXPECT_TRUE(Calls().empty());
    Stay(energy, creature);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CutMeshOnDeath.TakeDamage 150"}));
    Stay(energy, creature);
    EXPECT_EQ(Calls().size(), 1u) << "one hit per window";
}

TEST(HitComponents, AKickLetsThePoliceOfficerOutThenTheNextKickHurtsTheCar) {
    HitScene s;
    auto& kick = s.Window<KickCollider>("KickCollider");
    kick.KickDamage = 25;
    Collider& car = s.Make(Victim::PoliceTrafficCar);
    // This kick takes no health but still uses up the window, so the test must close and reopen it
    // before a second kick can count.
    Enter(kick, car);
    EXPECT_TRUE(car.gameObject->GetComponent<Animator>()->Enabled()) << "its doors open for the officer";
    EXPECT_EQ(CarState(*car.gameObject), "health 100");

    car.gameObject->GetComponent<TrafficCarHealth>()->PoliceOut = true;  // the officer has stepped out
    kick.gameObject->SetActive(false);
    kick.gameObject->SetActive(true);
    Enter(kick, car);
    EXPECT_EQ(CarState(*car.gameObject), "health 75, spins, free");
}

TEST(HitComponents, AKickPushesAlongTheKickVector) {
    HitScene s;
    auto& kick = s.Window<KickCollider>("KickCollider");
    kick.KickStrength = 100;
    Collider& dummy = s.Make(Victim::Dummy);
    auto* body = dummy.gameObject->GetComponent<Rigidbody>();
    // Gravity would add downward speed during the step and spoil the ratio of the velocity's parts
    // checked below.
    body->useGravity = false;
    Enter(kick, dummy);
    s.t.Step(2);  // one physics step
    // With no active form the kick's forward is the world's: (0, 0.5, 0.9) x 100 N on 1 kg for one step.
    EXPECT_NEAR(body->velocity.x, 0, 1e-3f);
    // Comparing the ratio, 0.5 / 0.9 or about 0.56, cancels out mass and step length. The check
    // after it sets a lower bound on the speed itself.
    EXPECT_NEAR(body->velocity.y / body->velocity.z, 0.5f / 0.9f, 1e-3f);
    EXPECT_GT(body->velocity.z, 1.0f);
}
}  // namespace
