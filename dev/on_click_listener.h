#pragma once

#include <functional>
#include <utility>

namespace Keldrath_Game {

// The bridge through which the native alert reports its button.
class OnClickListener {
public:
    explicit OnClickListener(std::function<void()> callback) : Callback(std::move(callback)) {}

    // The dialog's button was clicked.
    void onClick() const {
        if (Callback) Callback();
    }

    std::function<void()> Callback;
};

}  // namespace Keldrath_Game
