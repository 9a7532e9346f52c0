// Every place of the game's quests, in cities of several seeds: on open
// ground a robot can walk to from the start.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/navigation/NavMeshPath.h"
#include "quests/QuestList.h"
#include "scenes/CityQuestPlaces.h"
#include "tests/city/CityFixture.h"

namespace {

// For seeds 1 to 8, each quest's places are worked out from the layout and given the same checks:
// ground close below, room to stand, and a full path from the player's start. An ASSERT that fails
// ends the whole test, so later seeds are then not tried.
TEST(QuestPlaces, EveryPlaceStandsOnGroundTheRobotWalksToFromTheStart) {
    const QuestList list = QuestList::Load();
    ASSERT_FALSE(list.Quests.empty());
    const std::set<std::string> grounds{CityTags::Ground, CityTags::Road, CityTags::Sidewalk};
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        CityFixture f({.seed = seed});
        for (size_t q = 0; q < list.Quests.size(); ++q) {
            const QuestPlaces places = PlacesOf(f.layout, list.Quests[q]);
            std::vector<std::pair<std::string, Vector3>> named{
                {"giver", places.giver}, {"fight", places.fight}, {"receiver", places.delivery}};
            for (size_t e = 0; e < places.enemies.size(); ++e)
                named.push_back({"enemy " + std::to_string(e + 1), places.enemies[e]});
            for (const auto& [what, p] : named) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", quest " + std::to_string(q + 1) + ", " + what + " at (" +
                             std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
                RaycastHit hit;
                // The ray starts at the place itself, so a place may float at most a metre above
                // its ground.
                ASSERT_TRUE(Physics::Raycast(p, Vec3::down, hit, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore))
                    << "ground within a metre below";
                EXPECT_TRUE(grounds.count(hit.collider->gameObject->tag)) << "stands on " << hit.collider->gameObject->name;
                // The sphere spans 0.7 to 1.3 m above the place: clear of the ground it stands on,
                // but low enough to meet a wall or a trunk.
                EXPECT_TRUE(Physics::OverlapSphere(p + Vec3::up * 1.0f, 0.3f, Physics::AllLayers,
                                                   QueryTriggerInteraction::Ignore)
                                .empty())
                    << "nothing solid where it stands";
                NavMeshPath path;
                ASSERT_TRUE(NavMesh::CalculatePath(f.layout.playerStart, p, NavMesh::AllAreas, path));
                EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
                ASSERT_FALSE(path.corners.empty());
                const Vector3 end = path.corners.back();
                // Height is left out, since the place may hang above the mesh. Only the distance
                // in x and z counts.
                EXPECT_LT(Vec3::Distance(Vector3(end.x, 0, end.z), Vector3(p.x, 0, p.z)), 0.6f) << "the mesh reaches it";
            }
        }
    }
}

}  // namespace
