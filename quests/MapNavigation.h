// A self-contained route drawer kept in the city: a route over the
// "MapNavigationStatic" area for the minimap at one height, and the full path
// at another, each on its own line.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Image;
class LineRenderer;

class MapNavigation : public Component {
public:
    Ref<LineRenderer> lineRenderer;      // the route on the minimap
    Ref<LineRenderer> PathLineRenderer;  // the path over every area
    std::vector<Vector3> wayPoint;
    std::vector<Vector3> wayPointPath;
    int MapNavigationStatic = 0;  // area mask of the "MapNavigationStatic" area, set when created
    float MiniMapOffset = -115;   // height of the minimap route's points
    float PathDrawOffset = 0;     // height of the path's points
    bool MapActivated = true;
    bool FrameSkipLock = false;   // the path line has been emptied once since the assist went off
    Ref<GameObject> MapActivationButton;
    Ref<Image> MapActivationSprite;

    void DoUpdate(Vector3 from, Vector3 to);
    void HideLineAssist();  // empties the path line
    void HideLine();        // ends the navigation and empties both lines
    void TogglePathAssist();

    static void Publish(Publisher<MapNavigation>& p);

protected:
    void Awake() override;
};
