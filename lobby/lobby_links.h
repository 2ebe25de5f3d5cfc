#pragma once

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Text;
}  // namespace platform
namespace Arena {
class ArenaItemObject;
}
namespace Heroes {
class HeroData;
}

namespace Lobby {

class Lobby_UIManager;

// What the lobby asks of the subsystems built after it: the shop, the arena,
// the boss fight and the world map fill these in their Install...Links().
// An empty slot means that part of the game is absent: the lobby shows a
// titled empty page for its tab, or skips the call.
struct LobbyLinks {
    // The shop (shop).
    // Sets up the hub's VIP chest, special-offer and hero-offer buttons
    // (their holders are the hub's vipChestButton, specialOfferButton and
    // heroOfferButton objects).
    std::function<void(Lobby_UIManager&)> initOfferButtons;
    // Refreshes the VIP chest button after a VIP purchase.
    std::function<void(Lobby_UIManager&)> updateVipChestButton;
    // Re-initialises the offer buttons after an offer closed or a reward
    // was taken (the battle pass and the glory road call it).
    std::function<void()> launchOfferClosed;
    // Starts the store purchase of the product; `done(purchased)` runs when
    // it ends, after the product's grant. Nothing happens while the store
    // is not ready.
    std::function<void(const std::string& productId, std::function<void(bool purchased)> done)> purchase;
    // Writes the product's local price into the label once the store is ready.
    std::function<void(platform::Text& label, const std::string& productId)> localPrice;
    // Opens the hero's buy offer (sale price when `sale`).
    std::function<void(Heroes::HeroData& hero, bool sale, const std::string& productId,
                       std::function<void()> onPurchase, std::function<void()> onClose)>
        showHeroOffer;
    // Builds the shop's window into the shop tab's page at the lobby's
    // creation, and shows or hides it with the tab.
    std::function<void(platform::GameObject& page)> buildShopPage;
    std::function<void(bool shown)> shopPageShown;

    // The arena (arena).
    // A press on the arena tab while the arena view is loaded: true when it
    // started an arena match instead of switching tabs (no match played yet).
    std::function<bool()> arenaTabPressed;
    // Opens the item with the not-viewed mark and saves the arena record;
    // false when nothing was granted (no arena view).
    std::function<bool(const Arena::ArenaItemObject& item)> grantArenaItem;
    // The arena tab's badge at the bar's start: items not viewed yet.
    std::function<bool()> arenaWarning;

    // The boss fight (boss).
    // True while the boss fight's scene is loaded.
    std::function<bool()> bossFightPresent;
    // The boss fight's player bastion (it carries the skins manager there),
    // null without a boss fight.
    std::function<platform::GameObject*()> bossBastion;

    // The world map (world map): the map tab shows and hides the map's
    // input, screens and camera.
    std::function<void()> showMap;
    std::function<void()> hideMap;

    // Filled at start-up; emptied with every new world.
    [[nodiscard]] static LobbyLinks& Get();
};

// Fills the level flow's registrations that the lobby answers: the lobby
// scene and its tab bar for the level's screens, the timed chest and the
// battle pass of the payment, the quests and skins that hear the payment,
// the fader's longer wait over built bricks; the fight's picked hero and
// kills, the merge board's tab bar, heroes, skins and quests, the level
// counters' shop and bricks. Called by whoever boots the world.
void InstallLobbyLinks();

}  // namespace Lobby
