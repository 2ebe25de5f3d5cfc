#pragma once

#include "platform/core/component.h"

namespace platform {

// Marks a piece of cloth (a flag, a banner) that the cloth simulation moves.
// Only its presence is kept: the objects that own one let it go before they
// are destroyed so that a banner does not vanish mid-wave with its pole.
class Cloth final : public Component {};

}  // namespace platform
