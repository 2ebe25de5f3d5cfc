#pragma once

#include <memory>
#include <string>

#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class Button;
class GameObject;
class Text;
class World;
}  // namespace platform

namespace Lobby {
class Lobby_LobbyDataSO;
}

namespace UI::Shop {
class UI_Shop_RewardsGridContainer;
}

// The VIP subscription's three terms, the VIP chest's contents, the terms
// text and the links to the terms and the privacy policy.
class UI_Shop_VIPSubsriptionDetailWindow : public platform::Component {
public:
    using RewardType = ShopSettingsSO::ShopSet::SpecialOfferSettings::Reward::RewardType;

    // Switched on while the window is open.
    platform::Ref<platform::GameObject> _canvas;
    platform::Ref<platform::Text> _costWeekText, _costMonthText, _costYearText, _termsText;
    platform::Ref<platform::Button> _closeButton, _vipWeekButton, _vipMonthButton, _vipYearButton, _termsButton,
        _policyButton;
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> _lobbyData;
    platform::Ref<UI::Shop::UI_Shop_RewardsGridContainer> _rewardsGridContainer;

    void ShowWindow();
    void OnCloseButtonPressed();
    void OnVIPWeekButtonPressed();
    void OnVIPMonthButtonPressed();
    void OnVIPYearButtonPressed();
    void OnPurchaseComplete(bool purchased);
    void OnTermsButtonPressed();
    void OnPolicyButtonPressed();
    [[nodiscard]] bool IsOpen() const;

    // The grid and the terms label from the shop set's VIP chest; without one
    // the grid stays empty and the label keeps its text. The terms are
    // written again once the store has started, when the month's price is known.
    static void FillVIPSubInfo(UI::Shop::UI_Shop_RewardsGridContainer& grid, const Lobby::Lobby_LobbyDataSO* lobbyData,
                               platform::Text* termsText);
    // The rewards text as FillVIPSubInfo builds it (the grid filled alongside).
    [[nodiscard]] static std::string FillGrid(UI::Shop::UI_Shop_RewardsGridContainer& grid,
                                              const Lobby::Lobby_LobbyDataSO* lobbyData);
    [[nodiscard]] static bool CompareEnums(RewardType gridType, Lobby::ProgressionReward::ERewardType cardType);
    static void UpdateTermsText(platform::Text* termsText, const std::string& rewardsText);
    // The consent settings' terms or privacy link in the device's browser
    // (the VIP launch offers open the same ones).
    static void OpenLink(platform::World& world, bool terms);

private:
    void Purchase(const std::string& productID);
};
