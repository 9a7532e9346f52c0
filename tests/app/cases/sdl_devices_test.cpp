/*
 * Sends hand-made key, mouse and game pad events through SDL's format and back. ToSdlEvent turns
 * each one into an SDL_Event, Handle reads that, and the sink collects what comes out for a
 * field-by-field comparison. Fields that a kind of event does not use are compared too, so they
 * must come back at their defaults. Kinds and names that SDL has no match for must make the
 * conversion return false.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/devices/DeviceEvent.h"
#include "app/window/SdlDevices.h"
#include "tests/support/TestWorld.h"

// What the pilot's hands make goes into the window as SDL events and must come
// out of the window's reading as the same device events, or a window recording
// of the pilot would not be what it did.
TEST(SdlDevices, EveryEventThePilotMakesComesBackTheSameThroughSdl) {
    TestWorld w;
    SdlDevices devices;
    std::vector<DeviceEvent> heard;
    // The sink is called while Handle runs, so the answer can be read from heard as soon as Handle
    // returns.
    devices.SetSink([&](const DeviceEvent& e) { heard.push_back(e); });
    // Sets only the kind; the callers fill in what that kind needs.
    auto event = [](DeviceKind kind) {
        DeviceEvent e;
        e.kind = kind;
        return e;
    };
    std::vector<DeviceEvent> made;
    for (KeyCode key : {KeyCode::W, KeyCode::F, KeyCode::I, KeyCode::LeftShift, KeyCode::Alpha1, KeyCode::Return})
        for (bool down : {true, false}) {
            DeviceEvent e = event(DeviceKind::Key);
            e.key = key;
            e.down = down;
            made.push_back(e);
        }
    // 0 and 719 are the outermost rows of a window 720 high, where a position converted one pixel
    // off would show. The positions are whole pixels, since a fraction would be lost in an integer
    // mouse coordinate.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1185.0f, 190.0f}, {1279.0f, 719.0f}}) {
        DeviceEvent move = event(DeviceKind::MouseMove);
        move.position = Vector2(x, y);
        made.push_back(move);
        for (bool down : {true, false}) {
            DeviceEvent click = event(DeviceKind::MouseButton);
            click.position = Vector2(x, y);
            click.button = 0;
            click.down = down;
            made.push_back(click);
        }
    }
    for (const char* name : {"a", "b", "rightshoulder", "start"})
        for (bool down : {true, false}) {
            DeviceEvent e = event(DeviceKind::PadButton);
            e.name = name;
            e.down = down;
            made.push_back(e);
        }
    // SDL holds an axis as a 16-bit integer. 16384 / 32767 is exactly one of its steps and can
    // come back equal, whereas 0.5 would lie between 16383 and 16384. Full left must come back as
    // exactly -1, although the integer range reaches -32768.
    for (const char* axis : {"leftx", "lefty", "rightx", "righty"})
        for (float v : {-1.0f, 0.0f, 16384 / 32767.0f, 1.0f}) {
            DeviceEvent e = event(DeviceKind::PadAxis);
            e.name = axis;
            e.value = v;
            made.push_back(e);
        }
    constexpr int kWindowHeight = 720;
    for (const DeviceEvent& e : made) {
        SDL_Event sdl;
        // Fatal on failure, because sdl would hold nothing usable for Handle.
        ASSERT_TRUE(SdlDevices::ToSdlEvent(e, kWindowHeight, 1, sdl)) << static_cast<int>(e.kind) << " " << e.name;
        const size_t before = heard.size();
        devices.Handle(w.world, sdl, kWindowHeight, 1);
        // One event in must give exactly one out; this also makes sure that heard.back() is the
        // answer to this event and not an earlier one.
        ASSERT_EQ(heard.size(), before + 1) << static_cast<int>(e.kind) << " " << e.name;
        const DeviceEvent& back = heard.back();
        EXPECT_EQ(back.kind, e.kind);
        EXPECT_EQ(back.key, e.key);
        EXPECT_EQ(back.down, e.down);
        EXPECT_EQ(back.button, e.button);
        EXPECT_EQ(back.position, e.position);
        EXPECT_EQ(back.name, e.name);
        EXPECT_EQ(back.value, e.value) << e.name;
    }
    // What SDL does not carry is said so, not sent wrong.
    SDL_Event sdl;
    EXPECT_FALSE(SdlDevices::ToSdlEvent(event(DeviceKind::Look), kWindowHeight, 1, sdl));
    EXPECT_FALSE(SdlDevices::ToSdlEvent(event(DeviceKind::ReleaseAll), kWindowHeight, 1, sdl));
    // A kind that SDL knows is not enough; the button's name must be known as well.
    DeviceEvent unknown = event(DeviceKind::PadButton);
    unknown.name = "no-such-button";
    EXPECT_FALSE(SdlDevices::ToSdlEvent(unknown, kWindowHeight, 1, sdl));
}
