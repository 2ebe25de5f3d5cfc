#include "level_ui/tutorials/shoot_tutorial.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/player_bastion.h"
#include "battle/bastion/trajectory.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/io/files.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game {

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::LevelManager;

Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

int AliveArchers(Gameplay::Bastion* side) {
    Gameplay::BastionMans* mans = side ? side->GetMans() : nullptr;
    if (!mans) return 0;
    int alive = 0;
    for (const auto& man : mans->Arrowmans)
        if (man && !man->IsDead()) ++alive;
    return alive;
}

}  // namespace

void FadeDots(const std::vector<platform::Ref<platform::Renderer>>& dots, platform::MaterialPropertyBlock& block,
              const platform::Color& target, float fraction) {
    const float t = platform::Mathf::Clamp01(fraction);
    for (const auto& ref : dots) {
        platform::Renderer* dot = ref.get();
        if (!dot) continue;
        dot->GetPropertyBlock(block);
        const platform::Color now = block.GetColor(ShootTutorial::HASH_MAT_Color);
        block.SetColor(ShootTutorial::HASH_MAT_Color, platform::Color::Lerp(now, target, t));
        dot->SetPropertyBlock(block);
    }
}

bool ScreenHeld(const platform::Component& any) {
    const platform::Input& input = any.world().input();
    return input.GetMouseButton(0) || input.touchCount() > 0;
}

void FirstLevelTutor::Start() {
    auto* saves = Saves();
    if (saves->GetInt(Prefs::CompletedLevels) > 1 || saves->GetBool(Prefs::TutorEnd)) return;
    if (platform::RectTransform* group = buttons.get()) {
        platform::Vector2 at = group->anchoredPosition();
        at.x = kOffScreenX;
        group->SetAnchoredPosition(at);
    }
}

void ShootTutorial::Awake() {
    Subscribe();
    // The lessons read the flags of this file: a first start writes it. An
    // existing file is left alone, so a level load never writes what the
    // game keeps in memory until its next save point.
    const std::string& path = Template::Scriptable::SavesDataObjectJson::Path;
    if (path.empty() || !world().files().Exists(path)) (void)Saves()->Save();
}

void ShootTutorial::Subscribe() {
    if (updateListener_) return;
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    updateOwner_ = gm;
    updateListener_ = gm->OnUpdate.Add([this] { UpdateObject(); });
}

void ShootTutorial::OnDestroy() {
    if (GameManager* gm = updateOwner_.get()) gm->OnUpdate.Remove(updateListener_);
    updateListener_ = 0;
    if (platform::Button* b = playButton_.get()) b->onClick.RemoveListener(playListener_);
    playListener_ = 0;
}

void ShootTutorial::StartObject() {
    // The level driver may come after this object in the scene.
    Subscribe();
    isTutor = Saves()->GetBool(Prefs::TutorEnd);
    if (isTutor) return;
    platform::Scene* scene = world().scenes().GetActiveScene();
    level = scene ? scene->name() : std::string();
    const bool first = level == kFirstLevel;
    const bool second = level == kSecondLevel;
    if (first) {
        raycasters.clear();
        if (platform::Canvas* canvas = GameManager::Canvas.get())
            for (auto* caster : canvas->gameObject().GetComponentsInChildren<platform::GraphicRaycaster>(true))
                raycasters.emplace_back(caster);
        StartCoroutine(InvokeTutor());
    }
    if (first || second) {
        isAvailableLevel = true;
        LevelManager* lm = GameManager::CurrentLevel.get();
        player = lm ? dynamic_cast<Gameplay::Player_Bastion*>(lm->Player()) : nullptr;
        if (Gameplay::Player_Bastion* p = player.get()) {
            p->RemoveLastTrajectory();
            if (Gameplay::BastionMans* mans = p->GetMans()) {
                const std::vector<float> rnd = mans->GetOverrideOffcet();
                startRndOffcet = rnd.at(0);
                startOverride = rnd.at(1);
            }
        }
    }
    if (second) {
        isLevelSecond = true;
        AddToLine();
    }
}

void ShootTutorial::AddToLine() {
    Gameplay::Player_Bastion* p = player.get();
    auto* guide = p ? p->gameObject().GetComponent<TutorTrajectory>() : nullptr;
    Trajectory* arc = guide ? guide->GetTrajectory() : nullptr;
    if (!arc) return;
    line = arc;
    arc->PrepareDots();
    arc->Hide();
    if (platform::Button* b = button.get(); b && !playListener_) {
        playButton_ = b;
        playListener_ = b->onClick.AddListener([this] { OnPlay(); });
    }
}

