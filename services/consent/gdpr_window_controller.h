#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UCM {

struct UserConsentLanguage;
struct UserConsentSettings;

// The game's own GDPR window: the texts of one language with the company's
// name filled in, the logos, links to the terms and the privacy policy, and
// one accept button (there is no decline).
class GDPRWindowController : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::Text> headerLabel;
    platform::Ref<platform::Text> descriptionLabel;
    platform::Ref<platform::Text> termsLabel;
    platform::Ref<platform::Text> privacyLabel;
    platform::Ref<platform::Text> acceptLabel;
    platform::Ref<platform::Text> languageLabel;  // debug builds only
    platform::Ref<platform::Button> acceptButton;
    platform::Ref<platform::Button> termsButton;
    platform::Ref<platform::Button> privacyButton;
    platform::Ref<platform::Image> companyLogo;
    platform::Ref<platform::Image> studioLogo;
    std::string defaultFont = "default";
    std::string thaiFont = "thai";
    std::string hindiFont = "hindi";

    void Init(const UserConsentLanguage& language, const UserConsentSettings& settings, bool debugBuild, bool ios);

    void AcceptPressed();
    void OpenTerms();
    void OpenPrivacy();
    [[nodiscard]] bool accepted() const noexcept { return accepted_; }
    [[nodiscard]] const std::string& termsLink() const noexcept { return termsLink_; }
    [[nodiscard]] const std::string& privacyLink() const noexcept { return privacyLink_; }

private:
    std::string termsLink_;
    std::string privacyLink_;
    bool accepted_ = false;
};

}  // namespace UCM
