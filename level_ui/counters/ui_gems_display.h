#pragma once

#include <functional>
#include <optional>

#include "framework/flow/game_stage.h"
#include "level_ui/counters/i_ui_counter_display.h"

namespace UI {

// The gem counter: hidden until the player holds gems or reaches the first
// level that pays them; on that level it pops in at the level's end.
class UIGemsDisplay : public IUICounterDisplay {
public:
    static inline platform::Ref<UIGemsDisplay> Instance;

    // The first level (1-based) whose reward pays gems; 0 when none does.
    int openLevel = 0;

    [[nodiscard]] bool IsCantShow() const;
    void UpdateText() override;
    [[nodiscard]] int GetCoins() const override;
    [[nodiscard]] int ShopPlacement() const override { return 1; }
    void GameManagerOnOnChangeGameState(Template::Managers::GameStage stage);

    void Awake() override;
    void StartObject() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForInit();

    platform::ListenerId stageListener_ = 0;
    bool started_ = false;
    bool poppedIn_ = false;
};

// The brick counter: hidden until a level end that pays bricks.
class UIBricksDisplay : public IUICounterDisplay {
public:
    static inline platform::Ref<UIBricksDisplay> Instance;

    // Bricks live in the bastion skins' build record (filled by the lobby;
    // reset with every world): the count, none without the skins; and the
    // event of its changes, with the component holding it as `owner`.
    static inline std::function<std::optional<int>()> BricksCount;
    static inline std::function<platform::Event<int>*(platform::Ref<platform::Component>& owner)> BricksChanged;

    void UpdateText() override;
    [[nodiscard]] int GetCoins() const override;
    [[nodiscard]] int ShopPlacement() const override { return 2; }
    void GameManagerOnOnChangeGameState(Template::Managers::GameStage stage);

    void Awake() override;
    void StartObject() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForInit();

    platform::ListenerId stageListener_ = 0;
    platform::ListenerId bricksListener_ = 0;
    platform::Ref<platform::Component> skinsManager_;
    platform::Event<int>* bricksEvent_ = nullptr;
    bool started_ = false;
};

}  // namespace UI
