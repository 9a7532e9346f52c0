/*
 * Passes one recorded or live device event on by its kind. Mouse movement, scrolling and fingers
 * go straight to the current InputSystem, while keys, mouse buttons, looking around and pad input
 * go through the mapper, which also takes the world.
 */
#include "app/devices/DeviceEvent.h"

#include "app/devices/ControlMapper.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISystem.h"

void ApplyDeviceEvent(World& world, ControlMapper& mapper, const DeviceEvent& e) {
    InputSystem& input = InputSystem::Current();
    switch (e.kind) {
        case DeviceKind::Key:
            if (e.down)
                mapper.KeyDown(world, e.key);
            else
                mapper.KeyUp(world, e.key);
            break;
        case DeviceKind::MouseMove:
            input.MoveMouse(e.position);
            break;
        case DeviceKind::MouseButton:
            // The pointer moves to the event's own position first, so a press or release is
            // handled where it happened even if no MouseMove came before it.
            input.MoveMouse(e.position);
            if (e.down)
                mapper.MouseButtonDown(world, e.button, UISystem::Current().IsPointerOverUI(e.position));
            else
                mapper.MouseButtonUp(world, e.button);
            break;
        case DeviceKind::Look:
            mapper.MouseLook(world, e.delta);
            break;
        case DeviceKind::Scroll:
            input.Scroll(e.delta);
            break;
        case DeviceKind::Touch:
            // The phases exclude one another, so one call at most is made; a lifted finger passes
            // on its id alone.
            if (e.phase == FingerPhase::Down) input.TouchDown(e.finger, e.position);
            if (e.phase == FingerPhase::Move) input.TouchMove(e.finger, e.position);
            if (e.phase == FingerPhase::Up) input.TouchUp(e.finger);
            break;
        case DeviceKind::PadButton:
            if (e.down)
                mapper.PadButtonDown(world, e.name);
            else
                mapper.PadButtonUp(world, e.name);
            break;
        case DeviceKind::PadAxis:
            mapper.PadAxis(world, e.name, e.value);
            break;
        case DeviceKind::ReleaseAll:
            mapper.ReleaseAll(world);
            break;
    }
}
