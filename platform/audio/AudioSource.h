// Plays clips on its object. Play starts `clip` from the beginning; PlayOneShot
// plays another clip over it, at the pitch the source has at that moment (a
// footstep set to a random pitch keeps it after the pitch is put back); Stop
// ends both. Play positions advance with
// unscaled time times the pitch, so a clip of length L plays for L / pitch
// seconds; pause menus (time scale 0) do not stop the music. The listener's
// pause holds every source still.
#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // the playback rate; 0 or less holds the sound still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0;  // kept for the scenes; the mix is not positional

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // Playing the clip or a one-shot (a paused source is not).
    bool isPlaying() const;
    // Seconds into the clip; setting it seeks (clamped to the clip).
    float time() const;
    void SetTime(float seconds);

    // Advances the play positions by seconds of real time (the audio module calls it).
    void Advance(double seconds, bool listenerPaused);
    // Adds this source's sound for `frames` output frames at `outRate` to an
    // interleaved buffer, times `gain`, from where the mix left off.
    void MixInto(float* out, int frames, int outChannels, int outRate, float gain);

    static void Publish(Publisher<AudioSource>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double position = 0;  // seconds into the clip by the play clock
        double mixed = 0;     // seconds into the clip the mixer has rendered
        bool main = false;  // the source's clip (it loops when the source does)
        float pitch = 0;    // a one-shot's pitch, taken when it starts; 0: the source's, live
                            // (a source at pitch 0 or less still holds every voice)
    };
    double PitchOf(const Voice& v) const { return v.pitch > 0 ? v.pitch : pitch; }
    Voice* MainVoice();
    const Voice* MainVoice() const;

    bool paused_ = false;
    bool delayedPlay_ = false;
    double delay_ = 0;  // seconds before a delayed play starts
    std::vector<Voice> voices_;
};

// The listener: the master volume and pause of every source. One may sit on
// the camera; the master settings are the world's, reached statically.
class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);

    static void Publish(Publisher<AudioListener>& p) {}
};
