#pragma once

namespace platform {
class RectTransform;
}
namespace Arena {
class Arena_DataController;
}

namespace content {

// The overlay of the level canvas whose cards carry the arena items won on
// the merge board into the arena tab; over the tab bar.
void BuildMergeArenaCards(platform::RectTransform& root, Arena::Arena_DataController& record);

}  // namespace content
