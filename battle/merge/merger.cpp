#include "battle/merge/merger.h"

#include "platform/core/static_reset.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(Merger) { Merger::Instance = nullptr; }

void Merger::Awake() { Instance = this; }

}  // namespace Keldrath_Game
