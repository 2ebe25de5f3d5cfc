#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.h"

namespace content {

// The duel's layer rules last as long as its scene. The layer matrix belongs to the world, not to a
// scene, and the duel makes the rested-arrow layer meet nothing: left in place, the levels after a
// match would lose every contact on that layer (the crowd bonus's collecting among them). Keeps the
// matrix as it was before the duel's rules and puts it back when the scene goes.
class ArenaLayers : public platform::Component {
public:
    // Reads the matrix as it stands, then sets the duel's rules.
    void Apply();
    void OnDestroy() override;

private:
    std::array<std::uint32_t, 32> kept_{};  // bit j of row i: layers i and j meet
    bool keeping_ = false;
};

}  // namespace content
