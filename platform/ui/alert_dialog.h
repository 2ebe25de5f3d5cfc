#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The device's native alert dialog. Headless, the dialog shown is kept as
// values (a window back end may draw it); pressing its button runs the
// button's callback and closes the dialog. One dialog at a time: showing
// another replaces it.
class AlertDialog {
public:
    struct Shown {
        std::string title;
        std::string message;
        std::string positiveButton;
        std::function<void()> onPositive;
    };

    static void Show(std::string title, std::string message, std::string positiveButton,
                     std::function<void()> onPositive);
    // The dialog on screen, if any.
    [[nodiscard]] static const std::optional<Shown>& Current() noexcept;
    // Presses the positive button: closes the dialog and hands its callback to
    // the world's dispatcher, so it runs inside the next frame (at once
    // without a world). False when no dialog is shown.
    static bool PressPositive();
    static void Dismiss() noexcept;
};

}  // namespace platform
