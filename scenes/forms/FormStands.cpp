// The stands: a bike stand and a rickshaw stand on the sidewalks near the
// player's start, each a trigger volume with its ride-in button and panel and
// a row of stand vehicles; the parked bike and rickshaw that appear where the
// player gets off; and the bike's introduction.
#include <cmath>

#include "forms/BikeInstitate.h"
#include "forms/CutSceneShot.h"
#include "forms/RickshawInstitate.h"
#include "platform/packages/targetindicator/IndicatorTarget.h"
#include "platform/render/Camera.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/forms/FormHudParts.h"
#include "scenes/forms/FormPieces.h"
#include "session/GameManager.h"

using ui::At;

namespace formscene {
namespace {
constexpr Vector3 kStandVolume{6, 3, 6};
constexpr float kParkedRickshawLift = 2;  // the parked rickshaw stands this far above its origin
constexpr Color kBikePaint{0.1f, 0.6f, 0.9f, 1};
constexpr Color kRickshawPaint{0.95f, 0.8f, 0.1f, 1};

struct Spot {
    Vector3 at{0};
    Vector3 along{1, 0, 0};  // the sidewalk's direction there
};

// The sidewalk point nearest to `distance` from the player's start and not
// within 12 m of `avoid`; beside the start when the city has no sidewalks.
Spot SpotNear(const CityLayout& city, float distance, Vector3 avoid) {
    Spot best{city.playerStart + Vector3(distance * 0.5f, 0, 0)};
    float bestScore = Mathf::Infinity;
    for (const WaypointChain& chain : city.sidewalkChains) {
        for (size_t i = 0; i < chain.points.size(); ++i) {
            Vector3 p = chain.points[i];
            if (Vec3::Distance(p, avoid) < 12) continue;
            float score = std::abs(Vec3::Distance(p, city.playerStart) - distance);
            if (score >= bestScore) continue;
            bestScore = score;
            Vector3 next = chain.points[(i + 1) % chain.points.size()];
            Vector3 along = Vec3::Normalized(Vector3(next.x - p.x, 0, next.z - p.z));
            best = {p, along == Vec3::zero ? Vec3::right : along};
        }
    }
    return best;
}

float Yaw(Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

template <class Institate>
Institate& StandVolume(GameObject& o, const RideIn& ui);
template <>
BikeInstitate& StandVolume<BikeInstitate>(GameObject& o, const RideIn& ui) {
    auto& stand = o.AddComponent<BikeInstitate>();
    stand.BikeRideIn = ui.rideIn;
    stand.bikeConfirm = ui.confirm;
    return stand;
}
template <>
RickshawInstitate& StandVolume<RickshawInstitate>(GameObject& o, const RideIn& ui) {
    auto& stand = o.AddComponent<RickshawInstitate>();
    stand.RickshawRideIn = ui.rideIn;
    stand.RickshawConfirm = ui.confirm;
    return stand;
}

// A stand: its volume and a row of three vehicles across the sidewalk.
template <class Institate>
void BuildStand(const std::string& name, Spot spot, const RideIn& ui, const char* vehicleTag,
                GameObject& (*model)(GameObject&, Color), Color paint) {
    GameObject& stand = GameObject::Create(name);
    stand.transform.SetPositionAndRotation(spot.at, Quat::Euler(0, Yaw(spot.along), 0));
    AddTriggerBox(stand, kStandVolume);
    StandVolume<Institate>(stand, ui);
    auto& marker = stand.AddComponent<IndicatorTarget>();
    marker.showOffScreen = false;
    for (int i = 0; i < 3; ++i) {
        GameObject& vehicle = GameObject::Create(name + "Vehicle" + std::to_string(i + 1));
        vehicle.transform.SetPositionAndRotation(spot.at + spot.along * (1.6f * (i - 1)),
                                                 Quat::Euler(0, Yaw(spot.along) + 90, 0));
        model(vehicle, paint);
        vehicle.tag = vehicleTag;  // after the model: only the vehicle itself is found by the tag
    }
}

GameObject& RickshawAtGround(GameObject& o, Color paint) { return RickshawModel(o, paint); }

// The vehicle that appears where the player gets off, with a volume of its own;
// hidden until then. It is tagged as a stand vehicle once its model is on.
template <class Institate>
GameObject& Parked(const std::string& name, const RideIn& ui, Vector3 volume) {
    GameObject& o = GameObject::Create(name);
    AddTriggerBox(o, volume);
    StandVolume<Institate>(o, ui);
    o.SetActive(false);
    return o;
}

void BuildBikeCutScene(GameManager& hub) {
    if (!hub.BikePlayer) return;
    GameObject& cut = GameObject::Create("BikeCutScene", &hub.BikePlayer->transform);
    GameObject& shot = GameObject::Create("BikeCutSceneCamera", &cut.transform);
    shot.AddComponent<Camera>().depth = 5;
    shot.AddComponent<CutSceneShot>().Target = hub.BikePlayer;
    GameObject& caption = ui::Canvas("BikeCutSceneCaption", 15, &cut.transform);
    ui::Picture("CaptionBox", caption.transform, At(0.5f, 0, 0, 60, 1500, 160), Color(0, 0, 0, 0.7f), "Panel");
    ui::Label("CaptionText", caption.transform, At(0.5f, 0, 0, 80, 1400, 120),
              "Bikes wait at the stands around the city. Ride one anywhere, and get off wherever you like.", 40);
    cut.SetActive(false);
    hub.BikeCutScene = &cut;
}
}  // namespace

void BuildStands(GameManager& hub, const CityLayout& city) {
    RideIn bikeUi = BuildRideIn(hub, "Bike", "TransformRobotToBike");
    RideIn rickshawUi = BuildRideIn(hub, "Rickshaw", "TransformRobotToRickshaw");
    Spot bikeSpot = SpotNear(city, 15, Vector3(Mathf::Infinity));
    Spot rickshawSpot = SpotNear(city, 35, bikeSpot.at);
    BuildStand<BikeInstitate>("BikeStand", bikeSpot, bikeUi, "StandBike", &BikeModel, kBikePaint);
    BuildStand<RickshawInstitate>("RickshawStand", rickshawSpot, rickshawUi, "StandRickshaw", &RickshawAtGround,
                                  kRickshawPaint);

    GameObject& bike = Parked<BikeInstitate>("Bike", bikeUi, {3, 3, 3});
    BikeModel(bike, kBikePaint);
    bike.tag = "StandBike";
    hub.Bike = &bike;
    // Parked 2 m below where the rickshaw was ridden: the model stands that much higher.
    // Its volume stays clear of the spot 2 m aside where the robot gets off, so
    // getting off offers no ride until the robot walks up to it.
    GameObject& rickshaw = Parked<RickshawInstitate>("Rickshaw", rickshawUi, {2.5f, 6, 2.5f});
    RickshawModel(rickshaw, kRickshawPaint, kParkedRickshawLift);
    rickshaw.tag = "StandRickshaw";
    hub.Rickshaw = &rickshaw;

    BuildBikeCutScene(hub);
}
}  // namespace formscene
