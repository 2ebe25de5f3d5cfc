/*
 * Plays the arena page from screen snapshots, planning at most one tap per look. Step works
 * through a fixed order: leave a page already finished with, follow the lesson's hand, handle the
 * equipment screen or a league change, wait for the board to settle, note its line, claim, visit
 * the equipment, then go to the match or the battle tab. Finish closes a visit and readies its
 * line for TakeLine, while Left tells a real departure from a claim's reveal covering the page.
 * The timers all run on the snapshots' own time.
 */
#include "demo/arena_page_rules.h"

#include <cmath>
#include <string>

namespace demo {

namespace {

// Searches from the back, so of several shown elements with one name the last listed wins.
const ScreenElement* Shown(const Screen& screen, std::string_view name, bool interactable) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->name == name && screen.Shows(*it) && (!interactable || it->interactable)) return &*it;
    return nullptr;
}

// Does not check that the element is shown; the caller gets `parent` from an element that is.
const ScreenElement* Child(const Screen& screen, std::string_view name, std::string_view parent) {
    for (const auto& e : screen.elements)
        if (e.name == name && e.parent == parent) return &e;
    return nullptr;
}

}  // namespace

bool ArenaPageRules::Shows(const Screen& screen) {
    return Shown(screen, "ArenaLeaderboard", false) || Shown(screen, "ArenaNextLegue", false) ||
           Shown(screen, "ArenaBuilder", false);
}

bool ArenaPageRules::Hand(const Screen& screen, const TapFn& tap) {
    const ScreenElement* hand = Shown(screen, "EquipHint", false);
    if (!hand) {
        handTapped_ = false;
        return false;
    }
    // Keeps pushing the settling time on, so the board gets its full wait after the hand has gone.
    quietSince_ = screen.time;
    const platform::Vector2 at = hand->center();
    // Compared with the last noted place, not the last look, so a slow drift adds up: from 100, a
    // hand at 101 is still, and at 102 it has moved.
    const bool still = std::abs(at.x - handAt_.x) < 2 && std::abs(at.y - handAt_.y) < 2;
    if (!still) {
        // On its way: tapped once it rests.
        handAt_ = at;
        handSince_ = screen.time;
        handTapped_ = false;
        return true;
    }
    if (screen.time - handSince_ < 0.2f) return true;
    // A hand that comes to rest at 10.0 is tapped from 10.2 on; if it still rests there, the next
    // tap comes more than 1.5 seconds after that one.
    if (!handTapped_ || screen.time - handSince_ > kHandRetry) {
        tap(at, "arena equipment lesson");
        handTapped_ = true;
        handSince_ = screen.time;
    }
    return true;
}

// Spread over several looks: open the helmets' picker, count and perhaps take an item once it
// shows, then go back. pickerSeen_ keeps the first two steps to once a visit.
void ArenaPageRules::Builder(const Screen& screen, const TapFn& tap) {
    if (!Shown(screen, "Picker", false)) {
        if (const ScreenElement* helmets = Shown(screen, "HolderHelmet", true); helmets && !pickerSeen_) {
            tap(helmets->center(), "arena helmets");
            return;
        }
    } else if (!pickerSeen_) {
        pickerSeen_ = true;
        int owned = 0;
        // Counts cells that are shown and take taps, so with three such cells the line gains ",
        // helmets 3".
        for (int i = 1; i <= 10; ++i)
            if (Shown(screen, "PickerCell" + std::to_string(i), true)) ++owned;
        line_ += ", helmets " + std::to_string(owned);
        if (Shown(screen, "GetItemTicket", false))
            if (const ScreenElement* get = Shown(screen, "GetItem", true)) {
                tap(get->center(), "arena get item");
                line_ += ", item got";
                return;
            }
    }
    if (const ScreenElement* back = Shown(screen, "BuilderBack", true)) tap(back->center(), "arena builder back");
}

