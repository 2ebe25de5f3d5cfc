#include "platform/ui/alert_dialog.h"

#include <utility>

#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace platform {

namespace {
std::optional<AlertDialog::Shown> shown;
}  // namespace

KELDRATH_STATIC_RESET(AlertDialog) { shown.reset(); }

void AlertDialog::Show(std::string title, std::string message, std::string positiveButton,
                       std::function<void()> onPositive) {
    shown = Shown{std::move(title), std::move(message), std::move(positiveButton), std::move(onPositive)};
}

const std::optional<AlertDialog::Shown>& AlertDialog::Current() noexcept { return shown; }

bool AlertDialog::PressPositive() {
    if (!shown) return false;
    // The callback may show the next dialog.
    auto callback = std::move(shown->onPositive);
    shown.reset();
    if (!callback) return true;
    // The window presses the button while it reads its events, outside the
    // frame: the callback waits for the frame's service point, where a throw
    // is caught and the game's state is between steps.
    if (World* world = World::TryCurrent())
        world->dispatcher().Post(std::move(callback));
    else
        callback();
    return true;
}

void AlertDialog::Dismiss() noexcept { shown.reset(); }

}  // namespace platform
