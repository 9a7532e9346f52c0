// The root of a UI tree: it covers the screen, and canvases draw (and take
// touches) in rising sortingOrder, later siblings above earlier ones. A canvas
// inside another draws with it, unless it overrides the sorting: then it
// draws at its own sortingOrder among the others (while its parents show).
#pragma once
#include "platform/engine/Component.h"

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested: drawn at its own sortingOrder, not with its parent canvas
    float scaleFactor = 1;

    // The canvas this element belongs to: the nearest one above it.
    static Canvas* Of(const GameObject& element);

    static void Publish(Publisher<Canvas>& p);
};
