#pragma once

#include <gtest/gtest.h>

#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace sound_testing {

// How often the world has played any clip of the sound of this kind so far; tests compare it before and after.
inline int Heard(platform::World& world, audioManager::FxType type) {
    const audioManager* service = audioManager::Instance.get();
    const auto* container = service && service->settings() ? service->settings()->GetSoundContainerByType(type) : nullptr;
    EXPECT_NE(container, nullptr);
    if (!container) return 0;
    int n = 0;
    for (const auto& record : world.Module<platform::AudioSystem>().playLog())
        for (const auto& unit : container->myAudioUnits)
            if (unit.myClip && record.clip == unit.myClip->name()) ++n;
    return n;
}

}  // namespace sound_testing
