#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
namespace Template::Scriptable {
class LegueDataObject;
}
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewUIManager;

// The full-screen league change: the old league's name and colours turn into
// the new league's, then a tap hands back to the leaderboard. A promotion pays
// the chest of the league left behind, once.
class ArenaViewNextLegueScreen : public platform::Component {
public:
    static constexpr float kSwitchAt = 1.0f;
    static constexpr float kHintAt = 2.0f;

    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::Text> congratzText, youLost, legueNameText;
    platform::Ref<platform::Image> icon;
    // The tap anywhere: a full-screen button that takes taps once the hint shows.
    platform::Ref<platform::Button> tapToContinue;
    platform::Ref<platform::GameObject> tapHint;

    void Init(ArenaViewUIManager* ui, Arena::Arena_DataController* record);
    void UpgradeLegue(const Template::Scriptable::LegueDataObject& start,
                      const Template::Scriptable::LegueDataObject& end, std::function<void()> callback);
    void DowngradeLegue(const Template::Scriptable::LegueDataObject& start,
                        const Template::Scriptable::LegueDataObject& end, std::function<void()> callback);
    void ResetScreen();
    [[nodiscard]] bool IsShowing() const noexcept { return showing_; }
    // The tap: nothing before the hint shows.
    void OnTap();

    void Update() override;

private:
    void Begin(const Template::Scriptable::LegueDataObject& start, const Template::Scriptable::LegueDataObject& end,
               bool upgrade, std::function<void()> callback);
    void ShowLegue(const Template::Scriptable::LegueDataObject& legue);

    platform::Ref<ArenaViewUIManager> ui_;
    platform::Ref<Arena::Arena_DataController> record_;
    const Template::Scriptable::LegueDataObject* start_ = nullptr;
    const Template::Scriptable::LegueDataObject* end_ = nullptr;
    std::function<void()> callback_;
    bool showing_ = false;
    bool upgrade_ = false;
    bool switched_ = false;
    float time_ = 0;
};

}  // namespace ArenaView
