#pragma once

#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"

namespace Reinforce::Legacy {

// The sound of a reinforcement's arrival, played at its first frame.
class ReinforceSound : public platform::Component {
public:
    audioManager::FxType sound = audioManager::FxType::cavaleryAppear;

    void Start() override;
};

}  // namespace Reinforce::Legacy
