#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {

class Graphic;
class Text;

// Keeps a caption legible on a graphic whose colour changes (a button's
// normal, pressed and disabled tints): after the graphics took their colours
// for the frame, the caption takes whichever of its two colours contrasts
// more with what the graphic shows.
class ReadableText final : public Component {
public:
    Ref<Graphic> background;
    Ref<Text> text;  // found on the same object when unset
    Color light = Color::White();
    Color dark = Color::Black();

    void Awake() override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    void Apply();
};

}  // namespace platform
