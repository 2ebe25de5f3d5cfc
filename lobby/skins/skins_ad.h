#pragma once

#include <string_view>

#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_button.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace SkinsView {
class SkinViewManager;
}

namespace Keldrath_Game::UI::Skins {

class SkinsBuild;
class UISkinsDawer;

// The skins window's offer: the tower being built, finished at once for an
// ad-skip ticket or a rewarded ad. Offered only while that tower is neither
// opened nor finished, so nothing is paid for a tower the player has.
class SkinsAd : public platform::Component {
public:
    static constexpr const char* kPlacement = "APPLY_SKIN";

    platform::Ref<UISkinsDawer> drawer;
    platform::Ref<SkinsBuild> build;
    RewardedButton rewardedButton;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    // The ad paid out.
    bool reciveAd = false;

    // Whether there is a tower to give now.
    [[nodiscard]] bool Offered() const;
    void UpdateButton();
    // The button's press.
    void AddSkin();
    // Opens the tower being built and puts it on the bastion; false when
    // nothing was given.
    bool AddRewardSkin();
    void OnRewardRecieved() { reciveAd = true; }
    void OnRewardHidden();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Listen();
    platform::ListenerId ticketsListener_ = 0;
    bool adHooked_ = false;
    Template::AdCalls::Hooks adHooks_{};
    platform::Ref<SkinsView::SkinViewManager> heard_;
};

}  // namespace Keldrath_Game::UI::Skins
