// The car's radio: a panel on the car's controls with the song's cover and
// title and the previous, change and next buttons, and four songs made at
// start-up. Showing the car's controls switches the radio on.
#include "audio/CarRadioScript.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/sound/ClipSynth.h"
#include "session/GameManager.h"

using ui::At;
using synth::Wave;

// Hangs the radio under the hub's car controls, so it shows and hides with them. When the hub has
// none, nothing is built.
void BuildCarRadio(GameManager& hub) {
    GameObject* car = hub.CarControls.get();
    if (!car) return;
    // Made inactive, so that the script added below has its widgets, names and clips before it
    // first wakes.
    GameObject& panel = ui::Element("CarRadio", car->transform, At(0.5f, 0, 0, 80, 640, 130), false);
    ui::Picture("RadioBacking", panel.transform, At(0.5f, 0.5f, 0, 0, 640, 130), Color(0.05f, 0.05f, 0.1f, 0.8f),
                "Panel");
    Image& cover = ui::Picture("SongCover", panel.transform, At(0, 0.5f, 15, 0, 100, 100), Color(0.9f, 0.5f, 0.2f, 1));
    Text& title = ui::Label("SongTitle", panel.transform, At(0.5f, 1, 40, -10, 440, 44), "", 30);
    Button& left = ui::PushButton("LeftMusicButton", panel.transform, At(0.5f, 0, -60, 12, 110, 56), "<");
    Button& change = ui::PushButton("ChangeMusicButton", panel.transform, At(0.5f, 0, 70, 12, 130, 56), "SONG");
    Button& right = ui::PushButton("RightMusicButton", panel.transform, At(0.5f, 0, 200, 12, 110, 56), ">");

    auto& radio = panel.AddComponent<CarRadioScript>();
    radio.useImageSwitching = true;
    radio.useTextSwitching = true;
    radio.songText = &title;
    radio.songImage = &cover;
    radio.musicUIParent = &panel;
    radio.changeMusicButton = &change;
    radio.leftMusicButton = &left;
    radio.rightMusicButton = &right;
    // Names, covers and clips line up by position: entry 1 is "Rust Belt Blues", "CoverRustBelt"
    // and the RustBeltBlues loop. A song added or moved in one list must be added or moved in the
    // other two.
    radio.songNames = {"Neon Drive", "Rust Belt Blues", "Night Shift", "Skyline Run"};
    radio.songSprites = {"CoverNeonDrive", "CoverRustBelt", "CoverNightShift", "CoverSkyline"};
    // A loop lasts bars * 4 * 60 / bpm seconds: 12 bars at 84 bpm give about 34.3. With six roots
    // that song goes round its chords twice, while ten bars over four roots stop halfway through
    // the third round. The named fields must keep the order in which Song declares them.
    radio.clipsToPlay = {
        synth::Music({.name = "NeonDrive", .bpm = 118, .roots = {57, 53, 55, 52}, .minor = true, .bars = 10}),
        synth::Music({.name = "RustBeltBlues", .bpm = 84, .roots = {52, 52, 57, 52, 59, 57}, .bars = 12,
                      .lead = Wave::Saw}),
        synth::Music({.name = "NightShift", .bpm = 100, .roots = {50, 46, 53, 48}, .minor = true, .bars = 8,
                      .lead = Wave::Sine}),
        synth::Music({.name = "SkylineRun", .bpm = 132, .roots = {60, 55, 57, 53}, .bars = 12}),
    };
    panel.SetActive(true);  // under the hidden car controls: it wakes with them
}
