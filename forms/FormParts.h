// The player's forms by kind, and what the hub holds for each.
#pragma once
#include <array>

#include "platform/engine/Object.h"

class GameManager;
class GameObject;

enum class Form { Robot, Car, FlyingCar, Tiger, Bike, Rickshaw };
inline constexpr std::array<Form, 6> AllForms{Form::Robot, Form::Car,  Form::FlyingCar,
                                              Form::Tiger, Form::Bike, Form::Rickshaw};

// One form's references and flag in the hub. The bike and the rickshaw have no
// transformation buttons of their own.
struct FormParts {
    Ref<GameObject>& player;
    Ref<GameObject>& camera;
    Ref<GameObject>& controls;
    Ref<GameObject>* buttons;  // null for the bike and the rickshaw
    Ref<GameObject>& frontCamera;
    bool& flag;
};

FormParts PartsOf(GameManager& hub, Form form);
