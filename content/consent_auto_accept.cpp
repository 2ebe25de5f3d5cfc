/*
 * Watches for the consent window in the Update phase, notes when a window is first seen, and after
 * the delay taps the middle of its accept button once.
 */
#include "content/consent_auto_accept.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/core/world_module.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_manager.h"

namespace content {

namespace {

constexpr float kDelaySeconds = 1.0f;

class ConsentAutoAccept final : public platform::WorldModule {
public:
    using WorldModule::WorldModule;

    void OnPhase(platform::FramePhase phase) override {
        if (phase != platform::FramePhase::Update || platform::ServicesOf(world()).faults().gdprNeverPressed) return;
        UCM::UserConsentManager* manager = UCM::UserConsentManager::Existing();
        UCM::GDPRWindowController* window = manager ? manager->Window() : nullptr;
        if (!window || window->accepted() || !window->acceptButton) {
            // Forgetting the window makes the delay start afresh when it can be pressed again.
            seen_ = nullptr;
            return;
        }
        // Unscaled time keeps the delay running while the game's time is stopped.
        const float now = world().time().unscaledTime;
        // A window first seen at 10.0 is tapped in the first update at 11.0 or later.
        if (seen_.get() != window) {
            seen_ = window;
            shownAt_ = now;
            return;
        }
        if (now - shownAt_ < kDelaySeconds || tapped_.get() == window) return;
        // Marked before the tap, so a window gets one attempt, even when the button has no rect to
        // aim at.
        tapped_ = window;
        auto* rect = window->acceptButton->gameObject().GetComponent<platform::RectTransform>();
        if (rect) world().input().Tap(platform::ui::ScreenCenter(*rect));
    }

private:
    platform::Ref<UCM::GDPRWindowController> seen_;
    platform::Ref<UCM::GDPRWindowController> tapped_;
    float shownAt_ = 0;
};

}  // namespace

void InstallConsentAutoAccept(platform::World& world) { (void)world.Module<ConsentAutoAccept>(); }

}  // namespace content
