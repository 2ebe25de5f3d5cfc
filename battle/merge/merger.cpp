#include "battle/merge/merger.h"

#include "battle/units/arrowman_data.h"
#include "platform/core/static_reset.h"
#include "platform/math/mathf.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(Merger) { Merger::Instance = nullptr; }

void Merger::Awake() { Instance = this; }

Merger::Cell Merger::GetUnitPos(platform::Transform& unit) {
    currentUnitPos = unit.localPosition();
    return GetRoundedPos();
}

Merger::Cell Merger::GetRoundedPos() const {
    return {platform::Mathf::RoundToInt(currentUnitPos.x), platform::Mathf::RoundToInt(currentUnitPos.z)};
}

void Merger::SetPos(Gameplay::ArrowmanData* pos) {
    if (pos) unitPoses.emplace_back(pos);
}

}  // namespace Keldrath_Game
