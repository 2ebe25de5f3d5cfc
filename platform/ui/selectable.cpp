/*
 * Tracks pointer and selection state for a control and shows it as a tint or a swapped sprite on
 * its target graphic. Event handlers only set flags and then call EvaluateAndTransition, which
 * derives one state from them and applies it. The selected object itself is held by the UIEvents
 * module, so selecting and deselecting go through it.
 */
#include "platform/ui/selectable.h"

#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_events.h"

namespace platform {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        auto& events = world().Module<UIEvents>();
        // A control that can no longer be used gives up the selection, but only if it holds it.
        if (events.currentSelectedGameObject() == &gameObject()) events.SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order is the priority: a disabled control ignores the other flags, and a pressed one shows
// as pressed even if it is also selected and under the pointer.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Null when the target graphic is missing or is not an Image; sprite swapping is then skipped.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

void Selectable::Select() {
    auto& events = world().Module<UIEvents>();
    // A selection change is already under way, so a nested one is not started.
    if (events.alreadySelecting()) return;
    events.SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (selectOnPress && IsInteractable()) Select();
    // Set even when the control is not interactable; the Disabled state hides it until interaction
    // is allowed again.
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; otherwise the one on this object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(); }

void Selectable::OnDisable() {
    isPointerDown_ = isPointerInside_ = false;
    // The module is looked up and may be absent, unlike in Select, which takes it as present.
    if (auto* events = world().FindModule<UIEvents>())
        if (events->currentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
    // Cleared directly, so the flag does not depend on OnDeselect being delivered.
    hasSelection_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0, true, true);
}

// Picks up changes that raise no event here, such as a canvas group blocking interaction or a
// public color being edited.
void Selectable::LateUpdate() { EvaluateAndTransition(); }

void Selectable::EvaluateAndTransition() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // An inactive control is drawn as Normal, whatever its flags say.
    const SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    switch (transition) {
        case Transition::ColorTint: {
            Color c = colors.normalColor;
            switch (state) {
                case SelectionState::Highlighted: c = colors.highlightedColor; break;
                case SelectionState::Pressed: c = colors.pressedColor; break;
                case SelectionState::Selected: c = colors.selectedColor; break;
                case SelectionState::Disabled: c = colors.disabledColor; break;
                case SelectionState::Normal: break;
            }
            g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap:
            if (Image* img = image()) {
                switch (state) {
                    case SelectionState::Highlighted: img->overrideSprite = spriteState.highlightedSprite; break;
                    case SelectionState::Pressed: img->overrideSprite = spriteState.pressedSprite; break;
                    case SelectionState::Selected: img->overrideSprite = spriteState.selectedSprite; break;
                    case SelectionState::Disabled: img->overrideSprite = spriteState.disabledSprite; break;
                    // Dropping the override lets the image show its own sprite again.
                    case SelectionState::Normal: img->overrideSprite.clear(); break;
                }
            }
            break;
        case Transition::None:
        // Animation is accepted as a setting but changes nothing here.
        case Transition::Animation: break;
    }
}

}  // namespace platform
