#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace platform
namespace Template::Scriptable {
class GameDataObject;
}

namespace UI {

// One normal level's mark on the lobby's level strip.
class UILevelVisualItem : public platform::Component {
public:
    enum class EVisualItemState : int { Completed = 0, Current = 1, Future = 2 };
    using IconKind = Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel::Icon;
    // The look of one state: the background's sprite and its tint (the
    // strip tells passed, current and locked levels apart by it).
    struct State {
        EVisualItemState state = EVisualItemState::Future;
        std::string background;
        platform::Color color{1, 1, 1, 1};
    };
    struct IconState {
        IconKind state = IconKind::Money;
        std::string sprite;
        platform::Color color{1, 1, 1, 1};
    };

    std::vector<State> state;
    std::vector<IconState> icons;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> icon;

    [[nodiscard]] EVisualItemState Current() const noexcept { return current_; }
    [[nodiscard]] bool IconShown() const noexcept { return iconShown_; }
    [[nodiscard]] const std::string& IconSprite() const noexcept { return iconSprite_; }

    void Init(EVisualItemState s);
    void SetIcon(const std::string& sprite);
    // The first entry of that kind, sprite and tint; nothing without one.
    void SetIcon(IconKind kind);
    void OffIcon();

private:
    EVisualItemState current_ = EVisualItemState::Future;
    bool iconShown_ = false;
    std::string iconSprite_;
};

// The lobby's strip of the current group of levels of the region: one item
// per normal level, then the group's boss, with marks on the levels that
// carry a timed chest or a hard level.
class UILevelVisual : public InitObject {
public:
    platform::Vector3 maxScale = platform::Vector3::One();
    platform::Vector3 minScale = platform::Vector3::One();
    std::string bossSprite;
    std::vector<platform::Ref<UILevelVisualItem>> items;
    platform::Ref<UILevelVisualItem> bossItem;
    platform::Ref<platform::Image> locationImage;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;

    void Init(std::shared_ptr<Template::Scriptable::GameDataObject> gameDataObject);
    // Lays the strip out for levels of B per group with the current level at
    // index L; the region supplies the marks. Items beyond `items` are never
    // touched, and B of 0 or less hides the strip.
    void Show(int bossPerLevels, int levelIndex, const Keldrath_Game::Scriptable::LevelsRegionsData::Region* region,
              const std::string& currentScene);
    // Hides the strip in random-replay mode; true when it did.
    bool DisableIfRandom(Keldrath_Game::Scriptable::LevelsRegionsData& levelsData);
    // Pulses the item between the two scales for as long as the strip lives.
    void AnimateGap(platform::Transform& item);

    [[nodiscard]] platform::Transform* Pulsing() const noexcept { return pulsing_; }

    void OnEnable() override;

private:
    platform::Transform* pulsing_ = nullptr;
};

}  // namespace UI
