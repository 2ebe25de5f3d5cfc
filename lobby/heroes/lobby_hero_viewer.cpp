/*
 * Shows one hero as a figure in its own environment, with the viewer's scene, camera and light
 * taking over from the lobby's. Show replaces the previous figure, poses the new one and switches
 * the lobby view off; Hide starts a fade and a delayed Close, which tells the listeners and gives
 * the lobby back. Between the two, Update places the camera by the hero's offsets, and level-up
 * presses from the UI play particles and an animation.
 */
#include "lobby/heroes/lobby_hero_viewer.h"

#include "battle/units/arrowman.h"
#include "framework/utils/extensions.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/lobby_hero_viewer_ui.h"
#include "lobby/lobby_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace HeroesView {

KELDRATH_STATIC_RESET(Lobby_HeroViewer) { Lobby_HeroViewer::Instance = nullptr; }

namespace {

// Returns null for an empty or unknown template name, so a hero without an environment simply
// shows none.
platform::GameObject* Spawn(platform::World& world, const std::string& name, platform::Transform* parent) {
    const platform::ObjectTemplate* t = name.empty() ? nullptr : world.templates().Find(name);
    if (!t) return nullptr;
    return &world.Instantiate(*t, parent);
}

// Camera and sun change together, so the lobby's light does not fall on the hero while the viewer
// is open.
void SetLobbyView(bool lobbyShows) {
    if (platform::Camera* lobbyCamera = Lobby::Lobby_Manager::LobbyCamera()) lobbyCamera->SetEnabled(lobbyShows);
    if (platform::Light* sun = Lobby::Lobby_Manager::Sun()) sun->SetEnabled(lobbyShows);
}

}  // namespace

void Lobby_HeroViewer::Awake() {
    Instance = this;
    if (camera) {
        // The authored camera pose is kept as the base to which Update adds each hero's offsets.
        pos = camera->transform().localPosition();
        rot = camera->transform().localRotation();
    }
    if (ui) ui->OnLevelUpPressed.Add(this, [this] { PlayLevelUpParticles(); });
}

void Lobby_HeroViewer::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

bool Lobby_HeroViewer::IsHeroViewActive() const {
    return camera && camera->enabled() && camera->gameObject().activeInHierarchy();
}

void Lobby_HeroViewer::Show(std::shared_ptr<Heroes::HeroData> hero) {
    if (!hero) return;
    heroData = std::move(hero);
    // Opening again makes Hide available for the new showing.
    hiding_ = false;
    // The old objects go first, since the Refs below are overwritten and would no longer lead to
    // them.
    if (spawnedCharacter) platform::Destroy(spawnedCharacter.get());
    if (spawnedEnvironment) platform::Destroy(spawnedEnvironment.get());
    // The figure of the hero's boss-fight template, as the chest reveal shows
    // heroes: the unit template is a fighter of the level (it announces its
    // projectiles to the level's pools), which a figure on show must not be.
    spawnedCharacter =
        Spawn(world(), heroData->prefabBoss.empty() ? heroData->prefab : heroData->prefabBoss, characterSpawner.get());
    spawnedEnvironment = Spawn(world(), heroData->environment, environmentSpawner.get());
    if (platform::GameObject* figure = spawnedCharacter.get()) {
        figure->name = heroData->prefab;
        Content::Scripts::Extensions::ChangeLayerWithChilds(*figure, platform::LayerMask::NameToLayer("LobbyView"));
        platform::Transform& t = figure->transform();
        t.SetLocalPosition(platform::Vector3::Zero());
        t.SetLocalEulerAngles({0, heroData->angleOffset, 0});
        // Multiplies the template's own scale: a scaleModify of 1 gives 1.3 times the template's
        // size, 0.5 gives 0.65 times.
        t.SetLocalScale(t.localScale() * (heroData->scaleModify * 1.3f));
        if (auto* man = figure->GetComponent<Keldrath_Game::Gameplay::Arrowman>())
            if (platform::Animator* animator = man->GetAnimator())
                animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    }
    gameObject().SetActive(true);
    // The viewer's scene becomes the active one for the showing; Close hands that role back to the
    // lobby's scene.
    if (platform::Scene* own = gameObject().scene()) (void)world().scenes().SetActiveScene(own);
    SetLobbyView(false);
    if (ui) ui->Init(heroData);
}

