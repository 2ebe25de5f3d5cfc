/*
 * Draws a random outcome, tracks how long the current streak is, and reports the opposite once the
 * streak grows past the clamp.
 */
#include "framework/ui_shared/controlled_random.h"

#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(ControlledRandom) { ControlledRandom::randoms.clear(); }

void ControlledRandom::Init(float chance, const std::string& scriptName) {
    // Continues the stored streak; a new name starts from the component's own counts.
    if (auto it = randoms.find(scriptName); it != randoms.end()) {
        activeCount = it->second[0];
        notActiveCount = it->second[1];
    }
    const bool outcome = chance >= world().random().Range(0.0f, 1.0f);
    if (outcome) {
        ++activeCount;
        notActiveCount = 0;
    } else {
        ++notActiveCount;
        activeCount = 0;
    }
    // With a clamp of 3, a fourth drawn success in a row makes the count 4 and is reported as
    // false.
    if (activeCount > randomClamp) {
        OnActive(false);
        activeCount = 0;
    } else if (notActiveCount > randomClamp) {
        OnActive(true);
        notActiveCount = 0;
    } else {
        OnActive(outcome);
    }
    randoms[scriptName] = {activeCount, notActiveCount};
}

}  // namespace Keldrath_Game::UI
