/*
 * Restarts the count from 10 on each enable, stopping a count still running.
 */
#include "bonus/crossbow/ui_timeout_timer.h"

#include <string>

#include "platform/ui/text.h"

void UITimeoutTimer::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(Count());
}

platform::Routine UITimeoutTimer::Count() {
    for (int left = 10; left >= 0; --left) {
        if (_text) _text->SetText(std::to_string(left));
        // No wait follows the 0.
        if (left > 0) co_await platform::WaitRealSeconds(1);
    }
}
