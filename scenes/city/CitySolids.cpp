// Solid pieces: decoration with a static collider.
#include "platform/physics/Collider.h"
#include "scenes/city/CityBuild.h"

GameObject& CityBuild::Solid(const std::string& name, GameObject& parent, Vector3 center, Vector3 size,
                             const std::shared_ptr<Material>& paint, const char* tag, int layer) {
    GameObject& o = Slab(name, parent, center, size, paint);
    o.tag = tag;
    o.layer = layer;
    o.AddComponent<BoxCollider>();  // a unit box, scaled with its object
    return o;
}
