#include "content/inline_sprites.h"

#include "platform/ui/inline_sprites.h"

namespace content {

void RegisterInlineSprites() {
    constexpr const char* kCoin = "\u25CF";  // a filled circle
    constexpr const char* kGem = "\u25C6";   // a filled diamond
    platform::InlineSprites::Set(4, {kCoin});
    platform::InlineSprites::Set(15, {kCoin});
    platform::InlineSprites::Set(5, {kGem});
}

}  // namespace content
