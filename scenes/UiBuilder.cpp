/*
 * Builds the user interface from code, in units of a 1920x1080 layout. Canvas makes the scaled
 * root, and the rest hang below it in two families: Layer stretches over its parent and carries
 * Backdrop, while Element has a fixed place and size and carries Picture and Label. Bar,
 * PushButton and TouchControl are put together from those. Most return the component a caller will
 * want to wire, and the object is reached through it.
 */
#include "scenes/UiBuilder.h"

#include <algorithm>

#include "platform/input/TouchButton.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {
// Anchors and pivot share one point, so the position is measured from a point of the parent to the
// same point of the element. With anchor (1, 1) and position (-170, -170), the element's top right
// corner lies 170 units in from the parent's top and right edges.
RectTransform& Placed(GameObject& o, Place place) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = place.anchor;
    rt.anchoredPosition = place.position;
    rt.sizeDelta = place.size;
    return rt;
}
}  // namespace

GameObject& Canvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject& o = GameObject::Create(name, parent);
    o.AddComponent<RectTransform>().Stretch();
    // The leading colons pick the component class; inside this namespace the plain name means the
    // function.
    auto& canvas = o.AddComponent<::Canvas>();
    // Canvases with a higher order are drawn over lower ones, which is how the loading screen at
    // 100 covers the rest. The scale below takes the smaller ratio so the whole layout fits: a
    // 2400x1080 screen gives 1, not 1.25. It is worked out once, when the canvas is built.
    canvas.sortingOrder = sortingOrder;
    // Laid out for 1920x1080 and scaled to the screen it runs on.
    canvas.scaleFactor = std::min(Screen::width() / 1920.0f, Screen::height() / 1080.0f);
    return o;
}

GameObject& Layer(const std::string& name, Transform& parent, bool active) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>().Stretch();
    o.SetActive(active);
    return o;
}

GameObject& Element(const std::string& name, Transform& parent, Place place, bool active) {
    GameObject& o = GameObject::Create(name, &parent);
    Placed(o, place);
    o.SetActive(active);
    return o;
}

Image& Picture(const std::string& name, Transform& parent, Place place, Color color, const std::string& sprite) {
    GameObject& o = Element(name, parent, place);
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

Image& Backdrop(const std::string& name, Transform& parent, Color color, bool active) {
    GameObject& o = Layer(name, parent, active);
    auto& image = o.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Label(const std::string& name, Transform& parent, Place place, const std::string& text, int fontSize, Color color,
            TextAnchor alignment) {
    GameObject& o = Element(name, parent, place);
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

// Returns the inner fill, which callers drive with SetFillAmount; the frame is its parent. The
// fill is 8 units smaller each way, so a 900x36 bar holds an 892x28 fill with a border of 4.
// Neither image takes touches, so a bar never blocks a control beneath it.
Image& Bar(const std::string& name, Transform& parent, Place place, Color fill, float amount) {
    Image& frame = Picture(name + "Frame", parent, place, Color(0, 0, 0, 0.6f), "BarFrame");
    Image& bar = Picture(name, frame.transform(), At(0.5f, 0.5f, 0, 0, place.size.x - 8, place.size.y - 8), fill, "BarFill");
    // The fill amount has an effect only on an image of the filled type.
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.raycastTarget = false;
    frame.raycastTarget = false;
    bar.SetFillAmount(amount);
    return bar;
}

Button& PushButton(const std::string& name, Transform& parent, Place place, const std::string& label, Color color) {
    Image& picture = Picture(name, parent, place, color, "Button");
    auto& button = picture.gameObject->AddComponent<Button>();
    button.targetGraphic = &picture;
    // An empty label creates no text object, which suits a button that is only a picture.
    if (!label.empty())
        Label(name + "Label", picture.transform(), At(0.5f, 0.5f, 0, 0, place.size.x, place.size.y), label, 32);
    return button;
}

// Unlike PushButton this adds no Button, so there is no onClick to listen to; the control is known
// by its `button` name instead.
TouchButton& TouchControl(const std::string& name, Transform& parent, Place place, const std::string& button,
                          const std::string& label, Color color) {
    Image& picture = Picture(name, parent, place, color, "RoundButton");
    Label(name + "Label", picture.transform(), At(0.5f, 0.5f, 0, 0, place.size.x, place.size.y), label, 28);
    auto& touch = picture.gameObject->AddComponent<TouchButton>();
    touch.buttonName = button;
    return touch;
}
}  // namespace ui
