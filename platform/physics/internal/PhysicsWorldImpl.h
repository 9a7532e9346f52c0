// The Bullet side of PhysicsWorld. Private to platform/physics: nothing outside
// this folder includes it, so no other file sees a Bullet type.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/EntryPool.h"
#include "platform/physics/Rigidbody.h"

namespace physics {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

// What the pair filter knows of each Bullet object.
struct Participant {
    int body = -1;         // body slot, -1 for a static collider
    bool dynamic = false;  // belongs to a non-kinematic body
    bool trigger = false;
    bool empty = false;    // a body without colliders: touches nothing
    int layer = 0;
    bool parked = false;   // a body long at rest, out of Bullet's lists (PhysicsRest.cpp)
};

// The shape a collider was last built with; a change rebuilds it.
struct ShapeKey {
    int kind = -1;
    Vector3 dims{0};    // box half extents, or radius / half height / axis
    Vector3 offset{0};  // the scaled centre
    Vector3 scale{1};
    uint32_t meshVersion = 0;
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

// Which kinds of contact found components to hear them on a collider's object
// and its body's (bits by ContactCallback), as of the components added so far.
struct ReceiverCache {
    uint64_t anywhereAdded = 0;            // components added anywhere, when last seen to hold
    uint32_t ownAdded = 0, bodyAdded = 0;  // the objects' counts of components added, when looked
    uint8_t known = 0, found = 0;          // looked for; found some
};

struct ColliderEntry : Pooled<ColliderEntry> {
    Collider* collider = nullptr;
    uint64_t id = 0;  // enabling order: fixes the order of contacts and overlaps
    int body = -1;    // the attached body's slot
    int child = -1;   // index in the body's compound, or -1 with an object of its own
    int nextOnTransform = -1;  // the next collider of the same transform: the transform's key heads the list
    Transform* parentSeen = nullptr;
    int layerSeen = 0;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle data of a mesh, kept while the shape uses it.
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    // A collider outside a body's compound (static, trigger or mesh) has its own object.
    std::unique_ptr<btCollisionObject> object;
    Participant participant;
    btTransform placed;         // the pose last given to its own object
    btTransform childLocal;     // its pose in the body, when in the body's shape
    bool awakeThisStep = false; // a static collider that moved: active for one step
    bool dirty = false;         // its transform changed: listed for the next sync
    bool outsideList = false;   // its object is in the broadphase only (a static collider)
    ReceiverCache receivers;    // forgotten when it joins another body
};

// The public fields of a body as it was parked: any change by hand brings it back.
struct BodyFields {
    float mass = 0, drag = 0, angularDrag = 0, maxAngularVelocity = 0;
    bool useGravity = false, isKinematic = false;
    int constraints = 0;
    Vector3 velocity{0}, angularVelocity{0};
    bool operator==(const BodyFields&) const = default;
};

struct BodyEntry : Pooled<BodyEntry> {
    Rigidbody* rb = nullptr;
    uint64_t id = 0;
    std::vector<int> colliders;  // compound child i is colliders[i]
    // A body that cannot turn with one collider uses the collider's shape
    // itself, placed at `offset` in the body; any other has a compound.
    std::unique_ptr<btCompoundShape> compound;
    btTransform offset = btTransform::getIdentity();
    std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without colliders
    std::unique_ptr<btRigidBody> body;
    Participant participant;
    bool rebuild = true;
    bool kinematicSeen = false;
    bool singleSeen = false;  // built on its collider's own shape
    float massSeen = -1;
    uint64_t versionSeen = 0;  // of its transform, as last placed or written
    int layerSeen = 0;
    // The pose and velocities last written to the object and the component, to see changes by hand.
    Vector3 writtenPosition{0};
    Quaternion writtenRotation{1, 0, 0, 0};
    Vector3 writtenVelocity{0}, writtenAngularVelocity{0};
    Vector3 stepVelocity{0};  // at the start of the last step, for the relative velocity of contacts
    // Below another body's object (a ragdoll's limb): its pose is written after
    // the bodies above it, so their move does not carry it off. `depth` counts
    // its transform's parents.
    bool nested = false;
    int depth = 0;
    int ownObjects = 0;  // its colliders with objects of their own (triggers, meshes)
    // At rest: steps asleep in a row; parked out of Bullet's lists (its place
    // in the list of parked bodies); contacts frozen until a step starts with it awake.
    int asleepSteps = 0;
    bool parked = false;
    int parkedAt = -1;
    bool frozenContacts = false;
};

// A parked body as the step looks at it: what it was, to see a change by hand.
struct ParkedBody {
    int slot = -1;
    const Rigidbody* rb = nullptr;
    const GameObject* object = nullptr;
    int layer = 0;
    BodyFields fields;
};

struct ContactSample {
    Vector3 point{0};
    Vector3 normalOnA{0};  // from b toward a
    float separation = 0;
    float impulse = 0;
};

// One touching pair of colliders in a step; a has the lower id. Its contact
// points are samples [first, first + count) of the step's list.
struct TouchingPair {
    uint64_t idA = 0, idB = 0;
    int slotA = -1, slotB = -1;
    bool trigger = false;
    int first = 0, count = 0;
};

using PairKey = std::pair<uint64_t, uint64_t>;

// A contact in progress, between steps. Each side is named by its collider's
// record (slot and id: the slot holds that id while the collider is switched on).
struct LivePair {
    Ref<Collider> a, b;
    uint64_t idA = 0, idB = 0;
    int slotA = -1, slotB = -1;
    bool trigger = false;
    bool announcedA = false, announcedB = false;  // each side has had its Enter
    PairKey Key() const { return {idA, idB}; }
};

// A joint and the constraint made for it, with the two Bullet bodies it joins.
struct JointEntry {
    CharacterJoint* joint = nullptr;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

struct PairFilter : btOverlapFilterCallback {
    PhysicsWorld::Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Bullet's world, with bodies taken out of its lists and put back (the
// broadphase keeps them), and a call between the pair search and the
// narrowphase, where bodies met by a new pair come back in time for it: no
// pair with a parked body reaches the narrowphase.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    PhysicsWorld::Impl* impl = nullptr;
    void performDiscreteCollisionDetection() override;
    void TakeOutParked();  // every body whose participant is parked
    void PutBack(btRigidBody& body);  // with its pairs found again
};

}  // namespace physics

struct PhysicsWorld::Impl final : TransformObserver {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // Colliders whose transforms changed wait in `dirty` for the next sync;
    // the rest cost nothing until they move.
    void TransformChanged(Transform& changed) override;
    void MarkDirty(int colliderSlot);
    void MarkAllDirty();
    void Watch(int colliderSlot);  // its transform's changes mark it dirty
    void Unwatch(int colliderSlot);
    std::vector<std::pair<int, uint64_t>> dirty;  // slot and id: an entry may be gone by then

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    physics::PairFilter filter;

