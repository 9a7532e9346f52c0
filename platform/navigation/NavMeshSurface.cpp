// Collecting a scene's static geometry for the navigation mesh.
#include "platform/navigation/NavMeshSurface.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/Collider.h"

// Only queues the build; the module runs it later, when the scene has loaded or the next frame
// begins.
void NavMeshSurface::OnEnable() { gameObject->world().GetModule<NavMeshWorld>().RequestBuild(*this); }

// Looks through the whole world, not just this object's children, and turns each collider that
// passes the filters into one source.
std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuildSource> out;
    for (Collider* c : gameObject->world().FindObjectsOfType<Collider>()) {
        if (!c->IsActiveAndEnabled() || c->isTrigger || c->attachedRigidbody()) continue;
        // Layer 3 tests bit 3 of the mask, value 8; the & 31 keeps the shift within an int.
        if (!(layerMask & (1 << (c->gameObject->layer & 31)))) continue;
        int area = defaultArea;
        // Being left out wins over an area override on the same modifier.
        if (auto* modifier = c->GetComponentInParent<NavMeshModifier>()) {
            if (modifier->ignoreFromBuild) continue;
            if (modifier->overrideArea) area = modifier->area;
        }
        const Transform& t = c->transform();
        if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
            NavMeshBuildSource s;
            s.area = area;
            glm::mat4 m = t.LocalToWorldMatrix();
            // The w of 1 makes the matrix apply its translation too, giving world-space vertices.
            // The source is not marked solid, unlike a box.
            for (Vector3 v : mesh->vertices()) s.vertices.push_back(Vector3(m * glm::vec4(v, 1)));
            s.triangles = mesh->triangles();
            out.push_back(std::move(s));
        } else if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            // A mirrored scale may make the size negative; Box takes its absolute value.
            out.push_back(NavMeshBuildSource::Box(t.TransformPoint(box->center), box->size * t.LossyScale(), t.Rotation(), area));
        } else {
            // Round shapes stand in as the boxes around them.
            Bounds b = c->bounds();
            out.push_back(NavMeshBuildSource::Box(b.center, b.size(), Quat::identity, area));
        }
    }
    return out;
}

// Builds at once and replaces the world's mesh, so a second surface's build does not add to the
// first's.
bool NavMeshSurface::BuildNavMesh() {
    NavMeshBuildReport report = gameObject->world().GetModule<NavMeshWorld>().Build(CollectSources(), settings);
    return report.ok;
}

void NavMeshSurface::Publish(Publisher<NavMeshSurface>& p) {
    p.Field("layerMask", &NavMeshSurface::layerMask).Field("defaultArea", &NavMeshSurface::defaultArea).Op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

void NavMeshModifier::Publish(Publisher<NavMeshModifier>& p) {
    p.Field("overrideArea", &NavMeshModifier::overrideArea)
        .Field("area", &NavMeshModifier::area)
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
}
