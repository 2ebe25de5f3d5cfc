#pragma once

namespace platform {
class RectTransform;
}

namespace content {

inline constexpr const char* kOptionsWindowName = "OptionsWindow";

// The level's options window (sound, music, vibration, privacy) and the back
// key that opens it and closes the topmost popup; on the level canvas `root`.
void BuildOptionsWindow(platform::RectTransform& root);

}  // namespace content
