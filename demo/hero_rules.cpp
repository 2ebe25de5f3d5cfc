#include "demo/hero_rules.h"

namespace demo {

namespace {

// An owned hero's button: a hero not owned takes no tap.
const ScreenElement* OwnedHero(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (e.interactable && e.name.rfind(HeroRules::kHeroButton, 0) == 0 && screen.Shows(e) &&
            screen.ControlAt(e.center()) == &e)
            return &e;
    return nullptr;
}

// The hero's name as its button shows it.
std::string NameOn(const Screen& screen, const ScreenElement& button) {
    for (const auto& e : screen.elements)
        if (e.name == "HeroName" && button.Contains(e.center())) return e.text;
    return button.text;
}

// The heroes tab shows its badge.
bool Badged(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (e.name == "Badge" && e.parent == HeroRules::kMagicTab && screen.Shows(e)) return true;
    return false;
}

// Frames a person waits for a page or the viewer to show before giving up.
constexpr int kPatience = 120;

}  // namespace

bool HeroRules::Step(const Screen& screen, bool lobbyShows, bool levelControls, const TapFn& tap) {
    if (levelControls) {
        if (stage_ == Stage::TriedThisLobby) stage_ = Stage::NotYet;
        return false;
    }
    const auto press = [&](const ScreenElement& e, const char* rule) {
        tap(e.center(), rule);
        waits_ = 0;
        return true;
    };
    const auto wait = [&](Stage giveUpTo) {
        if (++waits_ > kPatience) {
            stage_ = giveUpTo;
            waits_ = 0;
            return false;
        }
        return true;
    };
    // The heroes tab's badge asks for another visit (a hero may go up a level).
    if (stage_ == Stage::Done && lobbyShows && Badged(screen)) stage_ = Stage::NotYet;
    switch (stage_) {
        case Stage::NotYet:
            if (!lobbyShows) return false;
            if (const ScreenElement* magic = screen.TopControl(kMagicTab)) {
                stage_ = Stage::Magic;
                return press(*magic, "heroes tab");
            }
            return false;
        case Stage::Magic:
            if (const ScreenElement* heroes = screen.TopControl(kHeroesTab)) {
                stage_ = Stage::Page;
                return press(*heroes, "heroes page");
            }
            return wait(Stage::TriedThisLobby);
        case Stage::Page:
            if (const ScreenElement* hero = OwnedHero(screen)) {
                stage_ = Stage::Viewer;
                chose_ = false;
                upgrades_ = 0;
                hero_ = NameOn(screen, *hero);
                if (onLine) onLine("heroes: viewed " + hero_);
                return press(*hero, "heroes open");
            }
            // Give the page a moment to draw; no owned hero ends this lobby's try.
            return wait(Stage::TriedThisLobby);
        case Stage::Viewer: {
            const ScreenElement* back = screen.TopControl(kBack);
            if (!back) return wait(Stage::TriedThisLobby);
            if (!chose_) {
                chose_ = true;
                if (const ScreenElement* choose = screen.TopControl(kChoose); choose && ContainsWord(choose->text, "Choose")) {
                    if (onLine) onLine("heroes: chose " + hero_);
                    return press(*choose, "heroes choose");
                }
            }
            if (upgrades_ < kMostUpgrades)
                if (const ScreenElement* upgrade = screen.TopControl(kUpgrade)) {
                    ++upgrades_;
                    if (onLine) onLine("heroes: upgraded " + hero_);
                    return press(*upgrade, "heroes upgrade");
                }
            stage_ = Stage::Leaving;
            return press(*back, "heroes back");
        }
        case Stage::Leaving:
            // The viewer fades out and the heroes page comes back.
            if (screen.TopControl(kBack) && wait(Stage::Done)) return true;
            stage_ = Stage::Done;
            return false;
        case Stage::TriedThisLobby:
        case Stage::Done: return false;
    }
    return false;
}

}  // namespace demo