    std::vector<std::unique_ptr<physics::ColliderEntry>> colliders;  // by slot; null when free
    std::vector<std::unique_ptr<physics::BodyEntry>> bodies;
    std::vector<int> freeColliders, freeBodies;
    uint64_t nextId = 1;
    uint32_t ignoredLayers[32] = {};  // bit j of row i: layers i and j do not touch
    bool posesStale = true;

    // Joints, in the order they were switched on; constraints made at each step's start.
    std::vector<std::unique_ptr<physics::JointEntry>> joints;
    void SyncJoints();
    void ReleaseJoint(physics::JointEntry& e);
    void ReleaseJointsOf(const btRigidBody* body);  // before that body goes

    // The contacts in progress, in key order: each step's touching pairs are
    // merged into them in one pass.
    std::vector<physics::LivePair> live;
    std::vector<physics::LivePair> liveScratch;  // the next list, while a delivery builds it
    std::map<physics::PairKey, physics::LivePair> frozen;  // contacts of parked bodies: no events
    uint64_t liveEdits = 0;  // counts pairs taken out of or put into `live` by hand, so a delivery knows when to look again
    void InsertLive(physics::LivePair pair);
    int FindLive(physics::PairKey key) const;  // its place in `live`, or -1
    std::vector<physics::LivePair> endedPairs;  // ended by switching off, waiting for their Exit

