/*
 * Passes the button's pointer presses and releases on to the linked SkinsBuild; while none is
 * linked, they are dropped.
 */
#include "lobby/skins/skins_build_button.h"

#include "lobby/skins/skins_build.h"

namespace Keldrath_Game::UI::Skins {

void SkinsBuildButton::OnPointerDown(platform::PointerEventData& eventData) {
    if (SkinsBuild* b = build.get()) b->BuildStart(eventData);
}

void SkinsBuildButton::OnPointerUp(platform::PointerEventData& eventData) {
    if (SkinsBuild* b = build.get()) b->BuildEnd(eventData);
}

}  // namespace Keldrath_Game::UI::Skins
