#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/color_block.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite_state.h"

namespace platform {

class Image;
class RectTransform;

// Base of the controls: interactable state, selection, and the transition
// that shows normal, highlighted, pressed, selected and disabled states on
// the target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;
    // Whether a press selects the control.
    bool selectOnPress = true;

    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, and no canvas group above forbids it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }
    [[nodiscard]] SelectionState currentSelectionState() const;
    [[nodiscard]] bool IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }
    [[nodiscard]] bool IsHighlighted() const { return IsActive() && IsInteractable() && isPointerInside_; }
    [[nodiscard]] Image* image() const;
    [[nodiscard]] RectTransform* rectTransform() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Shows the current state on the target graphic.
    void EvaluateAndTransition();

private:
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace platform
