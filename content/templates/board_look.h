#pragma once

namespace Keldrath_Game {
class Merger;
}

namespace content {

inline constexpr const char* kBoardCellsName = "BoardCells";

// The merge board's look: its cells (free and taken) on the floor and the
// marker under a held archer, in the palette's colours. `floorInCells` is
// where the archers stand (the podium's top) in the board's cell space.
void DressMergeBoard(Keldrath_Game::Merger& board, float floorInCells);

}  // namespace content
