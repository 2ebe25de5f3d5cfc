/*
 * Keeps an on/off state in step with its checkmark and with an optional group. A click or setter
 * goes through Set, which lets an active group enforce its rule before the graphic changes and
 * listeners hear of it. The toggle registers with the group while enabled and leaves it on disable
 * or destroy.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/toggle_group.h"

namespace platform {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (group_) group_->UnregisterToggle(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group_ && isActiveAndEnabled()) {
        group_->RegisterToggle(*this);
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked, so AnyTogglesOn no longer counts a toggle being switched
    // off, and the others that NotifyToggleOn switches off find this one on and stay off.
    isOn_ = value;
    if (group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last toggle of a group that forbids it turns it back on.
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            isOn_ = true;
            group_->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(*this);
    group_.Reset();
}

}  // namespace platform
