#pragma once

namespace content {

// The pictures the game's labels name by <sprite=N>: the coin (4, and 15 in
// the key room's prices) and the gem (5, the shop's gem prices), drawn as
// glyphs in the label's colour.
void RegisterInlineSprites();

}  // namespace content
