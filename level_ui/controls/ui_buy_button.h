#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_button.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Keldrath_Game {

class Merger;
namespace Gameplay {
class Bastion;
}

namespace UI {

// Holds the player's bastion locked on behalf of one owner, so that closing
// an ad releases only the lock that ad took.
class BastionLock {
public:
    void Take(Gameplay::Bastion* bastion);
    void Release();
    [[nodiscard]] bool held() const noexcept { return held_; }

private:
    platform::Ref<Gameplay::Bastion> bastion_;
    bool held_ = false;
};

// The listeners a component added to other objects, removed together when
// the component goes. An event that belongs to a scene object is left alone
// once that object is gone.
class ListenerSet {
public:
    // An event of something that outlives every scene (a record of an asset).
    template <class E, class F>
    void Add(E& event, F&& fn) {
        const platform::ListenerId id = event.Add(std::forward<F>(fn));
        removers_.push_back([&event, id] { event.Remove(id); });
    }
    // An event of the component `owner`.
    template <class O, class E, class F>
    void Add(O* owner, E& event, F&& fn) {
        if (!owner) return;
        const platform::ListenerId id = event.Add(std::forward<F>(fn));
        removers_.push_back([ref = platform::Ref<O>(owner), &event, id] {
            if (ref) event.Remove(id);
        });
    }
    // The refresh on a loaded or closed rewarded ad, through the ad service installed now.
    void AddRewarded(platform::Component& subscriber, std::function<void()> refresh) {
        Template::AdCalls* ads = Template::AdCalls::Installed();
        if (!ads) return;
        const Template::AdCalls::Hooks hooks = ads->AddRewardedHooks(subscriber, std::move(refresh));
        removers_.push_back([ads, hooks] {
            if (Template::AdCalls::Installed() == ads) ads->RemoveRewardedHooks(hooks);
        });
    }
    void Clear() {
        for (auto& r : removers_) r();
        removers_.clear();
    }
    [[nodiscard]] bool empty() const noexcept { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

// The merge phase's buy-archer button: pays the next archer's price in
// coins; short of coins, an ad-skip ticket or a rewarded ad ("BUY_UNIT") pays.
class UIBuyButton : public InitObject {
public:
    static constexpr const char* kPlacement = "BUY_UNIT";
    static constexpr const char* kCoinIcon = "<sprite=4>";
    static inline platform::Ref<UIBuyButton> Instance;

    // Authored.
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Button> startBattle;
    RewardedButton rewardedButton;
    // Shown while the board has no free cell (optional).
    platform::Ref<platform::GameObject> fullNote;

    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    platform::Ref<Gameplay::Bastion> player;
    bool _reciveAd = false;
    bool inited = false;

    void UpdateButton();
    void OnClicked();
    // Whether a press now would pay for an archer: coins, a ticket or a ready ad.
    [[nodiscard]] bool CanPay() const;
    void UpdateTextInt(int) { UpdateButton(); }

    void StartObject() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine Setup();
    void SetLabel(const std::string& label);
    void OnAdHidden();

    ListenerSet listeners_;
    BastionLock lock_;
    bool started_ = false;
};

// The board-extension button: opens the board's next stage for a ticket or
// a rewarded ad ("BUY_EXTENSION"), or for coins once ads were missing at
// three level starts in a row.
class UIBuyPitButton : public InitObject {
public:
    static constexpr const char* kPlacement = "BUY_EXTENSION";
    static constexpr int kStartsWithoutAds = 3;
    static inline int notHaveRewarded = 0;

    // Authored.
    platform::Ref<platform::GameObject> button;
    platform::Ref<platform::Text> costText;
    RewardedButton rewardedButton;
    platform::Ref<platform::Button> startBattleButton;
    std::vector<int> moneyCosts;

    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    bool reciveAd = false;

    [[nodiscard]] bool MoneyBuy() const;
    void ChangeButtonStatus();
    [[nodiscard]] static bool IsGame();
    void UpdateButton();
    void Buy();
    void Open();
    // The coin price of the next stage; none when the list has no entry for it.
    [[nodiscard]] std::optional<int> NextPrice() const;

    void StartObject() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForBoard();

    ListenerSet listeners_;
    bool started_ = false;
};

}  // namespace UI
}  // namespace Keldrath_Game
