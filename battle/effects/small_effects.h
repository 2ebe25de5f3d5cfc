#pragma once

#include "framework/flow/init_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace Keldrath_Game::UI {
class CoinExploder;
}

namespace Keldrath_Game {

// A floating bonus text: it rises, faces the camera and fades out (a fully
// opaque one lives 2 s), then is gone.
class BonusText : public InitObject {
public:
    platform::Ref<platform::Text> text;

    void Awake() override;
    void Start() override;
    void UpdateObject() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Component> source_;
    platform::ListenerId listener_ = 0;
};

// Bursts the win screen's coins from an animation event.
class CoinEventAnimator : public platform::Component {
public:
    platform::Ref<UI::CoinExploder> exploder;
    void Explode();
    bool HandleMessage(std::string_view name) override;
};

// Switches its own object off from an animation event.
class AnimationsEvents : public platform::Component {
public:
    void DisableGameobject();
    bool HandleMessage(std::string_view name) override;
};

// Plays clips as one-shots on its source, so overlapping plays do not cut
// each other.
class AudioSourcePlayer : public platform::Component {
public:
    platform::Ref<platform::AudioSource> source;
    void Awake() override;
    void Play(const platform::AudioClipPtr& clip);
};

}  // namespace Keldrath_Game
