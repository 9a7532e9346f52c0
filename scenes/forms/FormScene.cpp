/*
 * Runs the form builders in sequence and leaves the work to them. The map-layer pass closes
 * BuildPlayerForms and BuildCityForms because it reaches only cameras that already exist, so a
 * builder that adds one belongs before it.
 */
#include "scenes/forms/FormScene.h"

#include "scenes/CityBuilders.h"
#include "scenes/forms/FormHudParts.h"
#include "scenes/forms/FormPieces.h"

void BuildPlayerForms(GameManager& hub) {
    formscene::BuildFormObjects(hub);
    BuildCelebrations(hub);
    formscene::BuildFormControls(hub);
    formscene::BuildTransformationButtons(hub);
    formscene::BuildFormFollowers(hub);
    formscene::HideMapLayerFromViews(hub);
}

void BuildFormStands(GameManager& hub, const CityLayout& city) { formscene::BuildStands(hub, city); }

void BuildCityForms(GameManager& hub, const CityLayout& city) {
    BuildPlayerForms(hub);
    BuildFormStands(hub, city);
    formscene::HideMapLayerFromViews(hub);  // the bike's introduction camera came after the forms' cameras
}
