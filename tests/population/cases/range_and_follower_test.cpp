// The enemies' range check every three seconds, and the follower on a node graph.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "population/DespawnAIIfOutOfRange.h"
#include "population/Follower.h"
#include "tests/population/cases/CivilianWorld.h"

// The two distances lie one unit either side of the limit of 150. Time is checked at 2.95 seconds
// and again at 3.05, so the first check has to fall between them, and both enemies must still be
// visible before it.
TEST(RangeCheck, AFarEnemyHidesAtTheNextThreeSecondCheckANearOneStays) {
    struct Case {
        const char* what;
        float distance;
        bool hidden;
    };
    for (const Case& c : {Case{"far", 151, true}, Case{"near", 149, false}}) {
        CivilianWorld w;
        w.PlacePlayer({0, 0, 0});
        GameObject& enemy = w.test.Create("Enemy");
        enemy.transform.SetPosition({0, 0, c.distance});
        auto& check = enemy.AddComponent<DespawnAIIfOutOfRange>();
        check.despawnDistance = 150;
        w.StepSeconds(2.95f);
        EXPECT_TRUE(enemy.ActiveSelf()) << c.what << ": no check before three seconds";
        w.StepSeconds(0.1f);
        EXPECT_EQ(!enemy.ActiveSelf(), c.hidden) << c.what;
        EXPECT_EQ(check.despawned, c.hidden) << c.what;
        // The repeating call is looked up by its method name, so renaming the method means
        // changing this string as well.
        EXPECT_EQ(check.IsInvoking("DespawnIfOutOfRange"), !c.hidden) << c.what << ": a hidden enemy stops checking";
        EXPECT_EQ(check.playerTransform.get(), w.player) << c.what << ": the hub's active form";
    }
}

TEST(Follower, WalksTheShortestPathNodeByNodeAndEndsEmpty) {
    CivilianWorld w;
    GameObject& graphObject = w.test.Create("Graph");
    auto& graph = graphObject.AddComponent<NodeGraph>();
    // Each node is registered in the graph as it is made; the connections are added afterwards,
    // once all the nodes they refer to exist.
    auto node = [&](const char* name, Vector3 at) -> PathNode& {
        GameObject& o = w.test.Create(name);
        o.transform.SetPosition(at);
        auto& n = o.AddComponent<PathNode>();
        graph.nodes.push_back(&n);
        return n;
    };
    // a → b → d is 2 + 2; a → c → d is 1 + 5: the follower takes b.
    PathNode& a = node("a", {0, 0, 0});
    PathNode& b = node("b", {0, 0, 2});
    PathNode& c = node("c", {1, 0, 0});
    PathNode& d = node("d", {0, 0, 4});
    a.connections = {&b, &c};
    b.connections = {&d};
    c.connections = {&d};

    GameObject& walker = w.test.Create("Follower");
    // It begins away from every node, so the final position has to come from following the path.
    walker.transform.SetPosition({9, 9, 9});
    auto& follower = walker.AddComponent<Follower>();
    follower.m_Graph = &graph;
    follower.m_Start = &a;
    follower.m_End = &d;
    follower.m_Speed = 0.5f;
    w.Step();
    ASSERT_EQ(follower.m_Path.nodes.size(), 3u);
    EXPECT_EQ(follower.m_Path.nodes[1].get(), &b);
    EXPECT_FLOAT_EQ(follower.m_Path.length, 4);
    // An empty m_Current marks the end of the walk, and by then the follower must stand exactly on
    // d.
    EXPECT_TRUE(w.test.StepUntil([&] { return !follower.m_Current; }, 30));
    EXPECT_EQ(walker.transform.Position(), Vector3(0, 0, 4));

    follower.m_End = &c;
    // Connections run one way and d has none leading out, so there is no route. Follow has to be
    // called again because the new start and end do not change the path already found.
    c.connections.clear();
    follower.m_Start = &d;
    follower.Follow();
    EXPECT_TRUE(follower.m_Path.nodes.empty()) << "no way from d to c";
    w.Step(5);
    EXPECT_EQ(walker.transform.Position(), Vector3(0, 0, 4)) << "no path, no walk";
}
