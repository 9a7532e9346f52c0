#include "quests/mapPathCreator.h"

// Path finding along the roads comes with the map path subject.
void mapPathCreator::SetTarget(GameObject* target) {}

void mapPathCreator::Publish(Publisher<mapPathCreator>& p) { p.Op("SetTarget", &mapPathCreator::SetTarget); }
