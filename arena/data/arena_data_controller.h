#pragma once

#include "platform/core/component.h"

namespace Arena {

// Owner of the saved arena record; the level's screen manager hands it to the
// arena screens.
class Arena_DataController : public platform::Component {};

}  // namespace Arena
