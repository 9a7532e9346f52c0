// The city, generated from a seed: a grid of blocks between roads, each block
// ringed by a sidewalk and filled with buildings or a park, on a grass margin
// fenced at its edge. Every piece is an object with a primitive renderer in a
// material colour; the ground, roads, sidewalks, buildings and props carry
// static colliders, tags ("Ground", "Road", "Sidewalk", "Building") and
// layers (Ground, Building). A NavMeshSurface on the city's root builds the
// navigation mesh from that geometry when the scene has loaded (or, outside a
// scene load, at the start of the next frame), with roads and sidewalks as
// the named areas "Road" and "Sidewalk" and buildings and props left out.
//
// The same options give the same city, piece for piece.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"

struct CityOptions {
    uint32_t seed = 1;
    int blocksX = 4, blocksZ = 4;
    float blockSize = 60;  // from road centre to road centre, metres
    float roadWidth = 10;
    float sidewalkWidth = 4;
    float kerbHeight = 0.17f;  // sidewalks and lots stand this high above the road
    float minBuildingHeight = 8;
    float maxBuildingHeight = 70;  // reached only downtown, near the centre
    float parkChance = 0.15f;      // share of blocks left as parks
    float waypointSpacing = 10;    // between waypoints along a chain, at most
    float margin = 25;             // grass between the outer road and the fence
    Vector3 origin{0};             // the city's centre, at road level
    bool buildNavMesh = true;
    float navCellSize = 0.5f;  // the mesh's horizontal resolution
};

// A closed chain of waypoints, in walking (or driving) order.
struct WaypointChain {
    std::vector<Vector3> points;
    float width = 1;  // of the lane across each point
};

struct CityBlock {
    int x = 0, z = 0;   // grid cell
    Vector3 centre{0};  // on top of the lot
    float lotSize = 0;  // the square inside the sidewalk ring, metres a side
    bool park = false;
};

struct CityLayout {
    std::vector<Vector3> roadWaypoints;      // every road chain's points, chain after chain
    std::vector<Vector3> sidewalkWaypoints;  // every sidewalk chain's points, chain after chain
    std::vector<Vector3> spawnPoints;        // the road crossings, where units enter the streets
    std::vector<Vector3> blockCentres;
    Vector3 playerStart{0};        // on a sidewalk near the centre
    float playerStartHeading = 0;  // yaw, degrees: along the street
    Vector3 size{0};               // the extent inside the fence; y: the tallest building

    // The same points as chains: per block, a loop on the road lane next to it
    // (clockwise seen from above, so the block is on the driver's right) and a
    // loop along the middle of its sidewalk.
    std::vector<WaypointChain> roadChains;
    std::vector<WaypointChain> sidewalkChains;
    std::vector<CityBlock> blocks;  // row by row, x fastest
    Ref<GameObject> root;           // "City"
};

// Builds the city in the current world under a root object named "City".
CityLayout BuildCity(const CityOptions& options = {});

// The tags of the city's pieces.
namespace CityTags {
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Road = "Road";
inline constexpr const char* Sidewalk = "Sidewalk";
inline constexpr const char* Building = "Building";
}  // namespace CityTags