void ShootTutorial::OnPlay() { StartCoroutine(Play()); }

platform::Routine ShootTutorial::InvokeTutor() {
    co_await platform::WaitFrames(2);
    AddToLine();
    if (Merger* board = Merger::Instance.get()) board->Init();
    // As if pressed: the first level has no merge phase.
    if (platform::Button* b = button.get()) b->onClick.Invoke();
}

platform::Routine ShootTutorial::Play() {
    co_await platform::NextFrame();
    Trajectory* arc = line.get();
    Gameplay::Player_Bastion* p = player.get();
    if (!arc || !p) co_return;
    arc->UpdateDots(p->GetTrajectoryOffcet(), TargetForce());
    sprites.clear();
    for (const auto& dot : arc->GetDots())
        if (dot)
            if (auto* r = dot->gameObject().GetComponentInChildren<platform::Renderer>(true)) sprites.emplace_back(r);
}

bool ShootTutorial::OverUI() const {
    platform::PointerEventData data;
    const platform::Vector3 p = world().input().mousePosition();
    data.position = {p.x, p.y};
    std::vector<platform::RaycastResult> hits;
    for (const auto& ref : raycasters) {
        platform::GraphicRaycaster* caster = ref.get();
        if (!caster) continue;
        hits.clear();
        caster->Raycast(data, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

void ShootTutorial::UpdateObject() {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    TutorialPart();
    ControlsPart();
}

void ShootTutorial::TutorialPart() {
    Gameplay::Player_Bastion* p = player.get();
    if (isTutor || !isAvailableLevel || !p) return;
    Trajectory* arc = line.get();
    // Shown once aimed: before the battle its dots stand where they were made.
    if (arc && !sprites.empty() && ScreenHeld(*this)) arc->Show();
    CameraFollow* camera = CameraFollow::Instance.get();
    if (isLevelSecond && !add && camera && camera->GetMode() == CameraFollow::CameraMode::Player &&
        AliveArchers(Gameplay::Bastion::EnemySide()) <= kReaimArchers) {
        force1 = kSecondReaimForce;
        if (arc) arc->UpdateDots(p->GetTrajectoryOffcet(), force1);
        add = true;
    }
    platform::Color target = gray;
    Gameplay::BastionMans* mans = p->GetMans();
    if (!sprites.empty() && platform::Vector2::Distance(p->currentForce, TargetForce()) < kMatchDistance) {
        if (!isIn) {
            audioManager::PlayFxAudioStatic(audioManager::FxType::bowOverlap);
            OnMatchEntered.Raise();
        }
        isIn = true;
        if (mans) mans->SetRandom(startRndOffcet, startOverride);
        target = kMatchColor;
    } else {
        // A spread of nothing would send every arrow off its target (unaimed),
        // so a drag off the guide could never hit and the first level could
        // not be won without matching it: the side keeps its own spread.
        isIn = false;
        if (mans) mans->SetRandom(startRndOffcet, startOverride);
    }
    FadeDots(sprites, _materialPropertyBlock, target, kColorSpeed * world().time().deltaTime);
}

void ShootTutorial::ControlsPart() {
    CameraFollow* camera = CameraFollow::Instance.get();
    LevelManager* lm = GameManager::CurrentLevel.get();
    const bool playerTurn = lm && lm->turn == LevelManager::Turn::Player;
    const bool mergeView = camera && (camera->GetMode() == CameraFollow::CameraMode::Merge ||
                                      camera->GetMode() == CameraFollow::CameraMode::MergeView);
    platform::GameObject* hand = tutor.get();
    platform::GameObject* controls = buttons.get();
    if (mergeView || !playerTurn) {
        if (lm && !playerTurn) {
            time = 0;
            if (hand) hand->SetActive(false);
            if (controls)
                if (platform::Transform* parent = controls->transform().parent()) parent->gameObject().SetActive(true);
        }
        return;
    }
    if (time >= kHandTime && GameManager::GameStage == GameStage::Game && hand) hand->SetActive(true);
    if (!world().input().GetMouseButtonDown(0) || WindowShown.Any()) return;
    Gameplay::Player_Bastion* p = player.get();
    if (!p) p = dynamic_cast<Gameplay::Player_Bastion*>(Gameplay::Bastion::PlayerSide());
    bool free = false;
    if (!raycasters.empty()) free = (!p || p->IsOverUI()) && !OverUI();
    else free = p && !p->Locker();
    if (free && hand) hand->SetActive(false);
    time = 0;
    if (GameManager::GameStage != GameStage::EndWait && controls) controls->SetActive(true);
}

}  // namespace Keldrath_Game
