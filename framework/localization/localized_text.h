#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Localization {

class LocalizationManager;

// A label that translates itself: its authored text is the key, and it shows
// the key's text at creation, when enabled and on every language change. A
// missing key leaves the authored text.
class LocalizedText : public platform::Component {
  public:
    platform::Ref<platform::Text> text;  // found on the same object when unset
    std::string key;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows the translation of `key`.
    void UpdateText();

  private:
    platform::Ref<LocalizationManager> manager_;
    platform::ListenerId listener_ = 0;
};

}  // namespace Localization
