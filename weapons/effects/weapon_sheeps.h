#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_loop_container.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "weapons/skill_weapon.h"

namespace platform {
class GameObject;
class ObjectTemplate;
class ParticleSystem;
class Renderer;
}  // namespace platform
namespace Keldrath_Game::Gameplay {
class Arrowman;
}
namespace Template::Managers {
class LevelManager;
class UIManager;
}  // namespace Template::Managers

namespace Keldrath_Game::SuperWeapons {

// Turns every enemy archer that can take it into a sheep for a number of
// player turns: a sheep cannot shoot and any hit kills it. One spell is
// active at a time; casting again while it runs starts its count again.
class WeaponSheeps : public SkillWeapon {
public:
    // One transformed archer. Its death listener points at this entry, so
    // entries never move once made.
    class DataCollect {
    public:
        platform::Ref<Gameplay::Arrowman> arrowman;
        // Every renderer under the archer, taken before the sheep joins it.
        std::vector<platform::Ref<platform::Renderer>> renderers;
        platform::Ref<platform::GameObject> sheep;
        // Left in the scene so the puff stays where the sheep stood.
        platform::Ref<platform::ParticleSystem> particles;
        float startHealth = 0;
        platform::Ref<WeaponSheeps> sheeps;
        bool playHitSound = true;

        DataCollect(Gameplay::Arrowman& man, const platform::ObjectTemplate* sheepPrefab, WeaponSheeps& owner);
        ~DataCollect();
        DataCollect(const DataCollect&) = delete;
        DataCollect& operator=(const DataCollect&) = delete;

        void Active();
        // The archer's own look comes back (also when it died as a sheep).
        void Disable();

    private:
        void StopListening();
        bool listening_ = false;
    };

    // The active spell.
    static inline platform::Ref<WeaponSheeps> Instance;
    // The bleating of the active spell, shared by every cast.
    static inline AudioLoopContainer loopContainer;

    std::string sheepPrefab;
    std::vector<std::unique_ptr<DataCollect>> datas;
    int turnsCount = 2;
    int turn = 0;

    static int Speed();

    void Init();
    void Check();
    void ResetTurns();
    void Final();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Cast();
    void StopLoop();
    void StopListening();

    bool inited_ = false;
    platform::Ref<Template::Managers::LevelManager> levelSource_;
    platform::Ref<Template::Managers::UIManager> endSource_;
};

}  // namespace Keldrath_Game::SuperWeapons
