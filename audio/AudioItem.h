// A named sound as the designers list it; kept for the scenes' sound lists.
#pragma once
#include <memory>
#include <string>

class AudioClip;

struct AudioItem {
    std::string name;
    float volume = 1;
    float MinTimeBetweenCall = 0;
    bool loop = false;
    std::shared_ptr<AudioClip> clip;
    float lastTimePlayed = 0;
};
