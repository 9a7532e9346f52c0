// The cut-apart body: loose physics pieces that fly apart and fall, put back
// together under their droid after their lifetime, ready for the next death.
#include <gtest/gtest.h>

#include "enemies/creatures/CutMeshOnDeath.h"
#include "enemies/creatures/DestroyByTimeExtended.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/enemies/EnemyScene.h"
#include "tests/enemies/cases/EnemiesWorld.h"

namespace {
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// The poses are listed in child order, and ExpectAssembled matches them by index, so putting the
// body together must also keep the order of its parts.
std::vector<Pose> LocalPoses(GameObject& body) {
    std::vector<Pose> out;
    for (Transform* part : body.transform.Children()) out.push_back({part->LocalPosition(), part->LocalRotation()});
    return out;
}

// Children without a Rigidbody are passed over, so this list can be shorter than the one from
// LocalPoses.
std::vector<Rigidbody*> Pieces(GameObject& body) {
    std::vector<Rigidbody*> out;
    for (Transform* part : body.transform.Children())
        if (auto* rb = part->gameObject->GetComponent<Rigidbody>()) out.push_back(rb);
    return out;
}

void ExpectAssembled(GameObject& body, GameObject& droid, const std::vector<Pose>& poses, const char* when) {
    EXPECT_FALSE(body.ActiveSelf()) << when;
    EXPECT_EQ(body.transform.Parent(), &droid.transform) << when;
    EXPECT_EQ(body.transform.LocalPosition(), Vec3::zero) << when;
    EXPECT_EQ(body.transform.LocalRotation(), Quat::identity) << when;
    // A wrong count ends this helper before the loop can index past the end of poses. It returns
    // only from the helper, so the calling test goes on.
    ASSERT_EQ(body.transform.ChildCount(), static_cast<int>(poses.size())) << when;
    for (int k = 0; k < body.transform.ChildCount(); ++k) {
        const Transform& part = *body.transform.GetChild(k);
        EXPECT_NEAR(Vec3::Distance(part.LocalPosition(), poses[k].position), 0, 1e-5f) << when << " " << part.gameObject->name;
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1 for equal poses, and the absolute value accepts both.
        EXPECT_NEAR(glm::abs(glm::dot(part.LocalRotation(), poses[k].rotation)), 1, 1e-5f) << when << " " << part.gameObject->name;
    }
    // Speed left over from the last fall would carry into the next death, so the pieces must be
    // put away at rest.
    for (Rigidbody* rb : Pieces(body)) EXPECT_EQ(rb->velocity, Vec3::zero) << when << " " << rb->gameObject->name;
}

TEST(Dismemberment, PiecesFlyApartFallAndComeBackTogetherUnderTheDroid) {
    EnemiesWorld w;
    GameObject& droid = w.Droid("Droid", {5, 0, 5});
    GameObject& body = *CutOf(droid).objectToCut;
    auto& parts = *body.GetComponent<DestroyByTimeExtended>();
    // The poses are recorded before the first blow, while the body is still whole, and serve as
    // the reference after both deaths.
    const std::vector<Pose> assembled = LocalPoses(body);
    ASSERT_GE(Pieces(body).size(), 10u) << "head, torso, hips, arms, hands, legs and feet";

    Kill(droid);
    w.StepSeconds(CutMeshOnDeath::CutDelay + 0.02f);
    // This is read up to 0.02 s or so after the real cut. The 0.1 s margins on either side of the
    // lifetime below absorb that difference.
    const float cut = w.Now();
    ASSERT_TRUE(body.ActiveSelf());
    ASSERT_FALSE(droid.ActiveSelf());
    Transform& head = *body.transform.Find("HeadMesh");
    const float headHeight = head.Position().y;
    EXPECT_GT(headHeight, 1.2f);

    w.StepSeconds(1.5f);
    EXPECT_LT(head.Position().y, 0.6f) << "the head has fallen to the ground";
    EXPECT_GT(head.Position().y, -0.1f) << "and lies on it";
    // Distance is taken from the spot where the hidden droid was cut. Only four pieces need to
    // pass 0.9 m, because how each one tumbles is left to the physics.
    int moved = 0;
    for (Rigidbody* rb : Pieces(body))
        if (Vec3::Distance(rb->transform().Position(), droid.transform.Position()) > 0.9f) ++moved;
    EXPECT_GE(moved, 4) << "the limbs lie scattered";

    w.StepTo(cut + droids::kPiecesLifeTime - 0.1f);
    EXPECT_TRUE(body.ActiveSelf());
    w.StepTo(cut + droids::kPiecesLifeTime + 0.1f);
    ExpectAssembled(body, droid, assembled, "after its lifetime");

    // The second death falls apart from the same pose, and the pose lists stay one entry a part.
    droid.SetActive(true);
    // The droid gets one frame of life before it is killed again.
    w.Step();
    Kill(droid);
    w.StepSeconds(CutMeshOnDeath::CutDelay + 0.02f);
    ASSERT_TRUE(body.ActiveSelf());
    w.StepSeconds(droids::kPiecesLifeTime + 0.1f);
    ExpectAssembled(body, droid, assembled, "after the second death");
    EXPECT_EQ(parts.robotPartsPosition.size(), assembled.size());
    EXPECT_EQ(parts.robotPartsRotation.size(), assembled.size());
}

// Back from the pool before its pieces were put away: they are gathered at
// once, and the old put-away cannot cut the next death's pieces short.
TEST(Dismemberment, ADroidBackEarlyGathersItsPiecesAndTheNextDeathLastsItsLifetime) {
    EnemiesWorld w;
    GameObject& droid = w.Droid("Droid", {5, 0, 5});
    GameObject& body = *CutOf(droid).objectToCut;
    auto& parts = *body.GetComponent<DestroyByTimeExtended>();
    const std::vector<Pose> assembled = LocalPoses(body);

    Kill(droid);
    w.StepSeconds(CutMeshOnDeath::CutDelay + 0.02f);
    w.StepSeconds(2);
    droid.SetActive(true);
    // No frame is stepped after SetActive, so the pieces must be gathered within that call and not
    // on a later update.
    ExpectAssembled(body, droid, assembled, "when the droid is back");
    EXPECT_FALSE(parts.IsInvoking("DisableDestrucableRobot"));

    // Counted from the first cut, the droid is back at 2 s, is killed at 3 s and is cut again at
    // about 3.1 s. A put-away left over from the first death would fire some 3 s before the second
    // lifetime is over, and the check 0.1 s before its end would find the body already hidden.
    w.StepSeconds(1);
    Kill(droid);
    w.StepSeconds(CutMeshOnDeath::CutDelay + 0.02f);
    const float cut = w.Now();
    w.StepTo(cut + droids::kPiecesLifeTime - 0.1f);
    EXPECT_TRUE(body.ActiveSelf()) << "its own full lifetime";
    w.StepTo(cut + droids::kPiecesLifeTime + 0.1f);
    ExpectAssembled(body, droid, assembled, "after the second lifetime");
}
}  // namespace
