#pragma once

#include "platform/core/component.h"

namespace Lobby {

// Marks the lobby world's figures a tap opens a window from: the income
// chest's window and the glory road's.
class Lobby_WorldChest : public platform::Component {};
class Lobby_WorldObelisk : public platform::Component {};

}  // namespace Lobby
