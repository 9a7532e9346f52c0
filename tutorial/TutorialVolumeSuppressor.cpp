/*
 * Sets the listener's volume to zero once, at start, and does not restore it.
 */
#include "tutorial/TutorialVolumeSuppressor.h"

#include "platform/audio/AudioSource.h"

void TutorialVolumeSuppressor::Start() { AudioListener::SetVolume(0); }
