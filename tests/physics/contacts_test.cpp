/*
 * Records the contact callbacks that objects hear and compares them, line by line and in order,
 * with what a scene should produce. Listeners from the physics_test helpers write into a shared
 * journal, so its order shows which side heard first as well as what was heard; Phases shortens
 * long journals for comparison. Most scenes let something move into, rest on or leave a collider,
 * and the order in which the two sides were created or enabled decides who hears first. Further
 * tests change objects during a contact or from inside a callback, repeat a random pile for
 * equality, and check contact normals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/physics/PhysicsScene.h"

using namespace physics_test;

namespace {
using Journal = std::vector<std::string>;

// Collapses runs of the same line into "<line> xN", so a journal reads as its phases.
Journal Phases(const Journal& j) {
    Journal out;
    // The loop has no step of its own: each branch moves i past the lines it has folded, by 2 * n
    // for pairs or to k for a plain run. Both are at least one line, so the loop ends.
    for (size_t i = 0; i < j.size();) {
        size_t k = i;
        while (k < j.size() && j[k] == j[i]) ++k;
        // Stays of both sides alternate: fold "a, b, a, b, ..." pairs as one run too.
        if (k - i == 1 && i + 3 < j.size() && j[i + 2] == j[i] && j[i + 3] == j[i + 1]) {
            // Only whole pairs are counted, and two of them are needed to start. So a, b, a, b, a
            // becomes "a / b x2" and then "a", while a single pair, such as the two Enter lines of
            // a crossing, stays as two separate lines.
            size_t n = 0;
            while (i + 2 * n + 1 < j.size() && j[i + 2 * n] == j[i] && j[i + 2 * n + 1] == j[i + 1]) ++n;
            out.push_back(j[i] + " / " + j[i + 1] + " x" + std::to_string(n));
            i += 2 * n;
            continue;
        }
        // A line that occurs once gets no count, so the expected journals can name Enter and Exit
        // lines plainly.
        out.push_back(j[i] + (k - i > 1 ? " x" + std::to_string(k - i) : ""));
        i = k;
    }
    return out;
}

// A sphere tagged "Player" sliding along x through a trigger box tagged "Stand".
struct Crossing {
    TestWorld w{kStep};
    Journal journal;
    GameObject* stand = nullptr;
    GameObject* robot = nullptr;

    // The creation order is a parameter because it decides which side hears a contact first; the
    // scenes are otherwise the same.
    explicit Crossing(bool standFirst) {
        auto makeStand = [&] {
            stand = &Box(w, "Stand", {.position = {0, 0, 0}, .size = {2, 2, 2}, .tag = "Stand", .trigger = true});
            Listen(*stand, journal, "stand");
        };
        auto makeRobot = [&] {
            robot = &Sphere(w, "Robot", {.position = {-3, 0, 0}, .size = {1, 1, 1}, .tag = "Player"});
            // At 10 m/s and 0.02 s the robot moves 0.2 m a step without gravity, which makes the
            // number of touching steps countable.
            Body(*robot, 1, false).velocity = {10, 0, 0};
            Listen(*robot, journal, "robot");
        };
        // The comma operator runs its operands from left to right, so the two makers are called in
        // the order written.
        if (standFirst) makeStand(), makeRobot();
        else makeRobot(), makeStand();
    }
};
}  // namespace

TEST(Contacts, EnterStayExitInOrderWithTags) {
    struct Case { bool standFirst; Journal expected; };
    // The robot touches while its centre is within 1 + 0.5 = 1.5 m of the stand's. In steps of 0.2
    // m from -3 that holds from x = -1.4 to 1.4, which is 15 steps: one Enter and 14 Stays. The
    // Exit follows on the next step.
    Case cases[] = {
        {true, {"stand TriggerEnter Robot Player", "robot TriggerEnter Stand Stand",
                "stand TriggerStay Robot Player / robot TriggerStay Stand Stand x14",
                "stand TriggerExit Robot Player", "robot TriggerExit Stand Stand"}},
        {false, {"robot TriggerEnter Stand Stand", "stand TriggerEnter Robot Player",
                 "robot TriggerStay Stand Stand / stand TriggerStay Robot Player x14",
                 "robot TriggerExit Stand Stand", "stand TriggerExit Robot Player"}},
    };
    for (auto& c : cases) {
        Crossing s(c.standFirst);
        s.w.Step(60);
        EXPECT_EQ(Phases(s.journal), c.expected) << "stand first: " << c.standFirst;
        EXPECT_NEAR(s.robot->transform.Position().x, -3 + 60 * 0.2f, 1e-3f) << "a trigger blocks nothing";
    }
}

TEST(Contacts, EnterComesOneStepBeforeTheFirstStay) {
    Crossing s(true);
    ASSERT_TRUE(s.w.StepUntil([&] { return !s.journal.empty(); }, 100));
    EXPECT_EQ(s.journal, (Journal{"stand TriggerEnter Robot Player", "robot TriggerEnter Stand Stand"}));
    // The wait ended with the step that brought both Enters. Clearing the journal here shows that
    // the following step brings just one Stay a side and no second Enter.
    s.journal.clear();
    s.w.Step();
    EXPECT_EQ(s.journal, (Journal{"stand TriggerStay Robot Player", "robot TriggerStay Stand Stand"}));
}

TEST(Contacts, TriggersNeedABodyOnOneSide) {
    enum class Mover { Dynamic, Kinematic, NoBody };
    struct Case { Mover mover; bool reports; };
    // All three movers cover the same path from x = -3 to about 3 at 0.1 m a step, in at one side
    // of the zone and out at the other. Only the presence of a body differs, so the third case
    // shows that two bare colliders report nothing.
    for (auto [mover, reports] : {Case{Mover::Dynamic, true}, {Mover::Kinematic, true}, {Mover::NoBody, false}}) {
        TestWorld w{kStep};
        Journal journal;
        GameObject& zone = Box(w, "Zone", {.size = {2, 2, 2}, .trigger = true});
        Listen(zone, journal, "zone");
        GameObject& mover_ = Box(w, "Mover", {.position = {-3, 0, 0}, .tag = "Player"});
        if (mover == Mover::Dynamic) Body(mover_, 1, false).velocity = {5, 0, 0};
        if (mover == Mover::Kinematic) Body(mover_).isKinematic = true;
        for (int i = 0; i < 60; ++i) {
            // The dynamic mover gets the same pace from its velocity, 5 * 0.02 = 0.1 m a step; the
            // others have to be carried by hand.
            if (mover != Mover::Dynamic) mover_.transform.Translate({0.1f, 0, 0}, Space::World);
            w.Step();
        }
        EXPECT_EQ(!journal.empty(), reports) << "mover kind " << static_cast<int>(mover);
        if (reports) {
            EXPECT_EQ(journal.front(), "zone TriggerEnter Mover Player");
            EXPECT_EQ(journal.back(), "zone TriggerExit Mover Player");
        }
    }
}

TEST(Contacts, CollisionRecordsTheOtherSideTheNormalAndTheImpact) {
    TestWorld w{kStep};
    Journal journal;
    GameObject& ground = Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}, .tag = "Ground"});
    auto& groundLog = Listen(ground, journal, "ground");
    GameObject& crate = Box(w, "Crate", {.position = {0, 3, 0}, .tag = "Crate"});
    auto& rb = Body(crate, 2);
    auto& crateLog = Listen(crate, journal, "crate");
    ASSERT_TRUE(w.StepUntil([&] { return !crateLog.collisions.empty(); }, 200));
    // This reference, like the one to the ground's record below, points into a vector that grows
    // as more contacts are heard. Both are read before the world steps again, because a growing
    // vector may move its records and leave the references dangling.
    const Collision& hit = crateLog.collisions.front();
    EXPECT_EQ(hit.collider->gameObject->name, "Ground");
    EXPECT_EQ(hit.gameObject.get(), &ground) << "a static collider: its own object";
    EXPECT_FALSE(hit.rigidbody);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f) << "points from the ground toward the crate";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05f);
    // The relative velocity is the listener's own minus the other side's. The crate falls 2.5 m,
    // reaching sqrt(2 * 9.81 * 2.5) = 7 m/s, so its record shows about -7 and the ground's about
    // +7. The normals are mirrored in the same way.
    EXPECT_LT(hit.relativeVelocity.y, -6.0f) << "fell about 2.5 m: ~7 m/s";
    EXPECT_GT(hit.impulse.y, 0) << "the ground pushed the crate up";
    const Collision& seen = groundLog.collisions.front();
    EXPECT_EQ(seen.gameObject.get(), &crate);
    EXPECT_EQ(seen.rigidbody.get(), &rb);
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_GT(seen.relativeVelocity.y, 6.0f);

    w.Step(100);
    EXPECT_EQ(Phases(journal).front(), "ground CollisionEnter Crate Crate");
    EXPECT_EQ(journal.back(), "crate CollisionStay Ground Ground") << "resting: stays every step";
    journal.clear();
    // Moving the crate by hand ends the contact without any collider being switched off. Two steps
    // run, yet the journal must hold just one Exit for each side.
    crate.transform.SetPosition({0, 10, 0});
    w.Step(2);
    EXPECT_EQ(journal, (Journal{"ground CollisionExit Crate Crate", "crate CollisionExit Ground Ground"}));
}

TEST(Contacts, ReachTheColliderObjectThenTheBodyObject) {
    TestWorld w{kStep};
    Journal journal;
    GameObject& zone = Box(w, "Zone", {.size = {4, 4, 4}, .tag = "Zone", .trigger = true});
    Listen(zone, journal, "zone");
    GameObject& car = w.Create("Car");
    car.tag = "Car";
    car.transform.SetPosition({-6, 0, 0});
    // The body sits on the car and the only moving collider on its child, so the contact is told
    // first to the bumper and then to the car. The zone hears of the bumper, the collider that
    // touched, and not of the car.
    Body(car, 1, false).velocity = {10, 0, 0};
    Listen(car, journal, "car");
    GameObject& bumper = w.Create("Bumper", &car.transform);
    bumper.tag = "Bumper";
    bumper.transform.SetLocalPosition({1, 0, 0});
    bumper.AddComponent<BoxCollider>();
    Listen(bumper, journal, "bumper");
    auto& deaf = Listen(bumper, journal, "deaf");
    deaf.SetEnabled(false);
    ASSERT_TRUE(w.StepUntil([&] { return !journal.empty(); }, 100));
    EXPECT_EQ(journal, (Journal{"zone TriggerEnter Bumper Bumper", "bumper TriggerEnter Zone Zone",
                                "car TriggerEnter Zone Zone"}))
        << "a disabled component hears nothing";
}

// A body's contacts name the collider that touches, as the body gains a
// second collider and loses its first (its shape changes from the collider's
// own to a compound and back).
TEST(Contacts, ABodysContactsNameItsTouchingColliderAsItsCollidersChange) {
    TestWorld w{kStep};
    Journal journal;
    GameObject& ground = Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}});
    Listen(ground, journal, "ground");
    GameObject& crate = w.Create("Crate");
    crate.transform.SetPosition({0, 0.5f, 0});
    // With just one box a metre off the centre the crate could tip; frozen rotation keeps both
    // boxes level on the ground throughout.
    Body(crate, 1).constraints = RigidbodyConstraints::FreezeRotation;
    auto part = [&](const char* name, float x) -> GameObject& {
        GameObject& o = w.Create(name, &crate.transform);
        o.transform.SetLocalPosition({x, 0, 0});
        o.AddComponent<BoxCollider>();
        return o;
    };
    GameObject& left = part("Left", -1);
    w.Step(10);
    EXPECT_EQ(journal.back(), "ground CollisionStay Left Untagged");
    // The second collider arrives while the first is resting. The contact of the first must go on
    // as a Stay, with no Exit and new Enter, while the new one enters in the same step; the two
    // steps after that give the pair of Stays "x2".
    part("Right", 1);
    journal.clear();
    w.Step(3);
    EXPECT_EQ(Phases(journal), (Journal{"ground CollisionStay Left Untagged", "ground CollisionEnter Right Untagged",
                                        "ground CollisionStay Left Untagged / ground CollisionStay Right Untagged x2"}));
    // Losing the first collider ends its contact alone: one Exit for it, and a Stay for the other
    // in all three steps, the first included.
    left.GetComponent<Collider>()->SetEnabled(false);
    journal.clear();
    w.Step(3);
    EXPECT_EQ(Phases(journal), (Journal{"ground CollisionExit Left Untagged", "ground CollisionStay Right Untagged x3"}));
}

// A component added while a contact lasts hears it from the next step, on
// either side and on a body's object above its collider, though nobody on
// those objects heard the contact before.
TEST(Contacts, AListenerAddedDuringAContactHearsItFromTheNextStep) {
    struct Case {
        const char* where;
        const char* heard;
    };
    const Case cases[] = {
        {"Side", "late CollisionStay Ground Untagged"},
        {"Crate", "late CollisionStay Ground Untagged"},
        {"Ground", "late CollisionStay Side Untagged"},
    };
    for (const Case& k : cases) {
        TestWorld w{kStep};
        Journal journal;
        GameObject& ground = Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}});
        GameObject& crate = w.Create("Crate");
        crate.transform.SetPosition({0, 0.5f, 0});
        Body(crate, 1);
        GameObject& side = w.Create("Side", &crate.transform);
        side.AddComponent<BoxCollider>();
        // The contact is well under way before anyone listens, so the late listener can only hear
        // a Stay; an Enter would mean that the contact had been started anew.
        w.Step(20);
        // The names are turned into std::string because == on two const char* would compare
        // addresses and not the text.
        GameObject* target = std::string(k.where) == "Side" ? &side : std::string(k.where) == "Crate" ? &crate : &ground;
        Listen(*target, journal, "late");
        w.Step(1);
        EXPECT_EQ(journal, (Journal{k.heard})) << "added on " << k.where;
    }
}

TEST(Contacts, SwitchingOffEndsTheContact) {
    enum class How { DisableCollider, DeactivateObject, Destroy };
    struct Case { How how; bool offIsRobot; Journal next; };
    Case cases[] = {
        {How::DisableCollider, true, {"stand TriggerExit Robot Player"}},
        {How::DeactivateObject, true, {"stand TriggerExit Robot Player"}},
        {How::DisableCollider, false, {"robot TriggerExit Stand Stand"}},
        {How::DeactivateObject, false, {"robot TriggerExit Stand Stand"}},
        // Destruction waits for the end of the frame: that frame's step still touches.
        {How::Destroy, true, {"stand TriggerStay Robot Player", "robot TriggerStay Stand Stand"}},
    };
    for (auto& c : cases) {
        TestWorld w{kStep};
        Journal journal;
        GameObject& stand = Box(w, "Stand", {.size = {4, 4, 4}, .tag = "Stand", .trigger = true});
        Listen(stand, journal, "stand");
        GameObject& robot = Sphere(w, "Robot", {.tag = "Player"});
        Body(robot, 1, false);
        Listen(robot, journal, "robot");
        w.Step(3);
        // The robot starts inside the stand, so Enter and the first Stays are over by now. This
        // makes sure that the contact is running before one side is switched off.
        ASSERT_EQ(journal.back(), "robot TriggerStay Stand Stand");
        journal.clear();
        GameObject& off = c.offIsRobot ? robot : stand;
        switch (c.how) {
            case How::DisableCollider: off.GetComponent<Collider>()->SetEnabled(false); break;
            case How::DeactivateObject: off.SetActive(false); break;
            case How::Destroy: Destroy(off); break;
        }
        // When a side is switched off, only the other one hears the Exit. That holds even if just
        // the collider was disabled and the listener beside it is still enabled.
        w.Step();
        std::string label = "how " + std::to_string(static_cast<int>(c.how)) + (c.offIsRobot ? " robot" : " stand");
        EXPECT_EQ(journal, c.next) << label;
        journal.clear();
        // For the destroyed robot this also shows that no Exit follows: its last Stay came in the
        // frame of the destruction, and the stand hears nothing afterwards.
        w.Step(3);
        EXPECT_TRUE(journal.empty()) << label << ": nothing more while off";
        // A destroyed object cannot be switched on again, and the reference to it must not be used
        // any more, so this case ends here.
        if (c.how == How::Destroy) continue;
        if (c.how == How::DisableCollider) off.GetComponent<Collider>()->SetEnabled(true);
        else off.SetActive(true);
        w.Step();
        // Switched on again, it is the later-enabled side and hears second.
        Journal enter = c.offIsRobot ? Journal{"stand TriggerEnter Robot Player", "robot TriggerEnter Stand Stand"}
                                     : Journal{"robot TriggerEnter Stand Stand", "stand TriggerEnter Robot Player"};
        EXPECT_EQ(journal, enter) << label << ": switched on inside, a fresh Enter";
    }
}

namespace {
// Deactivates its own object when the player walks in, as a pickup does.
class Pickup : public Component {
protected:
    // This switches the object off while its contact is still being reported, which is what makes
    // the order of the two sides matter in the test below.
    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag("Player")) gameObject->SetActive(false);
    }
};

// Hits once per activation; deactivating its object re-arms it.
class HitOnce : public Component {
public:
    bool Once = false;
    int hits = 0;

protected:
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    // Stay counts as well as Enter, so a target that is already inside when the volume is armed
    // again is still hit; the flag keeps the Stays that follow from counting.
    void OnTriggerStay(Collider& other) override { Hit(other); }
    void OnDisable() override { Once = false; }

private:
    void Hit(Collider& other) {
        // The flag is set only for a target with the right tag, so touching something else does
        // not use up the hit.
        if (Once || !other.CompareTag("NPC")) return;
        Once = true;
        ++hits;
    }
};
}  // namespace

TEST(Contacts, AnObjectDeactivatedByItsOwnEnterCutsThePairShort) {
    struct Case { bool pickupFirst; Journal heard; };
    Case cases[] = {
        // The pickup hears first and goes: the player never hears of it.
        {true, {}},
        // The player hears first: its Enter is followed by an Exit at the next step.
        {false, {"robot TriggerEnter Pickup Untagged", "robot TriggerExit Pickup Untagged"}},
    };
    for (auto& c : cases) {
        TestWorld w{kStep};
        Journal journal;
        auto makePickup = [&] { Box(w, "Pickup", {.trigger = true}).AddComponent<Pickup>(); };
        auto makeRobot = [&] {
            GameObject& robot = Sphere(w, "Robot", {.position = {-3, 0, 0}, .tag = "Player"});
            Body(robot, 1, false).velocity = {5, 0, 0};
            Listen(robot, journal, "robot");
        };
        if (c.pickupFirst) makePickup(), makeRobot();
        else makeRobot(), makePickup();
        // At 0.1 m a step the robot touches the pickup after some 20 of the 60 steps, when its
        // centre is about 1 m away, and would be well past it by the end.
        w.Step(60);
        EXPECT_EQ(journal, c.heard) << "pickup first: " << c.pickupFirst;
        // Find passes over inactive objects, so an empty result shows that the pickup did switch
        // itself off, also in the case where the robot heard nothing.
        EXPECT_FALSE(w.world.Find("Pickup"));
    }
}

TEST(Contacts, AHitVolumeReArmedByDeactivationHitsWhatItStillTouches) {
    TestWorld w{kStep};
    GameObject& kick = Box(w, "KickCollider", {.size = {2, 2, 2}, .trigger = true});
    auto& hit = kick.AddComponent<HitOnce>();
    GameObject& civilian = Box(w, "Civilian", {.position = {0.5f, 0, 0}, .tag = "NPC"});
    Body(civilian, 1, false);
    w.Step(5);
    EXPECT_EQ(hit.hits, 1) << "one hit per activation";
    // No step runs between switching off and on, and nobody moves. OnDisable has cleared the flag
    // by then, so whichever of Enter or Stay the next step brings scores the second hit.
    kick.SetActive(false);
    kick.SetActive(true);
    w.Step(5);
    EXPECT_EQ(hit.hits, 2);
}

TEST(Contacts, IgnoredLayersDoNotTouch) {
    TestWorld w{kStep};
    Journal journal;
    Physics::IgnoreLayerCollision(Layers::Player, Layers::Water);
    // The layers are asked for in the opposite order to show that the setting holds for the pair
    // whichever one is named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Water, Layers::Player));
    GameObject& water = Box(w, "Water", {.size = {2, 2, 2}, .layer = Layers::Water, .trigger = true});
    Listen(water, journal, "water");
    GameObject& robot = Sphere(w, "Robot", {.position = {-3, 0, 0}, .tag = "Player", .layer = Layers::Player});
    Body(robot, 1, false).velocity = {10, 0, 0};
    // The robot runs from x = -3 to 9, straight through the water box, so the empty journal comes
    // from the ignored layers and not from a miss.
    w.Step(60);
    EXPECT_TRUE(journal.empty());
}

namespace {
// Thirty crates dropped on a floor from the run's random positions.
Journal DropCrates(uint32_t seed, std::vector<Vector3>& finalPositions) {
    // The seed is given to the world before any number is drawn, and both runs draw in the same
    // order, so they start from identical crates.
    TestWorld w{kStep, seed};
    Journal journal;
    Box(w, "Floor", {.position = {0, -0.5f, 0}, .size = {40, 1, 40}});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 30; ++i) {
        Vector3 p(Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 8.0f), Random::Range(-3.0f, 3.0f));
        GameObject& crate = Box(w, "Crate" + std::to_string(i), {.position = p});
        crate.transform.SetEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
        Body(crate);
        Listen(crate, journal, crate.name);
        crates.push_back(&crate);
    }
    w.Step(150);
    // Positions are collected in creation order, so the same index means the same crate in both
    // runs.
    for (auto* c : crates) finalPositions.push_back(c->transform.Position());
    return journal;
}
}  // namespace

TEST(Contacts, TheSameSceneGivesTheSameContactsStepForStep) {
    std::vector<Vector3> first, second;
    Journal a = DropCrates(7, first), b = DropCrates(7, second);
    // Two empty journals would be equal too; this makes sure that there were enough contacts for
    // the comparison to mean something.
    ASSERT_GT(a.size(), 1000u) << "the crates pile up and touch";
    // The journals are compared whole, so a contact that comes a step later, or is told to the two
    // sides in another order, fails the test. The positions below must match exactly too, without
    // a tolerance.
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
}

// Capsules against boxes, worked out from the nearest points of the capsule's
// axis: standing on the ground, lying on it, stopped by a turned wall, and
// pushed out of a box it was placed deep inside.
TEST(Contacts, ACapsuleMeetsABoxWhereItsAxisComesNearest) {
    struct Case {
        const char* what;
        Vector3 start;
        int direction;  // the capsule's axis: 0 x, 1 y, 2 z
        bool turns;
        Vector3 velocity;
        Vector3 wallAt;  // a 1 x 4 x 10 wall turned 30 degrees, when not zero
        Vector3 normal;  // the last contact's, pointing toward the capsule
        Vector3 rest;    // where the capsule ends
        float restTolerance;
    };
    // A yaw of 30 degrees turns the wall's z axis to (s, 0, c) = (0.5, 0, 0.87). The sliding
    // capsule moves along it at 4 m/s and meets the wall square on, so the normal pointing back at
    // it is (-s, 0, -c).
    const float s = std::sin(glm::radians(30.0f)), c = std::cos(glm::radians(30.0f));
    // An upright capsule rests at half its height, 1.8 / 2 = 0.9, and a lying one at its radius,
    // 0.3. Placed at y = 0.2, the upright one has the lower end of its axis at 0.2 - 0.6 = -0.4,
    // inside the ground, so no gap is left between axis and box to take a direction from.
    const Case cases[] = {
        {"standing, it lands on its lower end", {0, 2, 0}, 1, false, {0, 0, 0}, {}, {0, 1, 0}, {0, 0.9f, 0}, 0.03f},
        {"lying, it rests along the top and stays level", {0, 1, 0}, 0, true, {0, 0, 0}, {}, {0, 1, 0},
         {0, 0.3f, 0}, 0.03f},
        {"sliding, a turned wall stops it", {0, 1.2f, 0}, 1, false, {4 * s, 0, 4 * c}, {0, 2, 3}, {-s, 0, -c},
         {0, 0.9f, 0}, 0},
        {"placed deep in the ground, it is pushed out upward", {0, 0.2f, 0}, 1, false, {0, 0, 0}, {}, {0, 1, 0},
         {0, 0.9f, 0}, 0.05f},
    };
    for (const Case& k : cases) {
        TestWorld w{kStep};
        Journal journal;
        Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}});
        if (k.wallAt != Vector3(0)) {
            GameObject& wall = Box(w, "Wall", {.position = k.wallAt, .size = {10, 4, 1}});
            wall.transform.SetEulerAngles({0, 30, 0});
        }
        GameObject& o = w.Create("Capsule");
        o.transform.SetPosition(k.start);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.direction = k.direction;
        capsule.friction = 0;
        auto& rb = Body(o, 70);
        // An upright capsule would topple without this. The lying one stays free to turn, or the
        // check that it is still level would prove nothing.
        if (!k.turns) rb.constraints = RigidbodyConstraints::FreezeRotation;
        rb.velocity = k.velocity;
        auto& log = Listen(o, journal, "capsule");
        w.Step(150);
        // The sliding capsule also touches the ground, so its log mixes both contacts, and the one
        // to be judged has to be picked by name.
        const std::string other = k.wallAt != Vector3(0) ? "Wall" : "Ground";
        // The search runs backwards to find the latest record, when the capsule has settled.
        // Records without contact points are passed over because the normal is read from the first
        // point.
        auto last = std::find_if(log.collisions.rbegin(), log.collisions.rend(),
                                 [&](const Collision& h) {
                                     return h.collider->gameObject->name == other && h.contactCount() > 0;
                                 });
        ASSERT_NE(last, log.collisions.rend()) << k.what;
        ASSERT_GT(last->contactCount(), 0) << k.what;
        Vector3 normal = last->GetContact(0).normal;
        EXPECT_NEAR(normal.x, k.normal.x, 1e-3f) << k.what;
        EXPECT_NEAR(normal.y, k.normal.y, 1e-3f) << k.what;
        EXPECT_NEAR(normal.z, k.normal.z, 1e-3f) << k.what;
        Vector3 at = o.transform.Position();
        if (k.wallAt == Vector3(0)) {
            EXPECT_NEAR(at.y, k.rest.y, k.restTolerance) << k.what;
        } else {
            // Turned back on the near side of the wall's face, no nearer than the capsule's radius.
            float fromFace = glm::dot(at - k.wallAt, Vector3(-s, 0, -c)) - 0.5f;
            // The projection onto the wall's outward normal, less half its thickness, is the
            // distance from the near face: for the origin it is 3 * 0.87 - 0.5 = 2.1. A touching
            // capsule stands at its radius of 0.3, and one that got through would give a negative
            // value.
            EXPECT_GT(fromFace, 0.3f - 0.03f) << k.what;
        }
        if (k.turns) {
            // The absolute value accepts the axis pointing either way along x. A result within
            // 0.01 of 1 means that it has turned by no more than about 8 degrees.
            EXPECT_NEAR(std::abs((o.transform.Rotation() * Vec3::right).x), 1, 1e-2f) << k.what << ": level";
        }
    }
}
