#pragma once

#include <vector>

#include "arena/match/arena_after_init.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
}

namespace Arena {

// The spectators on the stands: each sits or stands from the match's start
// and all of them cheer again at every hit on either fighter. Their
// controllers take "Sit" (bool), "StartTrigger", "PlayAnim" (triggers) and
// "Anim" (the cheer, 0 to 4).
class Arena4Cheers : public ArenaAfterInit {
public:
    static constexpr int kCheers = 5;

    std::vector<platform::Ref<platform::Animator>> animators;

    void Init(ArenaGameManager& manager) override;

private:
    void Cheer();

    platform::Ref<ArenaGameManager> manager_;
};

}  // namespace Arena
