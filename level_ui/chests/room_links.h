#pragma once

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI::Chests {

// What the key-chest room asks of the subsystems above: the bastion skins
// (their owner fills these at start-up; empty slots mean no skin to win) and
// the bonus mini-game that reuses the room.
struct RoomLinks {
    // A skin the player does not own yet, -1 when none is left.
    std::function<int()> notUsedSkinID;
    // The archers tower, the prize after a save reset; -1 when unknown.
    std::function<int()> archersTowerID;
    // Owns the skin (and writes the save when `save`).
    std::function<void(int id, bool save)> addSkin;
    // Puts the skin on the bastion.
    std::function<void(int id)> setSkin;
    // The skin's asset name ("Skin_Archer" has its own sound).
    std::function<std::string(int id)> skinName;
    // Places the skin's prize tower under `spawn`, or returns null.
    std::function<platform::GameObject*(int id, platform::Transform& spawn)> spawnTower;
    // Draws the skin into the named texture, turning it, at every frame until
    // stopRenderSkin (nothing without a skin viewer).
    std::function<void(int id, const std::string& texture)> renderSkin;
    std::function<void()> stopRenderSkin;

    // The second bonus mini-game is running (its placement and its leaving differ).
    std::function<bool()> bonusLevel2;
    // There: the coins of a chest paying `mult` times, before truncation.
    std::function<double(float mult)> bonusChestCoins;

    // Filled at start-up; emptied with every new world.
    [[nodiscard]] static RoomLinks& Get();
};

}  // namespace Keldrath_Game::UI::Chests
