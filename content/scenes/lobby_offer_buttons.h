#pragma once

namespace platform {
class RectTransform;
}
namespace Lobby {
class Lobby_UIManager;
}

namespace content {

// The main screen's offer buttons: the special pack, a hero to buy and the
// VIP chest, each on a holder of the hub's (hidden with the other buttons
// during a reveal); the shop decides when each shows.
void AddLobbyOfferButtons(platform::RectTransform& mainScreen, Lobby::Lobby_UIManager& hub);

}  // namespace content
