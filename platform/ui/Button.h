// A clickable button: when interactable, a click (a touch or mouse press and
// release on it, or a script's Click) calls its listeners in order. A listener
// is a callable, or a named operation of an object or component.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Color.h"
#include "platform/ui/PointerHandler.h"

class Graphic;

class ButtonClickedEvent {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener);
    // A named operation, with an optional argument, of a component (CallOperation)
    // or of every component of an object (SendMessage). A target destroyed by
    // the time of the click is skipped.
    void AddListener(Component& target, std::string operation, OpArg arg = {});
    void AddListener(GameObject& target, std::string operation, OpArg arg = {});
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    // Calls every listener that was there when the call began.
    void Invoke();

private:
    std::vector<Listener> listeners_;
};

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    ButtonClickedEvent onClick;
    Ref<Graphic> targetGraphic;  // tinted by the button's state when set
    Color normalColor = Color::white();
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, enabled, on an active object, and no canvas group above says otherwise.
    bool IsInteractable() const;
    // A click from a script: the listeners run when the button is interactable;
    // returns whether they did.
    bool Click();
    // The button on the active object of that name; a missing object or button is a log line.
    static bool Click(std::string_view objectName);

    void OnPointerClick(const PointerEventData& data) override;

    static void Publish(Publisher<Button>& p);

protected:
    void Update() override;
    void OnDisable() override;
};
