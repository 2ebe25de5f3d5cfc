/*
 * Picks the caption colour with the higher contrast against the background as displayed.
 */
#include "platform/ui/readable_text.h"

#include "platform/core/game_object.h"
#include "platform/math/contrast.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace platform {

void ReadableText::Awake() {
    if (!text) text = GetComponent<Text>();
}

void ReadableText::Apply() {
    Text* label = text.get();
    const Graphic* under = background.get();
    if (!label || !under) return;
    // A translucent background is judged as if it lay on black.
    const Color shown = Over(under->displayedColor(), Color::Black());
    const float alpha = label->color.a;
    // Equal contrast goes to light; the caption's own alpha survives, so fades continue.
    label->color = (ContrastRatio(light, shown) >= ContrastRatio(dark, shown) ? light : dark).Alpha(alpha);
}

}  // namespace platform
