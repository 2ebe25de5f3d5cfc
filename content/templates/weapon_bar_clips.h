#pragma once

namespace Keldrath_Game::UI {
class UIWeaponEnabler;
}

namespace content {

// The clips of the weapon unlock bar and of its window's card: the bar
// popping in or clearing away, and the card's flourish once the bar is full,
// which lights the rays behind the window.
void AuthorWeaponBarClips(Keldrath_Game::UI::UIWeaponEnabler& bar);

}  // namespace content
