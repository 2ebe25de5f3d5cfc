#include "level_ui/counters/ui_counters_widget.h"

#include "framework/log/print.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"

namespace UI {

void UICountersWidget::FindCounters() {
    counters.clear();
    for (UIMoneyDisplay* c : gameObject().GetComponentsInChildren<UIMoneyDisplay>(true)) counters.emplace_back(c);
}

void UICountersWidget::StartObject() { FindCounters(); }

void UICountersWidget::SetPlusButtonsStateManual(bool state) {
    if (counters.empty()) FindCounters();
    for (auto& counter : counters) {
        if (!counter) continue;
        counter->ActivateAddButton(state);
        Print::Log("set pluses state " + Print::ToText(state));
    }
}

}  // namespace UI
