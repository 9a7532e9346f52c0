// Inside the city generator: the grid's measures, the state of one build and
// the makers of its pieces. CityGenerator.h is the public face.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "scenes/city/CityGenerator.h"
#include "scenes/city/CityRandom.h"

class Material;
struct Color;
enum class PrimitiveShape;  // platform/render/Renderer.h

// Where everything lies. Roads run along the cell edges (the outer ones ring
// the city); each cell holds one block: a sidewalk ring round a square lot.
struct CityGrid {
    explicit CityGrid(const CityOptions& o);

    Vector3 CellCentre(int x, int z) const;  // at road level
    float RoadX(int i) const;                // the i-th road running along z (0..blocksX)
    float RoadZ(int j) const;                // the j-th road running along x (0..blocksZ)
    float BlockHalf() const;                 // half the side of a block, sidewalk included
    float LotHalf() const;                   // half the side of the lot inside the sidewalk
    float HalfX() const;                     // from the centre to the outer road's far edge
    float HalfZ() const;
    float RoadTop() const { return o.origin.y; }
    float KerbTop() const { return o.origin.y + o.kerbHeight; }

    const CityOptions& o;
};

// One build in progress: the options, the grid, the generator, the group
// objects the pieces go under and the layout being filled.
struct CityBuild {
    CityBuild(const CityOptions& options, GameObject& root);

    const CityOptions& options;
    CityGrid grid;
    CityRandom random;
    GameObject& root;
    CityLayout layout;

    // The group objects; each group's navigation area is set once on it.
    GameObject& Group(const std::string& name, int navArea);

    // A shared material of this build, made the first time a name is asked for.
    std::shared_ptr<Material> Paint(const std::string& name, Color color);

    // A solid box: static collider, box shape, the material; placed by its centre and size.
    GameObject& Solid(const std::string& name, GameObject& parent, Vector3 center, Vector3 size,
                      const std::shared_ptr<Material>& paint, const char* tag, int layer);
    // Decoration: a shape without a collider; Slab is a box of it.
    GameObject& Decor(const std::string& name, GameObject& parent, PrimitiveShape shape, Vector3 center,
                      Vector3 scale, const std::shared_ptr<Material>& paint);
    GameObject& Slab(const std::string& name, GameObject& parent, Vector3 center, Vector3 size,
                     const std::shared_ptr<Material>& paint);

private:
    std::map<std::string, GameObject*> groups_;
    std::map<std::string, std::shared_ptr<Material>> paints_;
};

// The steps of a build, in order.
void BuildGround(CityBuild& b);   // grass margin, fence, sun
void BuildStreets(CityBuild& b);  // roads, markings, crossings, road chains, spawn points
void BuildBlocks(CityBuild& b);   // sidewalks, lots, buildings, parks, lamps, sidewalk chains, player start
