#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Localization {

class LocalizationManager;

// The settings button that cycles through the languages that may be chosen
// and shows the current language's code.
class UILanguageButton : public platform::Component {
  public:
    struct LanguageIconsMap {
        std::string langCode;
        std::string sprite;
    };

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> icon;
    std::string unknownLanguageIcon;
    std::vector<LanguageIconsMap> iconsMap;

    // Steps to the next active language (after the last comes the first).
    void NextLang();
    // Shows the current language.
    void Redraw();

    void Start() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view name) override;

  private:
    platform::Ref<LocalizationManager> manager_;
    platform::ListenerId listener_ = 0;
};

}  // namespace Localization
