/*
 * Resolves a target string to a button that can be pressed at this moment. FindPressable collects
 * the pressable buttons once, then hands each alternative to FindOne until one gives a button.
 * That lets "PauseButton|ResumeButton" serve as a single toggle: whichever of the two is pressable
 * gets chosen.
 */
#include "app/devices/ButtonFinder.h"

#include <charconv>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace {
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The walk starts at the parent, so the button's own name never counts.
bool HasAncestorEndingWith(const GameObject& o, std::string_view suffix) {
    for (const Transform* t = o.transform.Parent(); t; t = t->Parent())
        if (EndsWith(t->gameObject->name, suffix)) return true;
    return false;
}

Button* FindOne(const World& world, const std::vector<Button*>& pressable, std::string_view alternative) {
    if (alternative.empty()) return nullptr;
    if (alternative.front() != '*') {
        // Most names asked for are not on screen: the few pressable buttons say so
        // without a walk over every object of the world.
        bool shown = false;
        for (const Button* b : pressable) shown = shown || b->gameObject->name == alternative;
        if (!shown) return nullptr;
        GameObject* o = world.Find(alternative);
        // Find looks up by name alone, so the object it returns must still prove to carry a
        // pressable button itself.
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->IsInteractable() ? b : nullptr;
    }
    std::string_view rest = alternative.substr(1);
    int nth = 1;
    if (auto gt = rest.find('>'); gt != std::string_view::npos) {
        std::string_view number = rest.substr(gt + 1);
        // from_chars leaves nth at 1 when no number can be read, so a bare '>' means the first
        // button.
        std::from_chars(number.data(), number.data() + number.size(), nth);
        rest = rest.substr(0, gt);
    }
    // Only buttons under a matching ancestor count down: with ">2" the first takes nth to 1 and
    // the second to 0, which returns it.
    for (Button* b : pressable)
        if (HasAncestorEndingWith(*b->gameObject, rest) && --nth == 0) return b;
    return nullptr;
}
}  // namespace

std::vector<Button*> PressableButtons(const World& world) {
    std::vector<Button*> out;
    for (Button* b : world.FindObjectsOfType<Button>())
        if (b->IsInteractable()) out.push_back(b);
    return out;
}

Button* FindPressable(const World& world, std::string_view target) {
    const std::vector<Button*> pressable = PressableButtons(world);
    while (!target.empty()) {
        auto bar = target.find('|');
        // For the last alternative bar is npos, and substr then takes all that remains.
        if (Button* b = FindOne(world, pressable, target.substr(0, bar))) return b;
        if (bar == std::string_view::npos) break;
        target = target.substr(bar + 1);
    }
    return nullptr;
}
