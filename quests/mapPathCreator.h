// The road path to the quest target: every frame the shortest path over the
// navigation mesh from the ground under the player's map marker to the target,
// drawn on the road and, on the minimap's layer, for the map camera.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/navigation/NavMeshPath.h"

class Image;
class LineRenderer;

class mapPathCreator : public Component {
public:
    static inline Ref<mapPathCreator> Instance;  // the single path creator; empty once its scene is gone

    // Set in the scene.
    float wanderRadius = 15;  // not read by the path
    Ref<LineRenderer> lineRenderer;        // seen on the minimap
    Ref<LineRenderer> onRoadLineRenderer;  // seen on the road
    Vector3 lineOffset{0};                 // added to every point of the minimap line
    Vector3 RoadlineOffset{0};             // added to every point of the road line

    // Run-time.
    Ref<GameObject> targetSphere;   // the path's start: the player's map marker
    Ref<GameObject> endTransform;   // the current target; empty means no line
    Ref<GameObject> _endTransform;  // the remembered target, restored by ShowLine
    std::vector<Vector3> wayPoint;  // the corners of the last path
    NavMeshPath Drawpath;           // reused for every calculation
    Vector3 StartTransform{Mathf::Infinity};  // the surface point under the start marker
    int AreaNumber = 0;
    float timer = 0;

    // Set in the scene.
    float rayCastDistance = 300;       // how far down the surface is searched
    Ref<GameObject> MapActivationButton;  // the assist toggle, introduced during the first quest
    Ref<Image> MapActivationSprite;    // green while the assist is on, red while off
    bool MapActivated = true;
    int _LayerMask = ~0;               // what counts as surface
    Ref<GameObject> player;            // the map marker found in the scene

    void SetTarget(GameObject* target);
    void ShowLine();
    void HideLine();
    void TogglePathAssist();
    // Draws Drawpath on both lines; a path of fewer than two corners leaves them as they are.
    void DoUpdate();
    // The mesh point nearest a random point within `distance` of `origin`.
    static Vector3 RandomNavSphere(Vector3 origin, float distance, int layermask);

    static void Publish(Publisher<mapPathCreator>& p);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool pointerMissingLogged_ = false;  // the missing marker is reported once, not every frame
};
