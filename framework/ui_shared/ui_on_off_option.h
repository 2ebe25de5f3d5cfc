#pragma once

#include <string>

#include "framework/save/prefs.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Text;
}

namespace Keldrath_Game::UI {

// An on/off switch of the settings window for sound, music or vibrations.
class UIOnOffOption : public platform::Component {
public:
    static constexpr float kMutedDb = -80;

    struct State {
        std::string iconVariant;
        std::string backgroundVariant;
        [[nodiscard]] const std::string& IconVariant() const noexcept { return iconVariant; }
        [[nodiscard]] const std::string& BackgroundVariant() const noexcept { return backgroundVariant; }
    };

    State onSprite;
    State offSprite;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> background;
    Prefs pref = Prefs::IsSoundOff;
    // Where the switch has no pictures: a caption saying its state.
    platform::Ref<platform::Text> stateLabel;
    std::string onText = "On";
    std::string offText = "Off";

    void ChangeSound();
    void ChangeMusic();
    void ChangeVibro();
    void ChangeVisuals(bool on);
    [[nodiscard]] bool showsOn() const noexcept { return on_; }

    void Start() override;

private:
    bool on_ = true;
};

}  // namespace Keldrath_Game::UI
