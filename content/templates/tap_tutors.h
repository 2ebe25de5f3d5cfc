#pragma once

class Initer;

namespace platform {
class RectTransform;
}

namespace content {

// The new-feature windows of the level canvas and the map and arena tabs
// their hands end on.
inline constexpr const char* kTabsName = "BottomPanel/Grid";
inline constexpr const char* kMapTabName = "MapTab";
inline constexpr const char* kArenaTabName = "ArenaTab";
inline constexpr const char* kMapOpenWindowName = "MapOpenWindow";
inline constexpr const char* kArenaOpenWindowName = "ArenaOpenWindow";
inline constexpr const char* kExtensionWindowName = "ExtensionWindow";
inline constexpr const char* kNationWindowName = "NationWindow";
inline constexpr const char* kTapPromptText = "Tap to continue";

// The storage lesson's dimming layer and hands.
inline constexpr const char* kStorageDimmerName = "StorageDimmer";
inline constexpr const char* kStorageFingerName = "StorageFinger";
inline constexpr const char* kDragFingerName = "DragFinger";

// Adds them, and the storage lesson, to a level canvas whose merge controls
// and bottom bar are built.
void BuildTapTutors(platform::RectTransform& root, Initer& initer);

}  // namespace content
