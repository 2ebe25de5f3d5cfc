// The shipped consent data: settings with both required steps and a
// complete text for every language.
#include <set>
#include <string>

#include "framework/tests/logged_world_test.h"
#include "services/consent/consent_steps.h"
#include "services/consent/user_consent_settings.h"

namespace {

// Sets only the iso code, which is all that choosing a language needs; the texts stay empty.
UCM::UserConsentLanguage Language(const char* iso) {
    UCM::UserConsentLanguage language;
    language.languageIso = iso;
    return language;
}

class ConsentContentTest : public Keldrath_Game::testing::LoggedWorldTest {};

TEST_F(ConsentContentTest, TheShippedSettingsAndTextsAreComplete) {
    const auto settings = UCM::UserConsentSettings::Load();
    // Stops the test here when loading fails, because the lines below dereference the result.
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->cmpSettingsId.empty());
    EXPECT_FALSE(settings->companyName.empty());
    EXPECT_EQ(settings->popupPrefab, "GDPRWindow");
    for (const std::string* link : {&settings->termsLink, &settings->privacyLink, &settings->termsLinkIos,
                                    &settings->privacyLinkIos})
        EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
    // Collecting the names in a set makes the check independent of the order of the steps and of
    // further steps in the data.
    std::set<std::string> steps;
    for (const auto& step : settings->steps) steps.insert(step->TypeName());
    EXPECT_TRUE(steps.count("GdprStep"));
    EXPECT_TRUE(steps.count("CmpStep"));
    // The country is given in lower case here, while the flow tests pass "DE".
    EXPECT_TRUE(settings->IsSupportedCountry("de"));

    const auto texts = UCM::UserConsentLocalization::Load();
    ASSERT_TRUE(texts);
    // No single language has to meet all of these; each flag stays true once some entry in the
    // loop has set it.
    bool english = false, thai = false, hindi = false, rtl = false;
    for (const auto& l : texts->localizations) {
        SCOPED_TRACE(l.languageIso);
        for (const std::string* t : {&l.GDPRHeader, &l.GDPRDescription, &l.GDPRTermsButton, &l.GDPRPrivacyButton,
                                     &l.GDPRAcceptButton})
            EXPECT_FALSE(t->empty());
        // The window puts the company name in place of this marker, so a translation that lost it
        // would show no company.
        EXPECT_NE(l.GDPRDescription.find(UCM::UserConsentLanguage::PlaceholderCompany), std::string::npos);
        english = english || l.languageIso == UCM::UserConsentLocalization::EnglishIso;
        thai = thai || l.IsThai();
        hindi = hindi || l.IsHindi();
        rtl = rtl || l.IsRightToLeft();
    }
    EXPECT_TRUE(english && thai && hindi && rtl);
}

TEST_F(ConsentContentTest, TheLanguageFallsBackToEnglishThenToTheFirst) {
    UCM::UserConsentLocalization loc;
    loc.localizations = {Language("fr-FR"), Language("en-US"), Language("pt-BR")};
    // "EN-us" finds entry 1 despite its case, "pt-PT" takes "pt-BR" at 2 by the shared language
    // part, "ja-JP" matches nothing and gets English at 1, and "fr" finds "fr-FR" at 0.
    const std::pair<const char*, int> cases[] = {{"EN-us", 1}, {"pt-PT", 2}, {"ja-JP", 1}, {"fr", 0}};
    for (const auto& [locale, index] : cases) {
        (void)loc.ChooseLanguage(locale);
        // All cases share one object, so each choice must replace the index left by the one
        // before.
        EXPECT_EQ(loc.currentLanguageIndex, index) << locale;
    }
    // Without English the first language serves.
    loc.localizations = {Language("fr-FR"), Language("pt-BR")};
    // False tells the caller that neither the locale nor English was found, yet the index still
    // names a usable entry.
    EXPECT_FALSE(loc.ChooseLanguage("ja-JP"));
    EXPECT_EQ(loc.currentLanguageIndex, 0);
}

}  // namespace
