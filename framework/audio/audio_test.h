#pragma once

#include "platform/core/component.h"

// Keyboard bench for the sound service: M toggles the music, Up and Down move
// the music level, Space holds the bow-draw sound, letters play effects.
class audioTest : public platform::Component {
  public:
    bool playMusic = false;
    float muzVolume = 0;
    bool loadBow = false;

    void Update() override;
};
