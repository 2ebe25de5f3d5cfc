#pragma once

#include "platform/core/component.h"

namespace Arena {

class ArenaGameManager;

// A part of the match scene set up last, once the fighters, the opponent and
// every service of the match exist. The manager calls them in its list's order.
class ArenaAfterInit : public platform::Component {
public:
    virtual void Init(ArenaGameManager& /*manager*/) {}
};

}  // namespace Arena
