#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class Camera;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace platform
class mapCharacterAnim;
class mapHero;
class mapUILookAt;

// A region's boss figure on the world map. Its health is also its level; the
// fight against the hero is decided before the animations play it out.
class mapBoss final : public platform::Component {
public:
    enum class State { wait = 0, battle = 1, win = 2, die = 3 };

    static int AnimInt();

    float myHealth = 10;
    int maxHealth = 10;
    platform::Ref<platform::Animator> myAnim;
    platform::Ref<mapUILookAt> levelLook;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::GameObject> canvasObj;
    platform::Ref<platform::Image> lookerUIImage;
    std::string disabledUIImage = "BossFogged";
    platform::Ref<mapCharacterAnim> bossAnim;
    bool winBattle = false;
    platform::Ref<mapHero> attackHero;
    State myState = State::wait;

    void Init(platform::Camera* camera);
    void UpdateLevelText(int level);
    [[nodiscard]] int GetMyHealth() const { return static_cast<int>(myHealth); }
    void AttackHero(mapHero& hero, bool bossWins);
    void MakeSwordAttack();
    void ReduceHealth();
    void SetLoose();
    void SetWin();
    void BackToWait();
    void SetAllMeshesColor(const std::shared_ptr<platform::Material>& material);
    void ActiveLevelCloud(bool show);
    void SetBiggerText(bool value);
    void SetState(State state) { myState = state; }
    void StartSmoothHeathReduce(float /*time*/) {}
    // The badge's number while it counts down from `from` to `to` after
    // `elapsed` of its 0.1 s: halves go to the even neighbour.
    [[nodiscard]] static int CountdownValue(float from, float to, float elapsed);

    void Update() override;
    void OnDestroy() override;

private:
    void SetAnim(int value);
    void StopStrikes();

    platform::ListenerId strikeListener_ = 0;
    bool countingDown_ = false;
    float countFrom_ = 0, countTo_ = 0, countElapsed_ = 0, hitDamage_ = 0;
};
