#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/flow/game_stage.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace QuestsSystem {
class QuestsManager;
}

namespace QuestsSystem::UI {

// After a battle, one small pop-up per quest the battle advanced slides in
// and counts its progress up. The copy taken when the battle starts and the
// queue outlive the level scene's reload that follows.
class UIQuestsPopups : public platform::Component {
public:
    struct PopupData {
        std::string questName;
        int startValue = 0, endValue = 0, targetValue = 1;
    };
    struct PopupUI {
        platform::Ref<platform::RectTransform> rect;
        platform::Ref<platform::Text> text, valueText;
        platform::Ref<platform::RectTransform> value, valueParent;
        platform::Ref<platform::Image> valueImage;
        platform::Color valueColor{0.25f, 0.66f, 0.35f, 1}, endValueColor{0.95f, 0.71f, 0.2f, 1};
    };
    // The quests' values as a battle found them.
    struct Snapshot {
        std::string dailyEnd, specialEnd;
        std::vector<int> daily, special;
    };

    PopupUI popupUI;

    [[nodiscard]] static Snapshot Take(const QuestsManager& quests);
    // Queues a pop-up per live quest advanced since `cached`, unclaimed and
    // below its target, once per text; a set replaced since gives none.
    static void Compare(const Snapshot& cached, const QuestsManager& live, std::deque<PopupData>& out);
    static void CacheActualData();
    [[nodiscard]] static const std::deque<PopupData>& Queue() noexcept { return poppups_; }
    [[nodiscard]] static bool HasCache() noexcept { return cachedData_.has_value(); }
    static void ResetStatics() noexcept;

    void StartPopupsLogic();
    void StartPopupsAnimations();
    void StopPopups();
    [[nodiscard]] bool Running() const noexcept { return running_; }
    // Where the panel rests on screen and off it (its own width to the left).
    [[nodiscard]] float HiddenX() const;

    void Start() override;
    void OnDisable() override;

private:
    void OnStage(Template::Managers::GameStage stage);
    platform::Routine WaitForLobby();
    platform::Routine Sequence();
    platform::Routine Play(PopupData popup);
    platform::Routine Count(PopupData popup);
    void Slide(float x);
    void SetFill(float fraction);

    static inline std::optional<Snapshot> cachedData_;
    static inline std::deque<PopupData> poppups_;

    bool running_ = false;
    bool listening_ = false;
    platform::ListenerId stageListener_ = 0, paymentListener_ = 0;
    platform::TweenHandle slide_, fill_, colour_;
};

}  // namespace QuestsSystem::UI
