#pragma once

#include "platform/core/component.h"

// Starts the social SDK by itself wherever a scene holds one: an app
// activation once it is up, and the game paused while the SDK has the screen.
class SocialInit : public platform::Component {
public:
    float defaultTimeScale = 1.0f;

    void Start() override;
    void InitCallback();
    void OnHideGame(bool isGameShown);

private:
    bool hidden_ = false;
    float timeScaleBeforeHide_ = 1.0f;
};
