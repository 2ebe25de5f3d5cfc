#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "demo/input_event.h"
#include "demo/screen.h"

namespace demo {

struct LevelReport;

// One step of a planned gesture: wait that many frames, then inject the event.
struct GestureStep {
    int wait = 0;
    InputEvent::Kind kind = InputEvent::Kind::Down;
    platform::Vector2 position{};
};

// How the player plays one bonus mode. A mode's rules read the screen and
// plan gestures; they also read what the final screen says it paid.
class BonusRules {
public:
    virtual ~BonusRules() = default;

    // The mode as the level line names it ("crossbow").
    [[nodiscard]] virtual const char* Mode() const = 0;
    // Plans what to do on this screen; the rule's name goes to `rule`. False
    // when nothing applies (the player waits).
    virtual bool Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) = 0;
    // What the screen says was collected and paid, into the bonus's report.
    virtual void Read(const Screen& screen, LevelReport& report) = 0;
};

// A bonus scene by its name: "BonusLevel..." is one.
[[nodiscard]] bool IsBonusScene(std::string_view scene);
// The rules of the scene's mode; null for a scene with no rules.
[[nodiscard]] std::unique_ptr<BonusRules> MakeBonusRules(std::string_view scene);

// Shared reading of the final screens: the collected label and the "+N" label.
void ReadBonusFinal(const Screen& screen, std::string_view collectedName, std::string_view rewardName,
                    LevelReport& report);
// Plans a tap.
void PlanTap(std::deque<GestureStep>& plan, platform::Vector2 at);

}  // namespace demo
