// The root of a UI tree: it covers the screen, and canvases draw (and take
// touches) in rising sortingOrder, later siblings above earlier ones.
#pragma once
#include "platform/engine/Component.h"

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1;

    // The canvas this element belongs to: the nearest one above it.
    static Canvas* Of(const GameObject& element);

    static void Publish(Publisher<Canvas>& p);
};
