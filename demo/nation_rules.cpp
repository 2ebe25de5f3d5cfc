/*
 * Walks the nations window one look at a time: a call to Step reads the screen, makes at most one
 * press and moves the stage on. The stage and a look counter carry the visit between calls. A
 * press zeroes that counter, which serves both as the time limit for a control that does not come
 * and as the pause before reading what a press changed. A line of text grows on the way and goes
 * to onLine once the window has closed.
 */
#include "demo/nation_rules.h"

namespace demo {

namespace {

// What the window's title reads; empty while it does not show.
std::string Title(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (e.name == "NationName" && e.parent == "NationHeader" && screen.Shows(e)) return e.text;
    return {};
}

// Frames a person waits for a page or a window to show before giving up.
constexpr int kPatience = 120;
// Frames a step is given to draw before the next press.
constexpr int kStepSettles = 20;

}  // namespace

bool NationRules::Step(const Screen& screen, bool lobbyShows, bool levelControls, const TapFn& tap) {
    // A level rearms a visit that ended early, so the next lobby tries again. Any other stage is
    // kept as it is, Done included.
    if (levelControls) {
        if (stage_ == Stage::TriedThisLobby) stage_ = Stage::NotYet;
        return false;
    }
    const auto press = [&](const ScreenElement& e, const char* rule) {
        tap(e.center(), rule);
        waits_ = 0;
        return true;
    };
    // Waits for the screen to answer; gives up on this lobby (closing the window when it shows).
    const auto wait = [&] {
        // Counted from the last press: looks 1 to 120 wait, look 121 gives up.
        if (++waits_ <= kPatience) return true;
        waits_ = 0;
        if (const ScreenElement* close = screen.TopControl(kClose, true)) {
            stage_ = Stage::Closing;
            return press(*close, "nations close");
        }
        stage_ = Stage::TriedThisLobby;
        return false;
    };
    // False for the first 20 looks after a press and true from the 21st, so texts are read after
    // the press has been drawn.
    const auto settled = [&] { return ++waits_ > kStepSettles; };
    switch (stage_) {
        case Stage::NotYet:
            if (!lobbyShows) return false;
            if (const ScreenElement* magic = screen.TopControl(kMagicTab, true)) {
                stage_ = Stage::Magic;
                stepped_ = false;
                return press(*magic, "nations tab");
            }
            return false;
        case Stage::Magic:
            if (const ScreenElement* page = screen.TopControl(kNationsTab, true)) {
                stage_ = Stage::Page;
                return press(*page, "nations page");
            }
            return wait();
        case Stage::Page:
            if (const ScreenElement* nation = screen.TopControl(kNationButton, true)) {
                stage_ = Stage::Window;
                return press(*nation, "nations open");
            }
            return wait();
        case Stage::Window: {
            const std::string title = Title(screen);
            const ScreenElement* next = screen.TopControl(kNextLevel, true);
            // Both are needed before going on: the title starts the line, and the button is what
            // gets pressed.
            if (title.empty() || !next) return wait();
            line_ = "nations: " + title;
            stage_ = Stage::Level;
            return press(*next, "nations next level");
        }
        case Stage::Level: {
            if (!settled()) return true;
            if (const ScreenElement* level = screen.FindNamed("LevelValue")) line_ += ", level " + level->text;
            if (const ScreenElement* nextNation = screen.TopControl(kNextNation, true)) {
                // Kept before leaving this nation, to be compared once the way back was pressed.
                shownName_ = Title(screen);
                stage_ = Stage::Next;
                return press(*nextNation, "nations next nation");
            }
            stage_ = Stage::Closing;
            if (const ScreenElement* close = screen.TopControl(kClose, true)) return press(*close, "nations close");
            return true;
        }
        case Stage::Next: {
            if (!settled()) return true;
            const std::string now = Title(screen);
            line_ += ", next " + (now.empty() ? std::string("(no name)") : now);
            if (const ScreenElement* prev = screen.TopControl(kPrevNation, true)) {
                stage_ = Stage::Back;
                return press(*prev, "nations previous nation");
            }
            return wait();
        }
        case Stage::Back: {
            if (!settled()) return true;
            const std::string now = Title(screen);
            line_ += ", back " + now;
            // Only a return to the same title counts: Highlands, Fjords, Highlands sets it, while
            // staying on Fjords does not.
            stepped_ = now == shownName_;
            stage_ = Stage::Closing;
            if (const ScreenElement* close = screen.TopControl(kClose, true)) return press(*close, "nations close");
            return true;
        }
        case Stage::Closing:
            // The window goes and the page comes back.
            if (screen.TopControl(kClose, true)) return wait();
            // The first visit and the one that went round the nations are told.
            if (onLine && !line_.empty() && (!told_ || stepped_)) onLine(line_);
            told_ = true;
            line_.clear();
            // Without the round trip the visit is tried again after the next level; with it, never
            // again.
            stage_ = stepped_ ? Stage::Done : Stage::TriedThisLobby;
            return false;
        case Stage::TriedThisLobby:
        case Stage::Done: return false;
    }
    return false;
}

}  // namespace demo
