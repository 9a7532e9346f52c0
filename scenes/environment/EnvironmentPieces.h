// The city's environment pieces: the weather cycle with its rain light and
// lightning, the props that fall over, and the spinning signs.
#pragma once

class GameManager;
class GameObject;
struct CityLayout;

// The weather object and its lights: the sun is moved under "DayLight", so
// the sky cycle (night) and the weather (rain) each switch their own parent.
// `rain` is the rain layer the weather shows.
void BuildCityWeather(GameManager& hub, const CityLayout& city, GameObject& rain);
// Small trees along the kerbs that the player knocks over.
void BuildCityProps(const CityLayout& city);
// Rooftop signs that spin.
void BuildCitySpinners(const CityLayout& city);
