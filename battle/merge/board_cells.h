#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {
class Renderer;
}

namespace Keldrath_Game {

class Merger;

// The merge board's cells as a person sees them: one flat tile under every
// cell of the current stage, coloured free or taken, shown while the board
// takes drags (the merge phase) and hidden once the fight has it. The tiles
// stand in the board's cell space, so a stage change or a skin's layout moves
// them with the archers.
class BoardCells : public platform::Component {
public:
    // Authored.
    platform::Ref<Merger> board;
    platform::Color freeColor{1, 1, 1, 1};
    platform::Color takenColor{0.5f, 0.5f, 0.5f, 1};
    // A tile's size and height in cell space (one cell is 1 × 1).
    platform::Vector3 tileSize{0.9f, 0.02f, 0.9f};
    float tileHeight = 0;

    void LateUpdate() override;
    void OnDisable() override;

    // The tile drawn under a cell, or none while the cell is not shown.
    [[nodiscard]] const platform::Renderer* TileAt(int x, int z) const;

private:
    void ShowTiles(bool shown);

    std::vector<platform::Ref<platform::Renderer>> tiles_;
    bool shown_ = false;
};

}  // namespace Keldrath_Game
