/*
 * Reads the consent flow's two JSON resources into typed structs and answers the language and
 * country questions asked of them. Both Load functions go through ReadResource, which yields a
 * parsed object or nothing, and pass it to FromJson, where a missing or wrongly typed field falls
 * back to a default instead of failing the whole read. Settings also receive their step objects
 * here: three fixed ones, then the listed ones in authored order. ChooseLanguage stores an index
 * that currentLanguage reads later.
 */
#include "services/consent/user_consent_settings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/io/files.h"
#include "platform/log/log.h"
#include "services/consent/consent_steps.h"

namespace UCM {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes above 127 become where plain char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A missing key and a value of another type both read as empty, so the number 5 under "termsLink"
// gives "" rather than a json type exception.
std::string Text(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<nlohmann::json> ReadResource(const char* name) {
    platform::World* world = platform::World::TryCurrent();
    if (!world) return std::nullopt;
    const auto text = world->files().LoadResourceText(name);
    if (!text) return std::nullopt;
    // Nested past the project's limit it is refused before any value is built.
    if (!platform::JsonDepthWithin(*text, platform::kMaxJsonDepth)) return std::nullopt;
    // The false turns exceptions off: malformed text comes back as a discarded value, refused
    // below together with a root that is an array or a scalar.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// Without a separator find_first_of gives npos and substr keeps the whole code: "en-US" gives
// "en", "pt_BR" gives "pt", "th" stays "th".
std::string LanguagePart(const std::string& iso) { return Lower(iso.substr(0, iso.find_first_of("-_"))); }

}  // namespace

bool UserConsentSettings::IsSupportedCountry(const std::string& country) const {
    const std::string c = Lower(country);
    return std::any_of(supportedCountryCodes.begin(), supportedCountryCodes.end(),
                       [&](const std::string& s) { return Lower(s) == c; });
}

std::optional<UserConsentSettings> UserConsentSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    UserConsentSettings s;
    s.cmpSettingsId = Text(json, "cmpSettingsId");
    s.termsLink = Text(json, "termsLink");
    s.privacyLink = Text(json, "privacyLink");
    s.termsLinkIos = Text(json, "termsLinkIos");
    s.privacyLinkIos = Text(json, "privacyLinkIos");
    s.companyName = Text(json, "companyName");
    s.companyLogo = Text(json, "companyLogo");
    s.studioLogo = Text(json, "studioLogo");
    s.popupPrefab = Text(json, "popupPrefab");
    // Entries that are not strings are dropped silently. A missing list stays empty, and then
    // IsSupportedCountry is false for every country.
    if (const auto it = json.find("supportedCountryCodes"); it != json.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_string()) s.supportedCountryCodes.push_back(c.get<std::string>());
    if (const auto it = json.find("callAttOnlyOnDemand"); it != json.end() && it->is_boolean())
        s.callAttOnlyOnDemand = it->get<bool>();
    // These three are created whatever "steps" lists, so they are non-null in every settings
    // object FromJson returns.
    s.initStep = std::make_shared<InitStep>();
    s.prewarmedAttUcmStep = std::make_shared<PrewarmedAttStep>();
    s.settingsCmpStep = std::make_shared<SettingsCmpStep>();
    if (const auto it = json.find("steps"); it != json.end() && it->is_array()) {
        for (const auto& name : *it) {
            // An entry that is not a string becomes null like an unknown name, and dump() can
            // print it in the warning whatever its type.
            auto step = name.is_string() ? MakeStep(name.get<std::string>()) : nullptr;
            if (step)
                s.steps.push_back(std::move(step));
            else
                platform::LogWarning("[Morvane User Consent Manager] Unknown consent step " + name.dump() + " left out");
        }
    }
    return s;
}

std::optional<UserConsentSettings> UserConsentSettings::Load() {
    const auto json = ReadResource(kResourceName);
    return json ? FromJson(*json) : std::nullopt;
}

bool UserConsentLanguage::IsThai() const { return Lower(languageIso) == ThaiIso; }
bool UserConsentLanguage::IsHindi() const { return LanguagePart(languageIso) == "hi"; }
// The region is ignored, so "ar-EG" reads like "ar". Hebrew matches under its older code "iw" and
// its current one "he".
bool UserConsentLanguage::IsRightToLeft() const {
    const std::string lang = LanguagePart(languageIso);
    return lang == "ar" || lang == "iw" || lang == "he" || lang == "fa" || lang == "ur";
}

const UserConsentLanguage* UserConsentLocalization::currentLanguage() const {
    if (localizations.empty()) return nullptr;
    // The index is a public field, hence the clamp: with 3 languages, 7 gives the last and -1 the
    // first. The empty check must come before it, since std::clamp is undefined when the upper
    // bound, here -1, lies below the lower.
    const int i = std::clamp(currentLanguageIndex, 0, static_cast<int>(localizations.size()) - 1);
    return &localizations[static_cast<std::size_t>(i)];
}

bool UserConsentLocalization::ChooseLanguage(const std::string& locale) {
    const std::string wanted = Lower(locale);
    auto find = [&](auto&& match) -> int {
        for (std::size_t i = 0; i < localizations.size(); ++i)
            if (match(localizations[i])) return static_cast<int>(i);
        return -1;
    };
    // The whole code goes first: with "pt-PT" and "pt-BR" authored in that order, "pt-br" must
    // reach its own entry, while the language pass alone would stop at "pt-PT".
    int index = find([&](const UserConsentLanguage& l) { return Lower(l.languageIso) == wanted; });
    if (index < 0) index = find([&](const UserConsentLanguage& l) { return LanguagePart(l.languageIso) == LanguagePart(wanted); });
    // Taken before the English fallback, so a substituted language still reports false.
    const bool found = index >= 0;
    if (!found) {
        index = find([](const UserConsentLanguage& l) { return Lower(l.languageIso) == Lower(EnglishIso); });
        // Data without English still shows a window: the first language.
        if (index < 0) index = 0;
    }
    currentLanguageIndex = index;
    return found;
}

std::optional<UserConsentLocalization> UserConsentLocalization::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("localizations");
    if (it == json.end() || !it->is_array()) return std::nullopt;
    UserConsentLocalization loc;
    for (const auto& l : *it) {
        // Skipped entries take no slot, so currentLanguageIndex counts the kept languages, not the
        // authored ones.
        if (!l.is_object()) continue;
        UserConsentLanguage lang;
        lang.languageIso = Text(l, "languageIso");
        lang.GDPRHeader = Text(l, "GDPRHeader");
        lang.GDPRDescription = Text(l, "GDPRDescription");
        lang.GDPRTermsButton = Text(l, "GDPRTermsButton");
        lang.GDPRPrivacyButton = Text(l, "GDPRPrivacyButton");
        lang.GDPRAcceptButton = Text(l, "GDPRAcceptButton");
        if (const auto o = l.find("overflow"); o != l.end() && o->is_boolean()) lang.overflow = o->get<bool>();
        loc.localizations.push_back(std::move(lang));
    }
    // A list with no usable entry counts as a failed read, so a returned localization holds at
    // least one language.
    if (loc.localizations.empty()) return std::nullopt;
    return loc;
}

std::optional<UserConsentLocalization> UserConsentLocalization::Load() {
    const auto json = ReadResource(kResourceName);
    return json ? FromJson(*json) : std::nullopt;
}

}  // namespace UCM
