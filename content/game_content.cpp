#include "content/game_content.h"

#include "platform/core/world.h"

namespace content {

void RegisterGameContent(platform::World& /*world*/) {}

}  // namespace content
