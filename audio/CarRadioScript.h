// The car's radio: while enabled, the background music player plays the
// current song of the playlist, with its title and cover when the scene
// gives them; the buttons step through the songs. Disabling it brings the
// normal background music back. The song index survives switching off.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class AudioClip;
class Button;
class Image;
class Text;

enum class CarRadioBtnType { CHANGEMUSIC = 0, LEFT = 1, RIGHT = 2 };

class CarRadioScript : public Component {
public:
    bool useImageSwitching = false;
    bool useTextSwitching = false;
    Ref<Text> songText;
    Ref<Image> songImage;
    std::vector<std::string> songSprites;  // one picture per song; entries may be empty
    std::vector<std::string> songNames;    // one title per song; entries may be empty
    int totalSongs = 0;                    // run-time: the playlist's length
    int currentAudioClipIndex = 0;         // run-time
    Ref<GameObject> musicUIParent;
    std::vector<std::shared_ptr<AudioClip>> clipsToPlay;
    Ref<Button> changeMusicButton, leftMusicButton, rightMusicButton;

    void ButtonClicked(CarRadioBtnType btnType);
    void ChangeMusic();
    void EnableRadio(bool enable);
    void StopCarMusic();

    static void Publish(Publisher<CarRadioScript>& p);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSong();  // the current song's title and picture, where given
    void Step(int by);
};
