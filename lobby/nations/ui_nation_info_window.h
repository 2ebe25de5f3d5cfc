#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class GameObject;
class GraphicRaycaster;
class Image;
class Text;
class Transform;
}  // namespace platform
namespace Keldrath_Game {
class WindowAnimations;
}

namespace UI {

// One archer nation level by level: the unit's figure turning on its stage,
// its icon, level, power, health, projectile count and kind, and the
// nation's description. It opens at level 1; the level and nation arrows
// step through the nation's units and the unlocked nations. While it shows
// the lobby's screens give way to its stage and the tab bar takes no press.
class UINationInfoWindow : public platform::Component {
public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kBadgePunch = 0.2f;
    static constexpr float kBadgePunchTime = 0.2f;
    // Ids of the nation list; the last is reached only by stepping back.
    static constexpr int kNationsCount = static_cast<int>(EUnitNation::France) + 1;

    // Authored.
    platform::Ref<Keldrath_Game::WindowAnimations> animations;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> nationText, descText, weaponText, levelText, powerText, healthText, projectilesText;
    platform::Ref<platform::Transform> unitHolder;
    platform::Ref<platform::Transform> levelBadge;
    // The previous and next nation buttons.
    std::vector<platform::Ref<platform::GameObject>> buttons;
    // Draws the stage behind the window's panels while it shows.
    platform::Ref<platform::Camera> previewCamera;

    platform::Ref<platform::GameObject> spawnedUnit;
    int targetLevel = 1;
    EUnitNation targetNation = EUnitNation::NoNation;
    platform::Vector3 startLevelScale{1, 1, 1};

    // The localization key of a projectile kind's name; empty for a kind no
    // nation's archer throws.
    [[nodiscard]] static std::string WeaponNameKey(int weaponsType);
    // The region that stands for the nation; empty when none does.
    [[nodiscard]] static std::string RegionName(EUnitNation nation);
    // Whether the merge board has unlocked the nation (nothing is without a board).
    [[nodiscard]] static bool IsOpened(EUnitNation nation);
    // The highest unlocked nation id below `count`, searching down; `id` when none is.
    [[nodiscard]] static EUnitNation OpenLastNation(int count, EUnitNation id);

    [[nodiscard]] bool IsShown() const noexcept { return shown_; }

    void Show(EUnitNation nation);
    void Hide();
    void SetName();
    void Redraw();
    // The figure of that template on the stage; none when it is empty or unknown.
    void RespawnUnitPreview(const std::string& unitTemplate);
    void Next();
    void Prev();
    void NextNation();
    void PrevNation();

    void OnDisable() override;

private:
    void GiveBack();
    bool shown_ = false;
    platform::Ref<platform::GraphicRaycaster> heldBar_;
};

}  // namespace UI
