#include "content/templates/board_look.h"

#include <memory>

#include "battle/merge/board_cells.h"
#include "battle/merge/merger.h"
#include "content/palette.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace content {

void DressMergeBoard(Keldrath_Game::Merger& board, float floorInCells) {
    board.cellSelectFits = Palette::dropTarget;
    board.cellSelectBlocked = Palette::dropBlocked;
    // The marker's transform stands at the board's own height (it moves it
    // there); its flat shape lies on the floor, over the cell's tile, a little
    // larger so the tile's edge does not hide it. Unseen until an archer is held.
    if (platform::Renderer* marker = board.cellSelect.get()) {
        marker->localBounds = platform::Bounds({0, floorInCells + 0.04f, 0}, {0.98f, 0.03f, 0.98f});
        auto lit = std::make_shared<platform::Material>("Lit", "CellSelect");
        lit->SetColor("_BaseColor", {0, 0, 0, 0});
        marker->SetSharedMaterial(lit);
    }
    platform::Transform* grid = board.GetPersons();
    if (!grid) return;
    platform::GameObject& holder = board.world().CreateObject(kBoardCellsName, grid);
    auto* cells = holder.AddComponent<Keldrath_Game::BoardCells>();
    cells->board = &board;
    cells->freeColor = Palette::cellFree;
    cells->takenColor = Palette::cellTaken;
    cells->tileSize = {0.86f, 0.02f, 0.86f};
    cells->tileHeight = floorInCells + 0.015f;
}

}  // namespace content
