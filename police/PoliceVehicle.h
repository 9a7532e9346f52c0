// Marks on police units that carry no behaviour of their own: every police
// vehicle, and the transformer cars among them.
#pragma once
#include "platform/engine/Component.h"

class PoliceVehicle : public Component {};
class PoliceTransformerAI : public Component {};
