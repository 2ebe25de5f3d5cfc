#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::UI::Skins {

// Marks the skins window's building part in the scene; it holds no state.
class SkinsBuildManager final : public platform::Component {};

}  // namespace Keldrath_Game::UI::Skins
