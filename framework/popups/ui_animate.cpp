/*
 * Runs one authored tween at a time, killing the previous one before starting another.
 */
#include "framework/popups/ui_animate.h"

namespace Template::Tweaks {

void UIAnimate::PlayForward() {
    playing_.Kill();
    if (forward) playing_ = forward(*this);
}

void UIAnimate::PlayBackward() {
    playing_.Kill();
    if (backward) playing_ = backward(*this);
}

}  // namespace Template::Tweaks
