#pragma once

#include <functional>

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class Transform;
}  // namespace platform
namespace UI {
class MergerStorageWindow;
}
namespace Keldrath_Game {
class Merger;
namespace Gameplay {
class ArrowmanData;
}
}  // namespace Keldrath_Game

namespace Tutorials {

// The first use of the board's storage, once two nations are open: the screen
// dims but for the storage button, a hand taps it, and once the window is
// open a second hand drags the stored archer onto the board archer it merges
// with. The storage window marks the board record when it first shows; a
// stored archer that cannot merge marks it here.
class StorageTutor : public InitObject {
public:
    using platform::Component::Start;  // the lesson's own Start below takes the archer to point at
    static constexpr int kNations = 2;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kAfterOpen = 1;
    static constexpr float kHandMove = 1;
    static constexpr float kHandPause = 1;

    // The boss fight's intro, as the boss subsystem reports it: its end event
    // with the event's holder, and whether it has ended already.
    struct BossIntro {
        platform::Event<>* ended = nullptr;
        platform::Ref<platform::Object> owner;
        bool over = false;
    };
    static inline std::function<BossIntro()> CurrentBossIntro;

    // Authored.
    platform::Ref<platform::GameObject> storageButton;
    platform::Ref<platform::Canvas> canvasLocker;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> tapFinger;
    platform::Ref<platform::Transform> movingFinger;
    platform::Ref<platform::GameObject> storageCloseButton;
    platform::Ref<UI::MergerStorageWindow> mergerWindow;

    bool isStorageOpened = false;
    platform::Ref<platform::Canvas> storageButtonCanvas;
    platform::Ref<platform::GraphicRaycaster> raycaster;

    [[nodiscard]] bool Running() const noexcept { return running_; }

    void OnStage(Template::Managers::GameStage stage);
    platform::Routine WaitForInstances();
    // An archer went to the storage.
    void OnUnitInStorage();
    // The first of the board's archers of the lowest level; none on an empty board.
    [[nodiscard]] static Keldrath_Game::Gameplay::ArrowmanData* GetMinLevelMan();
    platform::Routine TutorialAnimations(platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> minLevelMan);
    platform::Routine AnimateHand(platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> minLevelMan);
    void StorageClick();
    void EndTutorial();

    void StartObject() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Arm();
    void StopStages();
    void StopStored();
    void StopBossIntro();
    void Start(Keldrath_Game::Gameplay::ArrowmanData* minLevelMan);
    void MarkComplete();
    void GiveButtonItsLayer();
    void TakeButtonLayerBack();

    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId stageListener_ = 0;
    platform::ListenerId storedListener_ = 0;
    platform::ListenerId closeListener_ = 0;
    platform::ListenerId introListener_ = 0;
    platform::Event<>* introEvent_ = nullptr;
    platform::Ref<platform::Object> introOwner_;
    platform::Ref<UI::MergerStorageWindow> closeWindow_;
    platform::ListenerId clickListener_ = 0;
    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> waitingMan_;
    // What the storage button had before the lesson gave it a layer of its own.
    bool addedCanvas_ = false;
    bool addedRaycaster_ = false;
    bool hadOverride_ = false;
    int hadSorting_ = 0;
    bool armed_ = false;
    bool running_ = false;
};

}  // namespace Tutorials
