#pragma once

#include <string>
#include <vector>

#include "level_ui/chests/key_chest.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

namespace Chests {
class ChestOpener;
}

// The pop over an opened chest: its coins fly to the coin counter and are
// paid once landed, or the grand prize's skin shows with its two buttons.
class UIChestItem : public platform::Component {
public:
    struct RewardIcons {
        platform::Ref<platform::GameObject> rewardObject;
        // The coin images that fly to the coin counter.
        std::vector<platform::Ref<platform::Transform>> money;
    };
    static constexpr const char* kCoinSprite = " <sprite=15>";

    std::vector<RewardIcons> icons;  // by reward type
    platform::Ref<platform::Image> fader;
    platform::Ref<platform::Image> particle;
    platform::Ref<platform::Image> rawImage;
    // The texture the skin prize is drawn into.
    std::string texture = "ChestSkinPrize";
    platform::Ref<platform::Text> text;
    float bonus1 = 1;
    float bonus2 = 1.5f;
    float bonus3 = 2;
    float finalRewardDivider = 3;
    platform::Ref<platform::Transform> applyBtn;
    platform::Ref<platform::Transform> laterBtn;
    platform::Ref<Chests::ChestOpener> opener;
    float mult = 1;
    int skinID = -1;
    bool hide = false;
    // Coins still flying.
    int count = 0;

    void Init(Chests::KeyChest::RewardType type);
    void ApplySkin();
    void SetHide();
    // The coins this pop pays, before rounding (0 outside a level and the bonus room).
    [[nodiscard]] float Amount() const;
    // Pays at once what is not paid yet (the room is left with coins in flight).
    void PayNow();
    [[nodiscard]] bool paid() const noexcept { return paid_ || !coins_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine CoinRoutine(int type);
    platform::Routine SkinRoutine();
    void Pay();

    bool coins_ = false;
    bool paid_ = false;
    bool rendering_ = false;
};

}  // namespace Keldrath_Game::UI
