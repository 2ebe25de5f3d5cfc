/*
 * Starts the social SDK, or only activates the app when the SDK is already up, and reacts to its
 * two callbacks. InitCallback activates the app after a successful start, and OnHideGame stops
 * game time while the game is hidden and then puts the earlier time scale back.
 */
#include "services/ads/social_init.h"

#include <exception>
#include <string>

#include "framework/log/print.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

void SocialInit::Start() {
    defaultTimeScale = world().time().timeScale;
    platform::ISocialPlatform& social = platform::ServicesOf(world()).social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callbacks may come after this component is gone; the reference is tested in each so that
    // a late one does nothing.
    platform::Ref<SocialInit> self(this);
    try {
        social.Init(
            [self] {
                if (self) self->InitCallback();
            },
            [self](bool isGameShown) {
                if (self) self->OnHideGame(isGameShown);
            });
    } catch (const std::exception& e) {
        Print::LogError(std::string("Social SDK start failed: ") + e.what());
    }
}

void SocialInit::InitCallback() {
    platform::ISocialPlatform& social = platform::ServicesOf(world()).social();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        Print::Log("Failed to Initialize the social SDK");
}

void SocialInit::OnHideGame(bool isGameShown) {
    platform::Time& time = world().time();
    if (!isGameShown) {
        // Only the first of several hides records the scale: with 1.5 running, hide, hide, show
        // gives back 1.5 and not the 0 set by the first hide.
        if (!hidden_) timeScaleBeforeHide_ = time.timeScale;
        hidden_ = true;
        time.timeScale = 0;
        return;
    }
    // The scale of before the hide: a pause or the arena's speed stays.
    if (hidden_) time.timeScale = timeScaleBeforeHide_;
    hidden_ = false;
}
