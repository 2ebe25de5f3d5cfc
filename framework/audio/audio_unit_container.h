#pragma once

#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_unit.h"

// The clips of one sound kind and its limit of simultaneous plays.
struct AudioUnitContainer {
    audioManager::FxType myFxType = audioManager::FxType::arrowHit;
    std::vector<AudioUnit> myAudioUnits;
    bool haveLimit = false;
    int maxLimit = 0;
};
