/*
 * Picks a text colour for a background by contrast ratio; on a tie the `>=` keeps `textOnDark`.
 */
#include "content/palette.h"

#include "platform/math/contrast.h"

namespace content {

platform::Color Palette::TextOn(const platform::Color& background) {
    return platform::ContrastRatio(textOnDark, background) >= platform::ContrastRatio(textOnLight, background)
               ? textOnDark
               : textOnLight;
}

}  // namespace content
