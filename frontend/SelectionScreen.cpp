/*
 * Runs a screen on which the player browses items, sees their stats and buys them. The base class
 * holds all the behaviour, and the robot, car and animal screens each supply their own widgets,
 * models, records and choice key through View. NextItem and PreviousItem hide the old model, move
 * CurrentIndex and call Refresh, which draws the item and stores its index. Models and records are
 * matched by index, so both lists must keep the same order.
 */
#include "frontend/SelectionScreen.h"

#include <algorithm>

#include "frontend/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"

namespace {
// The targets of a list of references, as pointers to `Out`.
template <class Out, class T>
std::vector<Out*> Targets(const std::vector<Ref<T>>& list) {
    // An empty reference stays in the list as null. Dropping it would shift the later entries and
    // pair models with the wrong records.
    std::vector<Out*> out;
    for (const auto& r : list) out.push_back(r.get());
    return out;
}

void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void SelectionScreen::Awake() {
    Fields f = View();
    // A mismatch is only logged; the screen goes on with the items that have both a model and a
    // record.
    if (f.models.size() != f.records.size()) Debug::Log("ERROR - CHARACTER MODELS AND DATA ARRAYS MISMATCH");
}

int SelectionScreen::Count() {
    Fields f = View();
    // Five models with four records give 4, so the fifth model cannot be browsed to.
    return static_cast<int>(std::min(f.models.size(), f.records.size()));
}

void SelectionScreen::ShowModel(int i, bool shown) {
    Fields f = View();
    // Checked against the models alone, not Count(), so an index outside the list is ignored.
    if (i >= 0 && i < static_cast<int>(f.models.size())) SetActive(f.models[i], shown);
}

void SelectionScreen::Refresh() {
    Fields f = View();
    int i = CurrentIndex;
    // Count() covers both lists, so the index is valid for models and records alike. A null record
    // also ends here, before anything is drawn or stored.
    if (i < 0 || i >= Count() || !f.records[i]) return;  // an empty screen shows nothing
    const ItemStats& item = *f.records[i];
    if (f.name) f.name->text = item.Name;
    std::array<float, 4> stats = item.Stats();
    // Bars and stats are paired by position, so View must list the bars in the order of the
    // record's Stats().
    for (size_t b = 0; b < f.bars.size(); ++b)
        if (f.bars[b]) f.bars[b]->SetFillAmount(stats[b]);
    if (PriceTag) PriceTag->text = "BUY $ " + std::to_string(item.UnlockPrice);
    LockedItem(!item.IsUnlocked);
    ShowModel(i, true);
    // Showing an item is enough to store it, locked or not. What holds the player back on a locked
    // item is the missing Next button.
    PlayerPrefs::SetInt(f.choiceKey, i);
}

void SelectionScreen::LockedItem(bool Status) {
    // The Next button and the lock panel are opposites: the player can go on only from an unlocked
    // item.
    SetActive(NextButton.get(), !Status);
    SetActive(Locked.get(), Status);
}

void SelectionScreen::NextItem() {
    int count = Count();
    if (count == 0) return;
    // Must run before the index moves, or the old model would stay visible beside the new one.
    ShowModel(CurrentIndex, false);
    // Wraps at the end: with three items the order is 0, 1, 2, 0.
    CurrentIndex = CurrentIndex + 1 >= count ? 0 : CurrentIndex + 1;
    Refresh();
}

void SelectionScreen::PreviousItem() {
    int count = Count();
    if (count == 0) return;
    ShowModel(CurrentIndex, false);
    // Wraps at the start, and brings an index past the end back to the last item. With three
    // items, 0 goes to 2, 2 goes to 1, and 7 goes to 2.
    CurrentIndex = CurrentIndex <= 0 || CurrentIndex > count ? count - 1 : CurrentIndex - 1;
    Refresh();
}

void SelectionScreen::ResetList() {
    CurrentIndex = 0;
    // Goes through all models, including those beyond Count(). Callers that want the first item
    // visible call Refresh next.
    for (GameObject* model : View().models) SetActive(model, false);
}

void SelectionScreen::Buy() {
    Fields f = View();
    int i = CurrentIndex;
    if (i < 0 || i >= Count() || !f.records[i]) return;
    ItemStats& item = *f.records[i];
    if (item.IsUnlocked) return;  // owned already: nothing to pay
    int coins = PlayerPrefs::GetInt(PrefKeys::Coins, 0);
    // An exact balance is enough: 500 coins buy an item priced 500 and leave 0. A refused purchase
    // changes neither the coins nor the lock.
    if (coins < item.UnlockPrice) {
        SetActive(NoCashWindow.get(), true);
        return;
    }
    SetActive(Locked.get(), false);
    SetActive(NextButton.get(), true);
    // Sets the flag on the record and saves it, so a second Buy on this item returns early and
    // costs nothing.
    item.UnlockItem();
    PlayerPrefs::SetInt(PrefKeys::Coins, coins - item.UnlockPrice);
    // After the new balance is stored, because the menu reads its display from PlayerPrefs.
    if (MainMenu* menu = MainMenuController.get()) menu->UpdateEconomy();
    PlayerPrefs::SetInt(f.choiceKey, i);
}

void SelectionScreen::Publish(Publisher<SelectionScreen>& p) {
    // The derived screens take these entries over through Inherit and add their own.
    p.Op("LockedItem", &SelectionScreen::LockedItem)
        .Op("NextItem", &SelectionScreen::NextItem)
        .Op("PreviousItem", &SelectionScreen::PreviousItem)
        .Op("ResetList", &SelectionScreen::ResetList)
        .Op("Buy", &SelectionScreen::Buy)
        .Field("PriceTag", &SelectionScreen::PriceTag)
        .Field("NextButton", &SelectionScreen::NextButton)
        .Field("BackButton", &SelectionScreen::BackButton)
        .Field("Locked", &SelectionScreen::Locked)
        .Field("PreviousItemButton", &SelectionScreen::PreviousItemButton)
        .Field("NextItemButton", &SelectionScreen::NextItemButton)
        .Field("NoCashWindow", &SelectionScreen::NoCashWindow)
        .Field("MainMenuController", &SelectionScreen::MainMenuController)
        .Field("CurrentIndex", &SelectionScreen::CurrentIndex);
}

SelectionScreen::Fields RobotSelection::View() {
    // Built anew on each call from the current references, so a change to a list or widget is seen
    // at the next call. The values fill Fields by position and must keep its order.
    return {RobotSelectionWindow.get(), RobotSelectionCamera.get(), Robots.get(), Targets<GameObject>(RobotCharacters),
            Targets<ItemStats>(RobotsData),        RobotNameText.get(),
            {PowerFiller.get(), DamageFiller.get(), RangeFiller.get(), ReloadFiller.get()},
            PrefKeys::SelectedRobot};
}

SelectionScreen::Fields CarSelectionController::View() {
    return {CarSelectionWindow.get(), CarSelectionCamera.get(), Cars.get(), Targets<GameObject>(CarCharacters),
            Targets<ItemStats>(CarsData),        CarNameText.get(),
            {SpeedFiller.get(), HandlingFiller.get(), BrakingFiller.get(), FuelFiller.get()},
            PrefKeys::SelectedCar};
}

// The animal screen writes the car screen's key: the city reads the last one shown for both.
SelectionScreen::Fields AnimalSelectionController::View() {
    // The bars are filled by position, so PowerFiller shows whatever the animal record's Stats()
    // returns first, and ReloadFiller what it returns last.
    return {AnimalSelectionWindow.get(), AnimalSelectionCamera.get(), Animals.get(), Targets<GameObject>(AnimalCharacters),
            Targets<ItemStats>(AnimalsData),        AnimalNameText.get(),
            {PowerFiller.get(), DamageFiller.get(), RangeFiller.get(), ReloadFiller.get()},
            PrefKeys::SelectedCar};
}

void RobotSelection::Publish(Publisher<RobotSelection>& p) {
    p.Inherit<SelectionScreen>()
        .Op("UpdateRobot", &RobotSelection::UpdateRobot)
        .Field("RobotSelectionWindow", &RobotSelection::RobotSelectionWindow)
        .Field("RobotSelectionCamera", &RobotSelection::RobotSelectionCamera)
        .Field("Robots", &RobotSelection::Robots)
        .Field("RobotCharacters", &RobotSelection::RobotCharacters)
        .Field("RobotsData", &RobotSelection::RobotsData)
        .Field("RobotNameText", &RobotSelection::RobotNameText);
}

void CarSelectionController::Publish(Publisher<CarSelectionController>& p) {
    p.Inherit<SelectionScreen>()
        .Op("UpdateCar", &CarSelectionController::UpdateCar)
        .Field("CarSelectionWindow", &CarSelectionController::CarSelectionWindow)
        .Field("CarSelectionCamera", &CarSelectionController::CarSelectionCamera)
        .Field("Cars", &CarSelectionController::Cars)
        .Field("CarCharacters", &CarSelectionController::CarCharacters)
        .Field("CarsData", &CarSelectionController::CarsData)
        .Field("CarNameText", &CarSelectionController::CarNameText);
}

void AnimalSelectionController::Publish(Publisher<AnimalSelectionController>& p) {
    p.Inherit<SelectionScreen>()
        .Op("UpdateAnimal", &AnimalSelectionController::UpdateAnimal)
        .Field("AnimalSelectionWindow", &AnimalSelectionController::AnimalSelectionWindow)
        .Field("AnimalSelectionCamera", &AnimalSelectionController::AnimalSelectionCamera)
        .Field("Animals", &AnimalSelectionController::Animals)
        .Field("AnimalCharacters", &AnimalSelectionController::AnimalCharacters)
        .Field("AnimalsData", &AnimalSelectionController::AnimalsData)
        .Field("AnimalNameText", &AnimalSelectionController::AnimalNameText);
}
