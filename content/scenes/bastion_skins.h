#pragma once

namespace platform {
class Scene;
}
namespace Keldrath_Game::Gameplay {
class Player_Bastion;
}
class Initer;

namespace content {

// The skin asset names in id order. The saves hold the ids, so the list only
// ever grows at its end.
inline constexpr const char* kBastionSkinAssets[] = {
    "skins/Skin_Stone", "skins/Skin_Wood", "skins/Skin_Archer", "skins/Skin_Ice", "skins/Skin_Gold",
};
// The archers tower: the prize of the reset reward.
inline constexpr const char* kArchersTowerSkin = "skins/Skin_Archer";

// The bastion skins on the player's bastion, started after the merge board
// so the podiums go onto its stages; and the viewer that draws a skin won in
// the key-chest room.
void AddBastionSkins(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player, Initer& initer);

}  // namespace content
