#include "demo/skins_rules.h"

#include <cstdlib>

namespace demo {

namespace {

// A person waits this long after a tap for the window to answer.
constexpr float kAnswer = 0.5f;
constexpr int kGridPatience = 60;

// The bricks in hand as the window's count reads; -1 when it does not show.
long Count(const Screen& screen) {
    const ScreenElement* count = screen.FindNamed(SkinsRules::kCount);
    if (!count || !screen.Shows(*count) || count->text.empty()) return -1;
    char* end = nullptr;
    const long n = std::strtol(count->text.c_str(), &end, 10);
    return end == count->text.c_str() ? -1 : n;
}

bool Inside(const ScreenElement& outer, const ScreenElement& inner) {
    return outer.Contains(inner.center()) && inner.rect.width > 1 && inner.rect.height > 1;
}

// A card of an opened skin: pressable, not coming soon and not the tower being built.
const ScreenElement* OpenedCard(const Screen& screen, std::string& name) {
    for (const auto& card : screen.elements) {
        if (!card.interactable || card.name.rfind(SkinsRules::kCard, 0) != 0 || !screen.Shows(card) ||
            screen.ControlAt(card.center()) != &card)
            continue;
        bool other = false;
        for (const auto& e : screen.elements) {
            if ((e.name == "BuildMark" || e.name == "ComingSoon") && Inside(card, e)) other = true;
            if (e.name == "SkinName" && Inside(card, e)) name = e.text;
        }
        if (!other) return &card;
    }
    return nullptr;
}

}  // namespace

bool SkinsRules::Step(const Screen& screen, const TapFn& tapAt, const PointerFn& pointer) {
    const auto tap = [&](const ScreenElement& e, const char* rule) {
        tapAt(e.center(), rule);
        lastTapAt_ = screen.time;
        return true;
    };
    switch (stage_) {
        case Stage::Holding: {
            const long count = Count(screen);
            const bool done = count == 0 || !screen.TopControl(kBuild) || screen.time - holdSince_ > kLongestHold;
            // Still down: the look only watches the count.
            if (!done) return true;
            pointer(InputEvent::Kind::Up, holdAt_, "skins release");
            stage_ = Stage::Idle;
            lastTapAt_ = screen.time;
            if (onLine && count >= 0 && count < countAtStart_)
                onLine("skins: built " + std::to_string(countAtStart_ - count) + " bricks");
            return true;
        }
        case Stage::Grid: {
            std::string name;
            if (const ScreenElement* card = OpenedCard(screen, name)) {
                gridDone_ = true;
                stage_ = Stage::GridClosing;
                if (onLine) onLine("skins: chose " + name);
                return tap(*card, "skins card");
            }
            if (++gridWaits_ <= kGridPatience) return true;
            gridDone_ = true;
            stage_ = Stage::GridClosing;
            return true;
        }
        case Stage::GridClosing:
            stage_ = Stage::Idle;
            if (const ScreenElement* toggle = screen.TopControl(kToggle)) return tap(*toggle, "skins grid close");
            return false;
        case Stage::Idle: break;
    }
    if (lastTapAt_ >= 0 && screen.time - lastTapAt_ < kAnswer && (screen.TopControl(kBuild) || screen.TopControl(kApply)))
        return true;
    if (const ScreenElement* apply = screen.TopControl(kApply)) {
        if (onLine) onLine("skins: applied");
        return tap(*apply, "skins apply");
    }
    const ScreenElement* build = screen.TopControl(kBuild);
    if (!build) return false;
    // The offer goes once the tower is given; a tap the window did not take
    // yet (it was still fading in) is tried again.
    if (!adTaken_) {
        const ScreenElement* ad = screen.TopControl(kAd);
        if (ad && adTaps_ < kAdTries) {
            ++adTaps_;
            return tap(*ad, "skins ad");
        }
        if (!ad && adTaps_ > 0) {
            adTaken_ = true;
            if (onLine) onLine("skins: took the tower for an ad");
        }
    }
    if (adTaken_ && !gridDone_)
        if (const ScreenElement* toggle = screen.TopControl(kToggle)) {
            stage_ = Stage::Grid;
            gridWaits_ = 0;
            return tap(*toggle, "skins grid");
        }
    // The bricks still needed show once the tower is in the view.
    const ScreenElement* remaining = screen.FindNamed(kRemaining);
    if (const long count = Count(screen); count > 0 && remaining && !remaining->text.empty()) {
        stage_ = Stage::Holding;
        holdAt_ = build->center();
        holdSince_ = screen.time;
        countAtStart_ = count;
        pointer(InputEvent::Kind::Down, holdAt_, "skins build");
        return true;
    }
    return false;
}

}  // namespace demo
