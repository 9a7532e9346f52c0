/*
 * Steps particle systems through game time and checks when they emit, how many particles live and
 * when they count as playing. Burst gives most tests a short one-off system that waits for Play,
 * so the expected counts follow from its rate, duration and lifetime. Playing and emitting are
 * separate states: a system whose emission has ended still plays until its last particle dies.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace {
ParticleSystem& Burst(TestWorld& w, const std::string& name, Transform* parent = nullptr) {
    auto& ps = w.Create(name, parent).AddComponent<ParticleSystem>();
    // Off, so that a test's own Play call sets time zero for its counts.
    ps.main.playOnAwake = false;
    ps.main.loop = false;
    ps.main.duration = 1;
    ps.main.startLifetime = 0.5f;
    ps.emission.rateOverTime = 20;
    return ps;
}
}  // namespace

TEST(ParticleSystem, PlaysItsDurationThenItsParticlesDie) {
    TestWorld w;
    ParticleSystem& ps = Burst(w, "Smoke");
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    w.StepSeconds(0.5f);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 10) << "20 a second, each living half a second";
    // At 1.1 s emission has ended at 1 s, but particles born just before that live until nearly
    // 1.5 s; at 1.6 s none are left.
    w.StepSeconds(0.6f);
    EXPECT_FALSE(ps.isEmitting()) << "a one-off stops emitting after its duration";
    EXPECT_TRUE(ps.isPlaying()) << "while particles live";
    w.StepSeconds(0.5f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, EmissionOffAndBursts) {
    TestWorld w;
    ParticleSystem& ps = Burst(w, "Explosion");
    ps.emission.enabled = false;
    ps.Play();
    w.StepSeconds(0.3f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());

    ps.emission.enabled = true;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 30}, {0.5f, 5}};
    ps.main.loop = true;
    // Clearing also takes the system back to its start, so the burst at time 0 fires on the next
    // Play.
    ps.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps.Play();
    w.Step();
    EXPECT_EQ(ps.particleCount(), 30);
    // Just past 0.6 s the 30 from time 0 have died at 0.5 s and the 5 born then remain. Just past
    // 1.1 s those are gone too, and the loop that began at 1 s has sent out 30 more.
    w.StepSeconds(0.6f);
    EXPECT_EQ(ps.particleCount(), 5) << "the first burst died, the second lives";
    w.StepSeconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 30) << "the next loop bursts again";
}

TEST(ParticleSystem, StopAndPlayReachChildren) {
    TestWorld w;
    ParticleSystem& parent = Burst(w, "TransformationParticles");
    ParticleSystem& child = Burst(w, "Sparks", &parent.transform());
    parent.main.loop = child.main.loop = true;
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    w.StepSeconds(0.2f);
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying()) << "only itself when told";

    // About 4 particles are out after 0.2 s, all younger than their half second, so one more step
    // neither adds nor removes any.
    w.StepSeconds(0.2f);
    int alive = parent.particleCount();
    ASSERT_GT(alive, 0);
    parent.Stop();  // stops emitting; what is out lives on
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(parent.isEmitting());
    w.Step();
    EXPECT_EQ(parent.particleCount(), alive);
}

TEST(ParticleSystem, PlayOnAwakeRestartsWhenShownAgain) {
    TestWorld w;
    GameObject& o = w.Create("JumpParticles");
    // Inactive while it is set up, so the settings are in place before it first wakes.
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.main.loop = false;
    ps.main.duration = 0.2f;
    o.SetActive(true);
    w.Step();
    EXPECT_TRUE(ps.isPlaying());
    w.StepSeconds(6);
    EXPECT_FALSE(ps.isPlaying());
    o.SetActive(false);
    o.SetActive(true);
    w.Step();
    EXPECT_TRUE(ps.isPlaying());

    ps.main.playOnAwake = false;  // set after enabling, before its first step
    o.SetActive(false);
    o.SetActive(true);
    w.Step();
    EXPECT_FALSE(ps.isPlaying());
}
