/*
 * Compares its tiles with the board every frame instead of listening for changes. tiles_ is a pool
 * that only grows, and tile i stands for cell i of Merger::Cells().
 */
#include "battle/merge/board_cells.h"

#include <memory>
#include <string>

#include "battle/merge/merger.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Keldrath_Game {

void BoardCells::LateUpdate() {
    Merger* b = board.get();
    platform::Transform* grid = b ? b->GetPersons() : nullptr;
    if (!grid || !b->enabled() || !b->gameObject().activeInHierarchy()) {
        ShowTiles(false);
        return;
    }
    const auto& cells = b->Cells();
    // Made once for the largest stage seen; a smaller one hides the rest.
    while (tiles_.size() < cells.size()) {
        platform::GameObject& tile = world().CreateObject("Cell " + std::to_string(tiles_.size() + 1), grid);
        auto* renderer = tile.AddComponent<platform::MeshRenderer>();
        renderer->localBounds = platform::Bounds({}, tileSize);
        // Each tile gets its own material, because the colour is set on the material: a common one
        // would paint all tiles alike.
        renderer->SetSharedMaterial(std::make_shared<platform::Material>("Unlit", "BoardCell"));
        tiles_.emplace_back(renderer);
    }
    // Set directly, since ShowTiles(true) would also switch on the surplus tiles of a smaller
    // stage.
    shown_ = true;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        platform::Renderer* tile = tiles_[i].get();
        if (!tile) continue;
        const bool used = i < cells.size();
        if (tile->gameObject().activeSelf() != used) tile->gameObject().SetActive(used);
        if (!used) continue;
        const platform::Vector3 at{static_cast<float>(cells[i].x), tileHeight, static_cast<float>(cells[i].y)};
        if (tile->transform().localPosition() != at) tile->transform().SetLocalPosition(at);
        const platform::Color colour = b->IsFree(cells[i]) ? freeColor : takenColor;
        if (auto material = tile->sharedMaterial(); material && material->color() != colour) material->SetColor(colour);
    }
}

void BoardCells::OnDisable() { ShowTiles(false); }

void BoardCells::ShowTiles(bool shown) {
    // Keeps a hidden board from walking the whole pool every frame.
    if (shown_ == shown) return;
    shown_ = shown;
    for (const auto& tile : tiles_)
        if (tile) tile->gameObject().SetActive(shown);
}

// Finds the tile by its local position, so cell (2, 3) is the tile at x 2, z 3. Inactive tiles are
// skipped because they keep the position of an earlier stage.
const platform::Renderer* BoardCells::TileAt(int x, int z) const {
    for (const auto& tile : tiles_) {
        const platform::Renderer* r = tile.get();
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        const platform::Vector3 p = r->transform().localPosition();
        if (static_cast<int>(p.x) == x && static_cast<int>(p.z) == z) return r;
    }
    return nullptr;
}

}  // namespace Keldrath_Game
