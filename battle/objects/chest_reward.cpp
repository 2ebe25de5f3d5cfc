/*
 * Fires the animator's opening trigger; without an animator nothing happens.
 */
#include "battle/objects/chest_reward.h"

#include "platform/animation/animator.h"

void ChestReward::OpenChest() {
    if (platform::Animator* a = _chestAnimator.get()) a->SetTrigger(Open);
}