void Lobby_HeroViewer::Hide() {
    // A second press during the delay is ignored, so Close is not started twice and OnHide is not
    // raised twice.
    if (hiding_ || !gameObject().activeInHierarchy()) return;
    hiding_ = true;
    Fade(0.2f);
    StartCoroutine(Close());
}

platform::Routine Lobby_HeroViewer::Close() {
    // The same 0.2 seconds that Hide passes to Fade, counted in real time so a paused game still
    // closes the viewer.
    co_await platform::WaitRealSeconds(0.2f);
    if (spawnedCharacter) spawnedCharacter->SetActive(false);
    if (spawnedEnvironment) spawnedEnvironment->SetActive(false);
    hiding_ = false;
    // Raised before the object goes: the listeners give the lobby back.
    OnHide.Raise();
    // Listeners serve one closing only, so whoever opens the viewer must add its own again for
    // each showing.
    OnHide.Clear();
    if (platform::Scene* lobby = Lobby::Lobby_Manager::LobbyScene()) (void)world().scenes().SetActiveScene(lobby);
    SetLobbyView(true);
    // Comes last because the routine was started on this component, and everything above must be
    // done before its object goes inactive.
    gameObject().SetActive(false);
}

// Fades the image from clear to opaque and back in two loops, then deactivates it. The callback
// holds a Ref because the image may be gone before the fade ends.
void Lobby_HeroViewer::Fade(float time) {
    platform::Image* image = fader.get();
    if (!image) return;
    image->gameObject().SetActive(true);
    image->color.a = 0;
    const platform::Ref<platform::Image> ref(image);
    platform::FadeImage(*image, 1, 2 * time).SetLoops(2, platform::LoopType::Yoyo).SetUpdate(true).OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

void Lobby_HeroViewer::Disable() { gameObject().SetActive(false); }

// The level of the hero on view, which need not be the one selected in the roster; 0 without a
// manager or a hero.
int Lobby_HeroViewer::GetSelectedHeroLevel() const {
    auto* heroes = Heroes::HeroesManager::Instance.get();
    return heroes && heroData ? heroes->GetHeroLevel(*heroData) : 0;
}

// The particles play on each press, while the animation is held back by its lock.
void Lobby_HeroViewer::PlayLevelUpParticles() {
    if (upgradeParticles) upgradeParticles->Play(true);
    TriggerAnimation();
}

void Lobby_HeroViewer::TriggerAnimation() {
    // Presses during the lock are dropped, not queued, so quick level-ups do not restart the pose.
    if (animationIsPlayed || !spawnedCharacter) return;
    if (auto* man = spawnedCharacter->GetComponent<Keldrath_Game::Gameplay::Arrowman>())
        if (platform::Animator* animator = man->GetAnimator()) {
            // Clears a trigger still pending from before, so that one press leaves just one set.
            animator->ResetTrigger("Choose");
            animator->SetTrigger("Choose");
        }
    animationIsPlayed = true;
    StartCoroutine(AnimationLock());
}

platform::Routine Lobby_HeroViewer::AnimationLock() {
    co_await platform::WaitRealSeconds(kChooseAnimationLock);
    animationIsPlayed = false;
}

void Lobby_HeroViewer::Update() {
    if (!heroData || !camera) return;
    // Computed from the stored pose each frame, not from the current one, so offsets never add up.
    // A base of (0, 1, -5) with an offset of (0, 0.5, 0) stays at (0, 1.5, -5).
    camera->transform().SetLocalPosition(pos + heroData->cameraPosOffset);
    camera->transform().SetLocalRotation(rot * platform::Quaternion::Euler(heroData->cameraRotOffset));
}

}  // namespace HeroesView
