/*
 * Fills the GDPR window from one language and the settings, then records what the player does in
 * it. Accepting only raises a flag, which the routine that showed the window polls before it
 * destroys the window.
 */
#include "services/consent/gdpr_window_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/consent/user_consent_settings.h"

namespace UCM {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "ba" into "baa" and stops. `from` must not be empty, since an
// empty string matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void GDPRWindowController::Init(const UserConsentLanguage& language, const UserConsentSettings& settings,
                                bool debugBuild, bool ios) {
    const std::string& font = language.IsThai() ? thaiFont : language.IsHindi() ? hindiFont : defaultFont;
    const bool rtl = language.IsRightToLeft();
    auto set = [&](platform::Ref<platform::Text>& label, const std::string& text) {
        // Labels left unassigned in the template are skipped.
        if (!label) return;
        label->SetText(text);
        label->font = font;
        label->isRightToLeftText = rtl;
        // Long languages may run past the label rather than be cut.
        if (language.overflow) label->enableWordWrapping = false;
    };
    set(headerLabel, language.GDPRHeader);
    // Right-to-left texts keep their line breaks; only the layout direction changes.
    set(descriptionLabel,
        ReplaceAll(language.GDPRDescription, UserConsentLanguage::PlaceholderCompany, settings.companyName));
    set(termsLabel, language.GDPRTermsButton);
    set(privacyLabel, language.GDPRPrivacyButton);
    set(acceptLabel, language.GDPRAcceptButton);
    if (languageLabel) {
        languageLabel->SetText(language.languageIso);
        languageLabel->gameObject().SetActive(debugBuild);
    }
    if (companyLogo) companyLogo->sprite = settings.companyLogo;
    if (studioLogo) {
        studioLogo->sprite = settings.studioLogo;
        // Without a studio logo the image is hidden rather than left blank.
        studioLogo->gameObject().SetActive(!settings.studioLogo.empty());
    }
    // Links are chosen here, so before Init both are empty and the two Open methods do nothing.
    termsLink_ = ios ? settings.termsLinkIos : settings.termsLink;
    privacyLink_ = ios ? settings.privacyLinkIos : settings.privacyLink;
}

void GDPRWindowController::AcceptPressed() { accepted_ = true; }

void GDPRWindowController::OpenTerms() {
    if (!termsLink_.empty()) world().device().OpenURL(termsLink_);
}

void GDPRWindowController::OpenPrivacy() {
    if (!privacyLink_.empty()) world().device().OpenURL(privacyLink_);
}

}  // namespace UCM
