// The consent buttons of the level scene: each waits for its consent step
// with the button switched off, and the settings button shows only when the
// consent platform has something to offer.
#include "flow_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/consent_response.h"
#include "platform/services/scripted_consent_platform.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Template::Managers::UIManager;

class LevelEndConsentTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        consent = &platform::ServicesOf(world()).Install<platform::ScriptedConsentPlatform>(
            world().dispatcher());
        LoadLevelScene("Level 1");
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        platform::GameObject& o = world().scenes().GetActiveScene()->CreateObject("ConsentButton");
        o.AddComponent<platform::Image>();
        button = o.AddComponent<platform::Button>();
    }

    platform::ScriptedConsentPlatform* consent = nullptr;
    UIManager* ui = nullptr;
    platform::Button* button = nullptr;
};

TEST_F(LevelEndConsentTest, SettingsLayerHoldsItsButtonUntilThePlatformAnswers) {
    ui->OpenOptionsCMP(button);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(consent->firstLayerShowing());
    world().StepFrames(5);
    EXPECT_FALSE(button->interactable());

    consent->DeliverResponse(platform::ConsentResponse{});
    world().StepFrames(2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(LevelEndConsentTest, GdprWindowFromTheSettingsGivesTheButtonBack) {
    ui->OpenOptions(button);
    world().StepFrames(2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(LevelEndConsentTest, SettingsButtonShowsOnlyWithConsentsToEdit) {
    button->SetInteractable(false);
    ui->ShowCMPButton(button);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable());

    platform::ConsentResponse response;
    response.consents.push_back({});
    consent->DeliverResponse(response);  // replaces the platform's consents
    world().StepFrames(1);
    ui->ShowCMPButton(button);
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace
