/*
 * Decides whether the level gets a key and places it. Start compares the level number with the one
 * kept in a static: a new number goes to the inherited Init with the configured chance, while a
 * replay places the key again if the earlier draw did. OnActive does the placing when called with
 * true.
 */
#include "battle/objects/key_generator.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(KeyGenerator) {
    // The level goes back to -1, so the next Start with a real level number counts as new.
    KeyGenerator::Instance = nullptr;
    KeyGenerator::isHaveKey = false;
    KeyGenerator::level = -1;
}

namespace {

int HeldKeys() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::KeysCount) : 0;
}

}  // namespace

void KeyGenerator::Awake() {
    Instance = this;
    // OnActive dereferences the drawn point without a test, so empty entries have to go first.
    std::erase_if(points, [](const platform::Ref<platform::Transform>& p) { return !p; });
}

void KeyGenerator::Start() {
    auto& data = Template::Managers::GameManager::GameData;
    if (!data || !data->enableKeysSpawn) return;
    const int number = Keldrath_Game::Scriptable::LevelsRegionsData::GetLevel();
    if (number != level) {
        // A new level number draws again; the flag tells only of this draw,
        // so a replay of a level whose draw failed places no key.
        isHaveKey = false;
        Init(data->keysOptions.chance, kScriptName);
        level = number;
    } else if (isHaveKey) {
        // A replay skips the draw, but the point is picked afresh and the limit on held keys still
        // applies.
        OnActive(true);
    }
}

void KeyGenerator::OnActive(bool state) {
    // With 2 keys held a third is still placed; with 3 held none is.
    if (!state || HeldKeys() > 2 || points.empty()) return;
    auto& data = Template::Managers::GameManager::GameData;
    const platform::ObjectTemplate* tmpl = data ? world().templates().Find(data->keysOptions.keyPrefab) : nullptr;
    if (!tmpl) return;
    // Set only after all the checks, so a draw that could place nothing leaves the flag off.
    isHaveKey = true;
    const int index = world().random().Range(0, static_cast<int>(points.size()));
    platform::GameObject& key = world().Instantiate(*tmpl, points[index]->position(), platform::Quaternion::Identity());
    keyObject = &key;
}

}  // namespace Keldrath_Game
