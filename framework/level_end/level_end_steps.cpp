/*
 * Keeps the level-end steps in one static vector sorted by order value, so walking it front to
 * back gives the chain.
 */
#include "framework/level_end/level_end_steps.h"

#include <algorithm>

#include "platform/core/static_reset.h"

namespace Template::Managers {

KELDRATH_STATIC_RESET(LevelEndSteps) {
    LevelEndSteps::Clear();
}

void LevelEndSteps::Register(LevelEndStep step) {
    Remove(step.order);
    // With 100, 200 and 400 present, 300 goes in before 400; without a larger order it goes last.
    const auto at = std::find_if(steps_.begin(), steps_.end(),
                                 [&](const LevelEndStep& s) { return s.order > step.order; });
    steps_.insert(at, std::move(step));
}

void LevelEndSteps::Remove(LevelEndStep::Order order) {
    std::erase_if(steps_, [&](const LevelEndStep& s) { return s.order == order; });
}

// The pointer holds only until the vector next changes.
const LevelEndStep* LevelEndSteps::Find(LevelEndStep::Order order) {
    for (const LevelEndStep& s : steps_)
        if (s.order == order) return &s;
    return nullptr;
}

}  // namespace Template::Managers
