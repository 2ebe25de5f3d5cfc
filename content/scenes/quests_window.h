#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace Lobby {
class Lobby_QuestsWindow;
}
namespace QuestsSystem::UI {
class UIQuestsPopups;
}

namespace content {

// The lobby's quests window: the daily list and the special list, each under
// its countdown, with a row per quest drawn from the row template.
inline constexpr const char* kQuestRowTemplate = "QuestRow";
inline constexpr const char* kQuestsWindowName = "QuestsWindow";

void RegisterQuestRow(platform::World& world);
// Built hidden on `parent`; the lobby's progress windows initialise it.
Lobby::Lobby_QuestsWindow& AddQuestsWindow(platform::RectTransform& parent);
// The after-battle progress pop-up, off the left edge of `parent` until a battle advanced a quest.
inline constexpr const char* kQuestPopupName = "QuestPopup";
QuestsSystem::UI::UIQuestsPopups& AddQuestsPopups(platform::RectTransform& parent);

}  // namespace content