    // Registration.
    int AddCollider(Collider& c);
    void RemoveCollider(int slot);
    int AddBody(Rigidbody& rb);
    void RemoveBody(int slot);
    Rigidbody* FindBodyFor(const Collider& c) const;
    void Attach(int colliderSlot);  // resolves the body and builds the shape
    void Detach(int colliderSlot);
    void RebuildBody(int bodySlot);
    void RefreshParticipant(int colliderSlot);
    void EndContactsOf(uint64_t colliderId);
    void InsertObject(physics::ColliderEntry& e);  // a collider's own object into the world
    void RemoveObject(physics::ColliderEntry& e);

    // Shapes.
    physics::ShapeKey KeyOf(const Collider& c) const;
    std::unique_ptr<btCollisionShape> MakeShape(physics::ColliderEntry& e);
    btTransform WorldPoseOf(const physics::ColliderEntry& e) const;  // object pose with the centre applied

    // Steps.
    void CheckStructure();  // parents, layers, shapes changed by hand
    void CheckCollider(int colliderSlot);
    void SyncPoses();
    void SyncColliderPose(int colliderSlot);
    // A body's object pose from its Bullet body, and the Bullet pose for an object pose.
    btTransform ObjectPoseOf(const physics::BodyEntry& b) const;
    static bool WantsSingleShape(const physics::BodyEntry& b);
    std::vector<std::pair<int, uint64_t>> syncing;  // the dirty list taken by the running sync
    std::vector<int> standing;  // scratch of WriteBack: a body's colliders not yet listed as moved
    std::vector<std::pair<int, int>> nestedMoves;  // scratch of WriteBack: depth and slot of nested bodies
    void WriteBody(physics::BodyEntry& b);

    // Bodies long at rest (PhysicsRest.cpp).
    std::vector<uint8_t> parked;     // by body slot: the loops of a step pass these by
    std::vector<physics::ParkedBody> parkedBodies;
    std::vector<int> parkCandidates;  // scratch of WriteBack
    std::vector<int> unparkRequests;  // body slots met by a new pair
    void CountRest(int bodySlot);
    bool Parkable(const physics::BodyEntry& b) const;
    void ParkCandidates();
    void Unpark(int bodySlot);
    void UnparkRequested();
    void RequestUnpark(const physics::Participant& p);
    void UnparkChanged();
    void ThawContactsOf(int bodySlot);
    bool OnParkedBody(const physics::LivePair& pair) const;
    void WakeStatics();
    std::vector<std::pair<int, uint64_t>> awake;    // static colliders woken for one step by a move
    void ApplyBodyState(float step);
    void BalanceStandingTree();
    int balancedLeaves = 0;  // the standing tree's size when it was last built
    void WriteBack();
    std::vector<physics::TouchingPair> GatherContacts();
    void Deliver(const std::vector<physics::TouchingPair>& touching);
    void ReceiversOf(physics::ColliderEntry& e, ContactCallback kind, std::vector<Component*>& out);
    static bool KnownToHaveNoReceivers(const physics::ColliderEntry& e, ContactCallback kind);
    std::vector<physics::ContactSample> gathered;  // scratch of GatherContacts: points in Bullet's order
    Collision MakeCollision(Collider& self, Collider& other, const physics::TouchingPair* touch, bool selfIsA) const;
    std::vector<physics::ContactSample> samples;  // the last step's contact points, by pair

    // Lookups from Bullet objects.
    int ColliderSlotOf(const btCollisionObject* object, int childIndex) const;
    bool LayersTouch(int a, int b) const { return !(ignoredLayers[a & 31] & (1u << (b & 31))); }
    bool Holds(int slot, uint64_t id) const {  // the collider switched on with this id is still in its slot
        return slot >= 0 && colliders[slot] && colliders[slot]->id == id;
    }
    bool QueryAccepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const;
    RaycastHit MakeHit(int slot, Vector3 point, Vector3 normal, float distance) const;
    bool HintMet(const QueryHint& hint, btVector3 from, btVector3 to, int layerMask,
                 QueryTriggerInteraction triggers) const;
};
