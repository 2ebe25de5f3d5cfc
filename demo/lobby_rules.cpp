/*
 * Picks at most one tap per look at the lobby, trying the arena page first, then a due arena
 * match, the single weapons visit, and last Play or the battle tab. The weapons stage lasts as
 * long as the object, while the arena try is renewed when level controls show.
 */
#include "demo/lobby_rules.h"

namespace demo {

namespace {

// Searches from the back, so of several controls with one name the last listed wins.
const ScreenElement* Visible(const Screen& screen, std::string_view name) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->interactable && it->name == name && screen.Shows(*it)) return &*it;
    return nullptr;
}

// Judged by the centre; a mark collapsed to 1 by 1 or less does not count.
bool Inside(const ScreenElement& outer, const ScreenElement& inner) {
    return outer.Contains(inner.center()) && inner.rect.width > 1 && inner.rect.height > 1;
}

// An opened weapon card that is not the equipped one: no lock over it and
// no check mark on it.
const ScreenElement* UnequippedWeapon(const Screen& screen) {
    for (const auto& card : screen.elements) {
        if (!card.interactable || !ContainsWord(card.name, "card") || !screen.Shows(card)) continue;
        bool closed = false;
        for (const auto& e : screen.elements)
            if ((e.name == "Lock" || e.name == "Check" || e.name == "ComingSoon") && Inside(card, e)) closed = true;
        if (!closed) return &card;
    }
    return nullptr;
}

}  // namespace

bool LobbyRules::Step(const Screen& screen, bool levelControls, bool arenaDue, const TapFn& tap) {
    // Told before the early return below, so the arena page also hears of a level starting.
    if (!ArenaPageRules::Shows(screen)) arenaPage_.Left(levelControls);
    if (levelControls) {
        arenaTried_ = false;  // a lobby's try ends with it
        return false;
    }
    if (arenaPage_.Step(screen, arenaDue, tap)) {
        arenaTried_ = false;
        return true;
    }
    if (arenaDue) {
        if (const ScreenElement* fight = Visible(screen, "OpenArena")) {
            arenaTried_ = false;
            tap(fight->center(), "lobby arena match");
            return true;
        }
        if (!arenaTried_ && Visible(screen, "PlayButton"))
            if (const ScreenElement* tab = Visible(screen, "ArenaTab")) {
                // Set before the tap: if Play still shows at the next look, the tab is skipped and
                // the rules go on to Play.
                arenaTried_ = true;
                tap(tab->center(), "lobby arena");
                return true;
            }
    }
    const ScreenElement* play = Visible(screen, "PlayButton");
    const ScreenElement* battle = Visible(screen, "BattleTab");
    if (!play && !battle) return false;
    const auto press = [&](const ScreenElement& e, const char* rule) {
        tap(e.center(), rule);
        return true;
    };
    // Each stage moves on before its press, so no press repeats. When a control is missing the
    // visit ends for good and this same look falls through to Play or the battle tab. A full visit
    // taps magic, weapons, a card, battle, then Play, one per look.
    switch (weapons_) {
        case Weapons::NotYet:
            if (play) {
                if (const ScreenElement* magic = Visible(screen, "MagicTab")) {
                    weapons_ = Weapons::MagicOpened;
                    return press(*magic, "lobby magic");
                }
                weapons_ = Weapons::Done;
            }
            break;
        case Weapons::MagicOpened:
            if (const ScreenElement* tab = Visible(screen, "WeaponsTab")) {
                weapons_ = Weapons::WeaponsOpened;
                return press(*tab, "lobby weapons");
            }
            weapons_ = Weapons::Done;
            break;
        case Weapons::WeaponsOpened:
            weapons_ = Weapons::Done;
            if (const ScreenElement* card = UnequippedWeapon(screen)) return press(*card, "lobby equip");
            break;
        case Weapons::Done: break;
    }
    if (play) return press(*play, "lobby play");
    // Another tab's page: back to the battle tab.
    return press(*battle, "lobby battle");
}

}  // namespace demo
