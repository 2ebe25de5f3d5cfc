#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace UCM {

class BaseStep;
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;

// The consent flow's configuration, authored as "consent/UserConsentSettings"
// in the assets: ids, links, the company name, the countries where the consent
// platform's layer shows, and the flow's steps in order.
struct UserConsentSettings {
    static constexpr const char* kResourceName = "consent/UserConsentSettings";

    std::string cmpSettingsId;
    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;
    std::string privacyLinkIos;
    std::string companyName;
    std::string companyLogo;
    std::string studioLogo;
    std::string popupPrefab;  // the GDPR window's template
    std::vector<std::string> supportedCountryCodes;
    bool callAttOnlyOnDemand = false;

    std::shared_ptr<InitStep> initStep;
    std::shared_ptr<PrewarmedAttStep> prewarmedAttUcmStep;
    std::shared_ptr<SettingsCmpStep> settingsCmpStep;
    std::vector<std::shared_ptr<BaseStep>> steps;

    [[nodiscard]] bool IsSupportedCountry(const std::string& country) const;
    // nullopt when the text is not a settings object; unknown step names are
    // logged and left out.
    [[nodiscard]] static std::optional<UserConsentSettings> FromJson(const nlohmann::json& json);
    // From the assets; nullopt when missing or unreadable.
    [[nodiscard]] static std::optional<UserConsentSettings> Load();
};

// One language of the GDPR window.
struct UserConsentLanguage {
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";

    std::string languageIso;
    std::string GDPRHeader;
    std::string GDPRDescription;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    std::string GDPRAcceptButton;
    bool overflow = false;  // long texts: labels may run past their width

    [[nodiscard]] bool IsThai() const;
    [[nodiscard]] bool IsHindi() const;
    [[nodiscard]] bool IsRightToLeft() const;
};

// The GDPR window's texts, authored as "consent/UserConsentLocalization".
struct UserConsentLocalization {
    static constexpr const char* kResourceName = "consent/UserConsentLocalization";
    static constexpr const char* EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    int currentLanguageIndex = 0;

    [[nodiscard]] const UserConsentLanguage* currentLanguage() const;
    // Picks the language for a device locale such as "en-US": the same code
    // (ignoring case), else the first of the same language, else "en-US",
    // else the first one. False when the locale itself had no localization.
    bool ChooseLanguage(const std::string& locale);

    [[nodiscard]] static std::optional<UserConsentLocalization> FromJson(const nlohmann::json& json);
    [[nodiscard]] static std::optional<UserConsentLocalization> Load();
};

}  // namespace UCM
