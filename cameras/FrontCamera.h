// Marks a form's front camera, the one the call screens look through.
#pragma once
#include "platform/engine/Component.h"

class FrontCamera : public Component {};
