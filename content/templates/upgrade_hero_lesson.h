#pragma once

class Initer;

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace content {

// The upgrade lesson's dimming layer and hand.
inline constexpr const char* kUpgradeDimmerName = "UpgradeDimmer";
inline constexpr const char* kUpgradeHandName = "UpgradeHand";
inline constexpr const char* kUpgradeCaptionName = "UpgradeLessonCaption";

// Adds the lesson to `holder` on a level canvas whose counters and tab bar are built.
void BuildUpgradeHeroLesson(platform::RectTransform& root, platform::GameObject& holder, Initer& initer);

}  // namespace content
