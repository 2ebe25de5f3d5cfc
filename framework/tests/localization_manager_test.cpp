#include "framework/localization/localization_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/save/saves_data_object_json.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"

namespace Localization {
namespace {

using Template::Scriptable::SavesDataObjectJson;

const char* const kTable =
    "Key,EN,JA,KO,DE\n"
    "level,Level,レベル,레벨,Stufe\n"
    "only_en,Bow,,\n";

class LocalizationManagerTest : public platform::testing::WorldTest {
  protected:
    // Built inactive so the authored fields are set before it starts.
    LocalizationManager& MakeManager(const char* table = kTable) {
        auto& object = world().CreateObject("Localization");
        object.SetActive(false);
        auto* manager = object.AddComponent<LocalizationManager>();
        manager->saves = &saves_;
        manager->data = table;
        object.SetActive(true);
        return *manager;
    }
    SavesDataObjectJson saves_;
};

TEST_F(LocalizationManagerTest, FirstStartChoosesByCultureAndStampsTheTime) {
    struct Case {
        const char* culture;
        int language;
    };
    const Case cases[] = {{"ko-KR", 2}, {"ja-JP", 1}, {"en-GB", 0}, {"fr-FR", 0}};
    for (const Case& c : cases) {
        (void)saves_.Clear();
        world().device().locale = c.culture;
        world().clock().SetFixed(platform::DateTime::FromParts(2024, 3, 7, 15, 4, 5));
        LocalizationManager& manager = MakeManager();
        EXPECT_EQ(LocalizationManager::currentLang, c.language) << c.culture;
        EXPECT_EQ(saves_.GetInt(Prefs::CurrentLanguage), c.language);
        EXPECT_EQ(saves_.GetString(Prefs::LastLangDownload), "03.07.2024 03:04:05");
        world().DestroyImmediate(&manager.gameObject());
        LocalizationManager::loc.reset();
    }
}

TEST_F(LocalizationManagerTest, SavedLanguageIsKeptOrMended) {
    struct Case {
        int saved;
        int language;
    };
    // 7 is past the table: 1. 3 is DE, not an active language: 0.
    const Case cases[] = {{2, 2}, {7, 1}, {3, 0}, {-4, 0}};
    for (const Case& c : cases) {
        (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
        (void)saves_.SetPref(Prefs::CurrentLanguage, c.saved);
        LocalizationManager& manager = MakeManager();
        EXPECT_EQ(LocalizationManager::currentLang, c.language) << c.saved;
        world().DestroyImmediate(&manager.gameObject());
        LocalizationManager::loc.reset();
    }
}

TEST_F(LocalizationManagerTest, ChangeLangStoresAndAnnounces) {
    (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
    LocalizationManager& manager = MakeManager();
    std::vector<int> heard;
    manager.OnChangeLanguage.Add([&](int index) { heard.push_back(index); });

    manager.ChangeLang(1);
    EXPECT_EQ(LocalizationManager::Word("level"), "レベル");
    EXPECT_EQ(LocalizationManager::Word("only_en"), "Bow");
    manager.ChangeLang(3);  // DE is in the table but cannot be chosen
    EXPECT_EQ(LocalizationManager::currentLang, 0);
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
    EXPECT_EQ(saves_.GetInt(Prefs::CurrentLanguage), 0);
    EXPECT_EQ(LocalizationManager::Word("absent"), std::nullopt);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "EN");
}

TEST_F(LocalizationManagerTest, SecondManagerStaysIdle) {
    (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
    LocalizationManager& first = MakeManager();
    MakeManager("Key,EN,JA\nlevel,Other,他\n");
    EXPECT_EQ(LocalizationManager::Instance.get(), &first);
    EXPECT_EQ(LocalizationManager::Word("level"), "Level");
}

TEST_F(LocalizationManagerTest, WordWorksWithoutAManager) {
    EXPECT_EQ(LocalizationManager::Word("level"), "Level");
    EXPECT_EQ(LocalizationManager::Word("nation_unlocked"), "unlocked!");
}

TEST_F(LocalizationManagerTest, BuiltInTableHasEveryText) {
    const auto text =
        world().files().LoadResourceText(std::string(LocalizationManager::kTableResource));
    ASSERT_TRUE(text);
    const auto loc = LocCSVParcer::GetLocalizations(*text);
    ASSERT_EQ(loc.langs, LocalizationManager::activeLanguages);
    std::istringstream rows(*text);
    std::string row;
    std::getline(rows, row);
    int keys = 0;
    while (std::getline(rows, row)) {
        if (row.empty()) continue;
        const std::string key = row.substr(0, row.find(','));
        ++keys;
        for (int language = 0; language < 3; ++language) {
            const std::string* word = loc.GetWordByKey(language, key);
            ASSERT_NE(word, nullptr)
                << key << " in " << loc.langs[static_cast<std::size_t>(language)];
            EXPECT_FALSE(word->empty());
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(keys), loc.translates[2].words.size());
    for (const char* key :
         {"level", "nation_unlocked", "chest", "vip_terms", "size_up", "bonus1_shoot"})
        EXPECT_NE(loc.GetWordByKey(0, key), nullptr) << key;
    EXPECT_NE(loc.GetWordByKey(0, "vip_terms")->find("<ins1>"), std::string::npos);
}

}  // namespace
}  // namespace Localization
