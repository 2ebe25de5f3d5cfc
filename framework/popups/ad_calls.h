#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace platform {
class Component;
}

namespace Template {

// The rewarded and interstitial calls the framework makes (rewarded buttons,
// the level-end interstitial, the next-level reset). The ad service installs
// itself; without one a rewarded button pays nothing and only closes, and an
// interstitial is skipped.
class AdCalls {
  public:
    using Action = std::function<void()>;

    virtual ~AdCalls() = default;

    // `callback` runs exactly once, also when no ad is shown.
    virtual void ShowInterAndInvokeCallback(const std::string& placement, Action callback) = 0;
    // `onRewardHid` runs when the ad closes or fails; `onRewardRecieved` only when it pays.
    virtual void ShowRewardedAndInvokeCallbacks(const std::string& placement,
                                                Action onRewardRecieved, Action onRewardHid) = 0;
    [[nodiscard]] virtual bool RewardedIsReady() const = 0;
    // Drops the extra hooks of the ad buttons before the next level.
    virtual void ResetExtraActions() = 0;
    // The consent flow holds the interface until it has finished.
    [[nodiscard]] virtual bool IsUILocked() const = 0;
    // The ad buttons' refresh on a loaded or closed rewarded ad; skipped once
    // `subscriber` is gone. The registrations go back through RemoveRewardedHooks.
    using Hooks = std::pair<std::uint64_t, std::uint64_t>;
    virtual Hooks AddRewardedHooks(platform::Component& /*subscriber*/, Action /*refresh*/) { return {}; }
    // The same with one handler per hook: `loaded` when a rewarded ad has
    // loaded, `hidden` when one has closed.
    virtual Hooks AddRewardedHooks(platform::Component& /*subscriber*/, Action /*loaded*/, Action /*hidden*/) {
        return {};
    }
    virtual void RemoveRewardedHooks(Hooks /*ids*/) {}
    // Tells every ad button that a rewarded ad has closed, so each refreshes.
    virtual void InvokeOnRewardedHidden() {}

    // The installed service while its object lives, else null.
    [[nodiscard]] static AdCalls* Installed() noexcept { return owner_ ? calls_ : nullptr; }
    static void Install(AdCalls& calls, const platform::Object& owner) noexcept {
        calls_ = &calls;
        owner_ = &owner;
    }
    static void ClearInstalled() noexcept {
        calls_ = nullptr;
        owner_.Reset();
    }
    static void Uninstall(const AdCalls& calls) noexcept {
        if (calls_ != &calls) return;
        calls_ = nullptr;
        owner_.Reset();
    }

  private:
    static inline AdCalls* calls_ = nullptr;
    static inline platform::Ref<const platform::Object> owner_;
};

// The consent buttons of the level's options, answered by the consent flow.
class ConsentCalls {
  public:
    virtual ~ConsentCalls() = default;
    // Shows the consent screens (the platform's own with `cmp`). The answer
    // reads empty while they are up, then whether they failed; no answer at
    // all means nothing could be shown.
    using Answer = std::function<std::optional<bool>()>;
    [[nodiscard]] virtual Answer ShowOptions(bool cmp) = 0;
    [[nodiscard]] virtual bool NeedShowCmpButton() = 0;

    [[nodiscard]] static ConsentCalls* Installed() noexcept { return calls_; }
    static void Install(ConsentCalls* calls) noexcept { calls_ = calls; }

  private:
    static inline ConsentCalls* calls_ = nullptr;
};

}  // namespace Template
