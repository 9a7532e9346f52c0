/*
 * Keeps a button's click listeners and decides when they run. Pointer clicks and script clicks
 * both go through Click, which asks IsInteractable first and then invokes the list. Named
 * operations are stored as ordinary listeners that look up their target through a Ref at each
 * click. Update and OnDisable pass the button's state to its graphic as a tint.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

void ButtonClickedEvent::AddListener(Listener listener) {
    // An empty std::function is dropped here, because calling it in Invoke would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

void ButtonClickedEvent::AddListener(Component& target, std::string operation, OpArg arg) {
    Ref<Component> ref(target);
    listeners_.push_back([ref, operation = std::move(operation), arg = std::move(arg)] {
        Component* c = ref.get();
        if (!c) return;
        if (!c->CallOperation(operation, arg))
            Debug::LogError("Button listener: " + c->ClassName() + " has no operation '" + operation + "'");
    });
}

void ButtonClickedEvent::AddListener(GameObject& target, std::string operation, OpArg arg) {
    Ref<GameObject> ref(target);
    listeners_.push_back([ref, operation = std::move(operation), arg = std::move(arg)] {
        GameObject* o = ref.get();
        if (!o) return;
        if (!o->SendMessage(operation, arg))
            Debug::LogError("Button listener: no component of '" + o->name + "' has the operation '" + operation + "'");
    });
}

void ButtonClickedEvent::Invoke() {
    // A listener may add or remove listeners: call the ones there at the start.
    auto current = listeners_;
    // A listener removed during this loop still runs this time; one added waits for the next
    // click.
    for (auto& l : current) l();
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(*gameObject);
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    // True means the click was accepted, even if no listener is attached.
    return true;
}

bool Button::Click(std::string_view objectName) {
    GameObject* o = GameObject::Find(objectName);
    if (!o) {
        Debug::LogWarning("Click: no active object named '" + std::string(objectName) + "'");
        return false;
    }
    Button* b = o->GetComponent<Button>();
    if (!b) {
        Debug::LogWarning("Click: '" + o->name + "' has no button");
        return false;
    }
    if (!b->Click()) {
        Debug::LogWarning("Click: the button '" + o->name + "' is not interactable");
        return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData& data) { Click(); }

void Button::Update() {
    // Polled on each update, so a change to interactable or to a canvas group shows without the
    // button being notified.
    if (Graphic* g = targetGraphic.get()) g->stateTint = IsInteractable() ? normalColor : disabledColor;
}

void Button::OnDisable() {
    if (Graphic* g = targetGraphic.get()) g->stateTint = disabledColor;
}

void Button::Publish(Publisher<Button>& p) {
    p.Op("Click", static_cast<bool (Button::*)()>(&Button::Click)).Field("interactable", &Button::interactable);
}
