// The consent buttons of the level scene: each waits for its consent step
// with the button switched off, and the settings button shows only when the
// consent platform has something to offer.
#include "flow_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/consent_response.h"
#include "platform/testing/scripted_consent_platform.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "services/consent/consent_steps.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_manager.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Template::Managers::UIManager;

// Fixture for the consent tests: a loaded level, a scripted consent platform whose answers the
// test sends by hand, and a bare button that is passed to the UIManager methods.
class LevelEndConsentTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The scripted platform is installed before the level loads, so it is already in place for
        // whatever the scene starts.
        consent = &platform::ServicesOf(world()).Install<platform::ScriptedConsentPlatform>(
            world().dispatcher());
        LoadLevelScene("Level 1");
        ui = UIManager::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ui
        // without checking it again.
        ASSERT_NE(ui, nullptr);
        platform::GameObject& o = world().scenes().GetActiveScene()->CreateObject("ConsentButton");
        o.AddComponent<platform::Image>();
        button = o.AddComponent<platform::Button>();
    }

    platform::ScriptedConsentPlatform* consent = nullptr;
    UIManager* ui = nullptr;
    platform::Button* button = nullptr;
};

TEST_F(LevelEndConsentTest, SettingsLayerHoldsItsButtonUntilThePlatformAnswersOrCloses) {
    auto& manager = UCM::UserConsentManager::Instance();
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "closed unanswered");
        // Filled again in each round: with an empty list the step ends at once, as the last part
        // of this test shows, and there would be no wait to look at.
        manager.context().CmpConsents = {{"t", "Ads", true}};
        ui->OpenOptionsCMP(button);
        EXPECT_FALSE(button->interactable());
        EXPECT_TRUE(consent->firstLayerShowing());
        // Five frames pass without a response, so the button must be held by the missing answer
        // and not by a frame count.
        world().StepFrames(5);
        EXPECT_FALSE(button->interactable());

        platform::ConsentResponse response;
        response.answered = answered;
        consent->DeliverResponse(response);
        world().StepFrames(2);
        EXPECT_TRUE(button->interactable());
        // The one-layer mark is cleared either way: the next press shows again.
        EXPECT_FALSE(UCM::SettingsCmpStep::showing);
    }
    // Nothing to show: done at once, the button given back.
    manager.context().CmpConsents.clear();
    // The two rounds above have already raised this count, so it is compared with its value before
    // the press and not with zero.
    const int shows = consent->firstLayerShows();
    ui->OpenOptionsCMP(button);
    world().StepFrames(2);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(consent->firstLayerShows(), shows);
}

TEST_F(LevelEndConsentTest, GdprWindowFromTheSettingsGivesTheButtonBackOnceAccepted) {
    ui->OpenOptions(button);
    world().StepFrames(2);
    EXPECT_FALSE(button->interactable());
    // Asserted, not just expected, because the next line reads the window's accept button.
    auto* window = UCM::UserConsentManager::Instance().Window();
    ASSERT_NE(window, nullptr);
    platform::ui::Click(*window->acceptButton);
    world().StepFrames(2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(LevelEndConsentTest, SettingsButtonShowsOnlyWithConsentsToEdit) {
    auto& manager = UCM::UserConsentManager::Instance();
    // The platform's layer never answered before.
    world().settings().DeleteKey(UCM::UserConsentContext::StoredCmpKey);
    // Switched off first, so that the check below proves ShowCMPButton makes the button pressable
    // again even when it hides it.
    button->SetInteractable(false);
    ui->ShowCMPButton(button);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable());

    // One consent is on offer here, so only the country and the missing stored answer can still
    // keep the button hidden.
    platform::ConsentReadyStatus status;
    status.countryCode = "BR";
    status.consents.push_back({"t", "Ads", true});
    manager.context().CmpReadyStatus = status;
    ui->ShowCMPButton(button);
    EXPECT_FALSE(button->gameObject().activeSelf());  // not a listed country, never answered
    // Only the country changes, which shows that a listed country with a consent to edit is enough
    // without an earlier answer.
    manager.context().CmpReadyStatus->countryCode = "DE";
    ui->ShowCMPButton(button);
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace
