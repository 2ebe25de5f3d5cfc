#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace platform {

// Fades the image's colour to `alpha`; the tween stops with the image.
inline TweenHandle FadeImage(Image& image, float alpha, float duration) {
    const Ref<Image> ref(&image);
    return Tween::Fade([ref] { return ref ? ref->color : Color{}; },
                       [ref](Color c) {
                           if (ref) ref->color = c;
                       },
                       alpha, duration)
        .SetTarget(&image)
        .SetLink(image.gameObject());
}

}  // namespace platform
