/*
 * Combines a graphic's colour, its state tint and the fade of its groups into the colour drawn,
 * and derives visibility from the result.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

Color Graphic::DrawColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::AlphaOf(*gameObject);
    return c;
}

// A zero alpha in the colour or the tint hides it too.
bool Graphic::IsDrawn() const { return IsActiveAndEnabled() && rectTransform() && DrawColor().a > 0; }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Publish(Publisher<Graphic>& p) { p.Field("raycastTarget", &Graphic::raycastTarget); }
