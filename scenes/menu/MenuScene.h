// Build index 3: the main menu, its five screens and their showrooms.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"

struct ItemEntry;

void BuildMainMenuScene();

// The display models of the selection screens, made from an item's look
// (colours, proportions, parts): standing on the origin of `parent`, facing +z.
namespace menumodels {
GameObject& Robot(const ItemEntry& item, Transform& parent);
GameObject& Car(const ItemEntry& item, Transform& parent);
GameObject& Animal(const ItemEntry& item, Transform& parent);
}  // namespace menumodels
