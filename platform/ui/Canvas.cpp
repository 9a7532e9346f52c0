/*
 * Finds the canvas an element belongs to and publishes the two sorting fields by name.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"

Canvas* Canvas::Of(const GameObject& element) { return element.GetComponentInParent<Canvas>(); }

void Canvas::Publish(Publisher<Canvas>& p) { p.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting); }
