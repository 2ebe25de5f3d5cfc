#pragma once

#include <memory>
#include <string>

#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

// An on-screen stand-in for ads where no ad network is present: loads
// become ready a second later, a show puts a grey overlay with a title and a
// close button (and for rewarded ads a grant button) over the screen. It
// sends no reward or close notification anywhere.
class EditorAdsSimulator {
public:
    static EditorAdsSimulator& Instance();

    void LoadInterstitial();
    void LoadRewardedVideo();
    [[nodiscard]] bool IsInterstitialReady() const noexcept { return _isInterstitialReady; }
    [[nodiscard]] bool IsRewardedVideoAvailable() const noexcept { return _isRewardedReady; }
    void ShowInterstitial();
    void ShowRewardedVideo();
    // Removes the whole overlay.
    void OnCloseButtonPressed();
    // Removes only the grant button.
    void OnGrantRewardButtonPressed();
    void InterstitialLoaded() noexcept { _isInterstitialReady = true; }
    void RewardedLoaded() noexcept { _isRewardedReady = true; }
    void CreateNewCanvas(const std::string& titleText, bool createRewardButton);

    [[nodiscard]] platform::GameObject* currentCanvas() const noexcept { return _currentCanvas.get(); }

private:
    static std::unique_ptr<EditorAdsSimulator> _instance;
    friend void ResetEditorAdsSimulator();

    bool _isInterstitialReady = false;
    bool _isRewardedReady = false;
    platform::Ref<platform::GameObject> _currentCanvas;
    platform::Ref<platform::GameObject> _rewardButton;
};
