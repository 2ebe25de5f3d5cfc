#pragma once

#include "platform/core/component.h"

// The boss mode's tower archer. The root asset lists their templates by
// nation and touches no field of them; the tower fight comes with the boss mode.
class BossGameplay_Player : public platform::Component {};
