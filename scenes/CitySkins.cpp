// The skins of the player's robot, car and flying car: one texture per item of
// the selection screens, painted in that item's colours, so the choice made in
// the menu shows in the city. The hub picks the slots (InitializeVisuals).
#include "frontend/ItemCatalog.h"
#include "platform/render/Material.h"
#include "platform/render/Textures.h"
#include "scenes/CityBuilders.h"
#include "session/GameManager.h"

namespace {
constexpr Color kUnpainted{0.55f, 0.58f, 0.62f, 1};

// Registers `stem` followed by each item's slot, in the colour `pick` takes from its look.
template <class Pick>
std::vector<std::string> Skins(const std::string& stem, const ItemCatalog& catalog, Pick pick) {
    std::vector<std::string> names;
    for (const ItemEntry& item : catalog.Items) {
        std::string name = stem + std::to_string(names.size());
        Textures::Register(name, ParseColor(pick(item), kUnpainted));
        names.push_back(name);
    }
    return names;
}
}  // namespace

void BuildCitySkins(GameManager& hub) {
    ItemCatalog robots = ItemCatalog::Load("robots.json");
    ItemCatalog cars = ItemCatalog::Load("cars.json");
    hub.RobotBodyMaterial = Material::Create("Standard", "RobotBody");
    hub.RobotHeadMaterial = Material::Create("Standard", "RobotHead");
    hub.RobotBodyTextures = Skins("RobotBody", robots, [](const ItemEntry& i) { return i.BodyColor; });
    hub.RobotHeadTextures = Skins("RobotHead", robots, [](const ItemEntry& i) { return i.TrimColor; });
    // The animal screen writes the car screen's choice: the vehicle's skins follow the car list's slots.
    hub.CarBodyMaterial = Material::Create("Standard", "CarBody");
    hub.CarBodyTextures = Skins("CarBody", cars, [](const ItemEntry& i) { return i.BodyColor; });
    hub.FlyingBodyMaterial = Material::Create("Standard", "FlyingBody");
    hub.FlyingTailMaterial = Material::Create("Standard", "FlyingTail");
    hub.FlyingBodyTextures = Skins("FlyingBody", cars, [](const ItemEntry& i) { return i.BodyColor; });
    hub.FlyingTailTextures = Skins("FlyingTail", cars, [](const ItemEntry& i) { return i.AccentColor; });
}
