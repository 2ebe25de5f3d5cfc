#pragma once

#include <string_view>

#include "battle/heroes/magus_preview.h"
#include "framework/audio/audio_loop_container.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}

// The hammer hero's preview: its sounds while shown and a camera shake on
// the hammer's strike.
class ThorusPreview : public platform::Component {
public:
    platform::Ref<platform::Transform> camera;
    AudioLoopContainer loopContainer;
    audioManager::FXOneShotData audio;

    void Shake();

    void Awake() override;
    void OnDestroy() override;
    // The preview clip's event.
    bool HandleMessage(std::string_view name) override;
};
