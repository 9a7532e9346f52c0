// Building blocks of the scenes' user interface, laid out on a 1920x1080
// canvas: (0,0) is the bottom left; anchors are fractions of the parent.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Color.h"
#include "platform/ui/Text.h"

class Button;
class Image;
class TouchButton;

namespace ui {
// Where an element sits: its anchor (and pivot) in the parent, its offset from
// that point and its size, in canvas pixels.
struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
};
inline Place At(float anchorX, float anchorY, float x, float y, float width, float height) {
    return {{anchorX, anchorY}, {x, y}, {width, height}};
}

// A root canvas covering the screen.
GameObject& Canvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
// An empty element filling its parent (a screen, a panel group).
GameObject& Layer(const std::string& name, Transform& parent, bool active = true);
// An empty element at a place.
GameObject& Element(const std::string& name, Transform& parent, Place place, bool active = true);
Image& Picture(const std::string& name, Transform& parent, Place place, Color color, const std::string& sprite = "");
// A full-screen tinted backdrop.
Image& Backdrop(const std::string& name, Transform& parent, Color color, bool active = true);
Text& Label(const std::string& name, Transform& parent, Place place, const std::string& text, int fontSize,
            Color color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter);
// A bar that fills from the left: a dark frame with the filled image inside.
Image& Bar(const std::string& name, Transform& parent, Place place, Color fill, float amount = 1);
// A button with a picture and a label; bind its clicks with onClick.AddListener.
Button& PushButton(const std::string& name, Transform& parent, Place place, const std::string& label,
                   Color color = Color(0.15f, 0.2f, 0.3f, 0.9f));
// A round on-screen control holding the named input `button` while touched.
TouchButton& TouchControl(const std::string& name, Transform& parent, Place place, const std::string& button,
                          const std::string& label, Color color);
}  // namespace ui
