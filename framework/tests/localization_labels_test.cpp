/*
 * Runs the localization manager with the components that show its words: labels, a language
 * button, a feature caption and a tool that lists a table, plus the frame rate read-out. SetUp
 * builds one manager from a four-language table, and the labels take their authored text as the
 * key to look up. A language change goes through the manager and reaches the labels that are
 * alive. The manager must also outlast scene loads and win over the copy that a newly loaded scene
 * brings along.
 */
#include <gtest/gtest.h>

#include "framework/localization/languages_test.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/localization/ui_feature_translation.h"
#include "framework/localization/ui_language_button.h"
#include "framework/log/fps_show.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/input/input.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/text.h"

namespace Localization {
namespace {

class LocalizationLabelsTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
        auto& object = world().CreateObject("Localization");
        // Kept inactive while the component gets its save object and table, and switched on at the
        // end, so the manager does not start before its fields are set.
        object.SetActive(false);
        manager_ = object.AddComponent<LocalizationManager>();
        manager_->saves = &saves_;
        // The order of the columns fixes the numbers used by ChangeLang: EN is 0, DE 1, JA 2 and
        // KO 3.
        manager_->data =
            "Key,EN,DE,JA,KO\nlevel,Level,Stufe,レベル,레벨\narena,Arena,Arena,アリーナ,아레나\n"
            "nation_unlocked,unlocked!,frei!,解放！,잠금 해제!\n";
        object.SetActive(true);
    }
    // The text is set before any localizing component is added, because that component takes the
    // text it finds as its key. The object is named after the text too, so Find can reach it.
    platform::Text& MakeLabel(const char* authored) {
        auto& object = world().CreateObject(authored);
        auto* label = object.AddComponent<platform::Text>();
        label->SetText(authored);
        return *label;
    }
    Template::Scriptable::SavesDataObjectJson saves_;
    LocalizationManager* manager_ = nullptr;
};

TEST_F(LocalizationLabelsTest, LanguageButtonCyclesActiveLanguagesAndLabelsFollow) {
    platform::Text& level = MakeLabel("level");
    level.gameObject().AddComponent<LocalizedText>();
    // Its key is not in the table, so it has to keep its own text through the language changes.
    platform::Text& missing = MakeLabel("no_such_key");
    missing.gameObject().AddComponent<LocalizedText>();
    platform::Text& code = MakeLabel("");
    auto* button = code.gameObject().AddComponent<UILanguageButton>();
    button->text = &code;
    world().StepFrames(1);
    EXPECT_EQ(level.text(), "Level");
    EXPECT_EQ(code.text(), "EN");

    // DE is in the table but cannot be chosen: EN -> JA -> KO -> EN.
    const std::pair<const char*, const char*> steps[] = {
        {"JA", "レベル"}, {"KO", "레벨"}, {"EN", "Level"}};
    for (const auto& [lang, word] : steps) {
        // The button is reached by method name, as a scene's button event would do it; true means
        // that something on the object took the message.
        EXPECT_TRUE(code.gameObject().SendMessage("NextLang"));
        EXPECT_EQ(code.text(), lang);
        EXPECT_EQ(level.text(), word);
        EXPECT_EQ(missing.text(), "no_such_key");
    }

    // A destroyed label is no longer called.
    world().Destroy(level.gameObject());
    // One frame lets the destruction take effect before the next language change calls the labels.
    world().StepFrames(1);
    // The number is the column in the table, not the place in the button's cycle, so 2 is JA
    // although DE is skipped there.
    manager_->ChangeLang(2);
    EXPECT_EQ(code.text(), "JA");
}

TEST_F(LocalizationLabelsTest, ManagerOutlivesSceneLoadsAndNewLabelsFollowIt) {
    world().scenes().Register("Level", [this](platform::Scene& scene) {
        auto& copy = scene.CreateObject("Localization");
        copy.SetActive(false);
        auto* manager = copy.AddComponent<LocalizationManager>();
        manager->saves = &saves_;
        // The copy's table has other words and no DE column. If this manager took over, the label
        // would read something other than "레벨".
        manager->data = "Key,EN,JA,KO\nlevel,Other,他,다른\n";
        copy.SetActive(true);
        auto& object = scene.CreateObject("level");
        object.AddComponent<platform::Text>()->SetText("level");
        object.AddComponent<LocalizedText>();
    });
    manager_->ChangeLang(3);  // KO in this table
    // The second load replaces the first scene, so its label is a new one and must again find the
    // old manager and the language chosen before.
    for (int load = 0; load < 2; ++load) {
        world().scenes().LoadScene("Level");
        world().StepFrames(1);
        EXPECT_EQ(LocalizationManager::Instance.get(), manager_);
        platform::GameObject* label = world().Find("level");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<platform::Text>()->text(), "레벨");
    }
    // This change reaches a label that is already on screen, and the choice is stored as the
    // column number.
    manager_->ChangeLang(2);
    EXPECT_EQ(world().Find("level")->GetComponent<platform::Text>()->text(), "レベル");
    EXPECT_EQ(saves_.GetInt(Prefs::CurrentLanguage), 2);

    // A label switched off meanwhile shows the current language when back on.
    platform::Text* text = world().Find("level")->GetComponent<platform::Text>();
    text->gameObject().SetActive(false);
    // The key is put back while the label is off, so the right word can only come from switching
    // it on again.
    text->SetText("level");
    text->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "レベル");
}

TEST_F(LocalizationLabelsTest, FeatureCaptionAndTableTool) {
    platform::Text& caption = MakeLabel("arena");
    caption.gameObject().AddComponent<UIFeatureTranslation>();
    // The caption joins two lookups: "arena" gives the coloured name, and "nation_unlocked" gives
    // the word after it. It is there as soon as the component is added, without a frame in
    // between.
    EXPECT_EQ(caption.text(), "<color=yellow>Arena</color> unlocked!");

    auto& templ = world().templates().Register(
        "LabelTemplate", [](platform::GameObject& root) { root.AddComponent<platform::Text>(); });
    auto& holder = world().CreateObject("holder");
    auto* tool = holder.AddComponent<LanguagesTest>();
    tool->textPrefabs = &templ;
    tool->parent = &holder.transform();
    // The rows stand as b, then a, yet the first label made is "a": the items follow the order of
    // the keys. The label shows the key and not its word "A".
    tool->data = "Key,EN\nb,B\na,A\n";
    EXPECT_EQ(tool->GenerateItems(), 2);
    ASSERT_EQ(holder.transform().childCount(), 2);
    EXPECT_EQ(holder.transform().GetChild(0).gameObject().GetComponent<platform::Text>()->text(),
              "a");
}

TEST_F(LocalizationLabelsTest, FrameRateReadOut) {
    // Set before the component is made, since its font size and height are read right after; a
    // height of 1080 goes with 18 for both.
    world().input().SetScreenSize(1920, 1080);
    auto* fps = world().CreateObject("FPS").AddComponent<Keldrath_Game::FPSShow>();
    EXPECT_EQ(fps->style.fontSize, 18);
    EXPECT_EQ(fps->rect.height, 18);
    // Called by hand to build the label. No frame has been measured yet, so it must give 0 and not
    // divide by nothing.
    fps->OnGUI();
    EXPECT_EQ(fps->label(), "0 fps");
    // 200 frames of 1/60 second are a little over three seconds, enough for the reading to settle
    // on 60.
    world().StepFrames(200, 1.0f / 60);
    fps->OnGUI();
    EXPECT_EQ(fps->label(), "60 fps");
}

}  // namespace
}  // namespace Localization
