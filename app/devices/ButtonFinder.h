// Finding the UI button a key, a controller button or the bot means, among the
// buttons a player could press now (active, interactable).
//
// A target is one or more alternatives separated by '|', tried in order:
//   "PauseButton"               the button on the active object of that name
//   "*TransformationButtons>2"  the second pressable button below an active object
//                               whose name ends with "TransformationButtons"
#pragma once
#include <string_view>
#include <vector>

class Button;
class World;

// Every button a player could press now, in the world's object order.
std::vector<Button*> PressableButtons(const World& world);

// The button the target means, or null.
Button* FindPressable(const World& world, std::string_view target);
