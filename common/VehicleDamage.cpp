/*
 * Stateless helpers that work only on what the caller passes in; the axis number drawn by DrawSpin
 * is what SpinAxis later turns into a direction.
 */
#include "common/VehicleDamage.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace vehicle {
void ShowDamageSmoke(const Ref<GameObject>& light, const Ref<GameObject>& heavy, int health, int lowHealth) {
    auto show = [](const Ref<GameObject>& smoke, bool on) {
        if (GameObject* o = smoke.get()) o->SetActive(on);
    };
    if (health <= lowHealth) {
        show(light, false);
        show(heavy, true);
    } else {
        show(light, true);
    }
    // Comes after the choice above, because health 0 with lowHealth 30 has just switched the heavy
    // smoke on.
    if (health <= 0) {
        show(light, false);
        show(heavy, false);
    }
}

SpinDraw DrawSpin() {
    SpinDraw draw;
    draw.turn = Random::Range(25.0f, 50.0f);
    draw.multiplier = Random::Range(25.0f, 50.0f);
    draw.axis = Random::Range(0, 3);
    return draw;
}

Vector3 SpinAxis(const Transform& t, int axis) {
    return axis == 2 ? t.Forward() : axis == 1 ? t.Right() : t.Up();
}

int WholeDamage(float damage) {
    // INT_MAX rounds up to 2147483648 as a float, which an int cannot hold; 128 less is the next
    // float below. 12.9 gives 12, -12.9 gives -12.
    const float whole = std::clamp(std::trunc(damage), static_cast<float>(INT_MIN), static_cast<float>(INT_MAX) - 128);
    return static_cast<int>(whole);
}
}  // namespace vehicle
