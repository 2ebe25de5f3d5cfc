/*
 * Stamps the mode's start with the world clock and keeps its type word.
 */
#include "bonus/frame/bonus_level_manager_base.h"

#include "platform/core/world.h"

namespace BonusLevel {

void BonusLevelManagerBase::OnLevelStart(const std::string& type) {
    bonusLevelType = type;
    _startTime = world().time().time;
}

}  // namespace BonusLevel
