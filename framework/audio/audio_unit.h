#pragma once

#include "platform/audio/audio_clip.h"

// One clip of the sound table with the source volume (0..1) it plays at.
struct AudioUnit {
    platform::AudioClipPtr myClip;
    float clipDefaultVolume = 1;
    bool useRandomPitch = false;
};
