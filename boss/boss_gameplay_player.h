#pragma once

#include "platform/core/component.h"

// The boss mode's tower archer. The root asset lists their templates by
// nation and touches no field of them.
class BossGameplay_Player : public platform::Component {};
