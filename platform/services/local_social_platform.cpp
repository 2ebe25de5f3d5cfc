#include "platform/services/local_social_platform.h"

#include "platform/log/log.h"

namespace platform {

void LocalSocialPlatform::Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) {
    onHide_ = std::move(onHide);
    poster_.Post([this, onInit = std::move(onInit)] {
        initialized_ = true;
        if (onInit) onInit();
    });
}

void LocalSocialPlatform::ActivateApp() {
    ++activations_;
    LogInfo("[social] app activated");
}

}  // namespace platform
