#pragma once

#include <string_view>

#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Transform;
}

// The preview's sounds stop with it; the one-shot only when one was returned.
inline void StopPreviewSounds(const AudioLoopContainer& loop, const audioManager::FXOneShotData& oneShot) {
    loop.StopAudio();
    if (oneShot.playFxAudio) oneShot.Stop();
}

// The mage's preview in the hero viewer: its sounds while shown, and the
// orb growing and gliding to its end point.
class MagusPreview : public platform::Component {
public:
    platform::Ref<platform::Transform> orb;
    platform::Ref<platform::Transform> endPos;
    float orbSpeed = 1;
    float orbScaleDelay = 0;
    float orbScaleTime = 2;
    float orbScale = 0.5f;
    AudioLoopContainer loopContainer;
    audioManager::FXOneShotData audio;

    void MoveOrb();

    void Awake() override;
    void OnDestroy() override;
    // The preview clip's event.
    bool HandleMessage(std::string_view name) override;

private:
    platform::Routine Glide();
};