bool ArenaPageRules::Step(const Screen& screen, bool matchDue, const TapFn& tap) {
    if (!Shows(screen)) return false;
    // Not looked at for a while (a match was played, and the game may come
    // back straight onto the page): a new visit.
    if (lastSeen_ >= 0 && screen.time - lastSeen_ > kGap) Left();
    lastSeen_ = screen.time;
    if (coveredByClaim_) {
        // Back from a claim's reveal: the board is left to settle again.
        coveredByClaim_ = false;
        // Cleared so that the next departure ends the visit, unless something more is claimed
        // first.
        claimed_ = false;
        quietSince_ = screen.time;
    }
    // Still reports the look as taken, so the caller does not treat the page as unhandled; Left
    // clears the flag.
    if (leaving_) return true;  // the page is on its way out
    if (Hand(screen, tap)) return true;
    if (Shown(screen, "ArenaBuilder", false)) {
        // Also when the lesson's hand led here before the board settled.
        quietSince_ = screen.time;
        // Set here too, so a visit led in by the hand does not open the screen again through the
        // equip button.
        builderSeen_ = true;
        Builder(screen, tap);
        return true;
    }
    if (Shown(screen, "ArenaNextLegue", false)) {
        if (const ScreenElement* next = Shown(screen, "NextLegueTap", true)) tap(next->center(), "arena next league");
        return true;  // the change plays out before anything else
    }
    const ScreenElement* battle = Shown(screen, "BattleTab", false);
    if (!visiting_) {
        visiting_ = true;
        quietSince_ = screen.time;
    }
    // The board moves the player's row: the tab bar takes taps again at its end.
    if (battle && !battle->interactable) {
        // Restarted on each blocked look: if the bar was last blocked at 5.0, the board is read
        // from 6.0.
        quietSince_ = screen.time;
        return true;
    }
    if (screen.time - quietSince_ < kSettles) return true;
    // Read once a visit and before the claims, which append to this line.
    if (!lineTaken_) {
        lineTaken_ = true;
        const ScreenElement* league = Shown(screen, "LegueName", false);
        line_ = "arena page: " + (league ? league->text : std::string("no league"));
        // The badge's parent names the player's own row, which picks their rating and place out
        // from the other rows'.
        if (const ScreenElement* you = Shown(screen, "YouBadge", false)) {
            if (const ScreenElement* rating = Child(screen, "Rating", you->parent)) line_ += ", rating " + rating->text;
            if (const ScreenElement* place = Child(screen, "Place", you->parent); place && !place->text.empty())
                line_ += ", place " + place->text;
        }
        if (const ScreenElement* streak = Shown(screen, "StreakLabel", false)) {
            std::string text = streak->text;
            // Keeps what follows the last space or line break: a label ending in " 3/10" gives
            // "3/10", and one without either is taken whole.
            const auto cut = text.find_last_of(" \n");
            line_ += ", streak " + (cut == std::string::npos ? text : text.substr(cut + 1));
        }
    }
    for (const char* claim : {"StreakClaim1", "StreakClaim2", "StreakClaim3"})
        if (const ScreenElement* button = Shown(screen, claim, true)) {
            tap(button->center(), "arena streak reward");
            line_ += ", streak reward";
            claimed_ = true;
            // One claim per look; the next waits until the board has settled again.
            quietSince_ = screen.time;
            return true;
        }
    if (const ScreenElement* chest = Shown(screen, "LegueChestClaim", true)) {
        tap(chest->center(), "arena league chest");
        line_ += ", league chest";
        claimed_ = true;
        quietSince_ = screen.time;
        return true;
    }
    if (!builderSeen_)
        if (const ScreenElement* equip = Shown(screen, "ArenaEquip", true)) {
            builderSeen_ = true;
            tap(equip->center(), "arena equipment");
            quietSince_ = screen.time;
            return true;
        }
    // When a match is due but its button takes no taps, the battle tab below is used instead.
    if (matchDue)
        if (const ScreenElement* fight = Shown(screen, "OpenArena", true)) {
            tap(fight->center(), "arena match");
            Finish();
            return true;
        }
    if (battle) {
        tap(battle->center(), "arena back to battle");
        Finish();
        return true;
    }
    return false;
}

void ArenaPageRules::Finish() {
    // A visit that ended before the board settled has no line, and a line not yet taken then stays
    // in place.
    if (lineTaken_) ready_ = line_;
    line_.clear();
    lineTaken_ = false;
    visiting_ = false;
    builderSeen_ = false;
    pickerSeen_ = false;
    claimed_ = false;
    coveredByClaim_ = false;
    leaving_ = true;
}

void ArenaPageRules::Left(bool ended) {
    // The visit's state is kept through a reveal, however often this is called, until the page
    // returns or `ended` is set.
    if (claimed_ && !leaving_ && !ended) {
        coveredByClaim_ = true;
        return;
    }
    if (!leaving_) Finish();
    // Comes after Finish, which sets the flag: the page has already gone, so the next look must
    // start a new visit.
    leaving_ = false;
}

std::string ArenaPageRules::TakeLine() {
    std::string out;
    // The swap empties ready_, so each line is handed out once.
    out.swap(ready_);
    return out;
}

}  // namespace demo
