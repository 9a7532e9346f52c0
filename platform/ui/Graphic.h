// The base of what the UI draws: a colour and whether it takes touches.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Color.h"

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // takes touches and clicks
    Color stateTint = Color::white();  // set by a button for its state, on top of `color`

    // The colour times the state tint and the alpha of every canvas group above it.
    Color DrawColor() const;
    // Enabled on an active object and not faded out to nothing by a group.
    bool IsDrawn() const;
    RectTransform* rectTransform() const;

    static void Publish(Publisher<Graphic>& p);
};
