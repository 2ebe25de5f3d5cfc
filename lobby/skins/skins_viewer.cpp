/*
 * Keeps one preview tower per skin and records which skin each texture shows. Init builds the
 * towers once and restarts RenderSkins, which waits until the window shows and then spreads the
 * cards over several frames. Both the cards and the prize go through RenderImage, which finds the
 * tower by skin index. The game manager's OnUpdate event drives UpdateObject, which turns the
 * holder and redraws a running prize.
 */
#include "lobby/skins/skins_viewer.h"

#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace Keldrath_Game::UI::Skins {

KELDRATH_STATIC_RESET(SkinsViewer) { SkinsViewer::Instance = nullptr; }

namespace {
// Cards drawn per frame after the first.
constexpr int kCardsPerFrame = 3;

const std::vector<std::shared_ptr<Scriptable::SkinObject>>* SkinsList() {
    auto* skins = BastionSkinsManager::Instance.get();
    return skins ? &skins->skinsList : nullptr;
}
}  // namespace

void SkinsViewer::Awake() {
    Instance = this;
    Subscribe();
}

// Created before the level driver, it joins the driver's frames at its start.
void SkinsViewer::Start() { Subscribe(); }

// Called from Awake and again from Start; a listener id already held makes the second call do
// nothing, so UpdateObject is not added twice.
void SkinsViewer::Subscribe() {
    if (auto* gm = Template::Managers::GameManager::Instance.get(); gm && !updateListener_) {
        updateListener_ = gm->OnUpdate.Add(this, &SkinsViewer::UpdateObject);
        driver_ = gm;
    }
}

void SkinsViewer::OnDestroy() {
    // Removes the listener from the manager it was added to, kept in driver_, and not from
    // whichever one Instance names by now.
    if (auto* gm = driver_.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    updateListener_ = 0;
}

SkinsViewer* SkinsViewer::GetInstance() {
    if (!Instance) Instance = platform::World::Current().FindObjectOfType<SkinsViewer>(true);
    return Instance.get();
}

void SkinsViewer::Init() {
    if (!inited) {
        if (auto* preview = skinsPreview.get()) preview->transform().SetParent(nullptr);
        if (platform::Transform* h = holder.get()) {
            if (platform::Transform* parent = h->parent()) parent->gameObject().SetActive(true);
            if (const auto* list = SkinsList())
                for (const auto& skin : *list) {
                    const platform::ObjectTemplate* tmpl =
                        skin ? world().templates().Find(skin->tower.tower) : nullptr;
                    // A null skin or a missing template still gets an empty object, because
                    // RenderImage uses the skin's index in towers: leaving out skin 2 would make
                    // skin 3 draw the wrong tower.
                    platform::GameObject& tower = tmpl ? world().Instantiate(*tmpl, h)
                                                       : world().CreateObject("", h);
                    tower.name = skin ? skin->name : std::string();
                    if (skin) {
                        tower.transform().SetLocalPosition(skin->preview.localPos);
                        tower.transform().SetLocalEulerAngles(skin->preview.localRot);
                        tower.transform().SetLocalScale(skin->preview.localScale);
                    }
                    tower.SetActive(false);
                    towers.emplace_back(&tower);
                }
        }
        inited = true;
    }
    // An earlier run may still be waiting or halfway through the cards; left alone, it would draw
    // them a second time beside the new one.
    if (rendering_) StopCoroutine(renderSkins_);
    rendering_ = false;
    if (gameObject().activeInHierarchy()) {
        // Set before the start, so that the routine's own reset to false at its end comes later
        // even if it finishes at once.
        rendering_ = true;
        renderSkins_ = StartCoroutine(RenderSkins());
    }
}

platform::Routine SkinsViewer::RenderSkins() {
    // The routine dies with this component, so it may read it directly.
    co_await platform::WaitUntil([this] { return Shown(); });
    const auto* list = SkinsList();
    // Counted after the wait, so the list is taken as it stands when the window shows.
    const int count = list ? static_cast<int>(list->size()) : 0;
    const auto card = [&](int i) {
        const auto& skin = (*list)[static_cast<std::size_t>(i)];
        if (skin) RenderImage(i, skin->rnTexture);
    };
    if (count > 0) {
        card(0);
        co_await platform::NextFrame();
    }
    // Eight skins take four frames: card 0, then 1 to 3, 4 to 6, and 7 alone. A null skin uses up
    // its turn without a draw.
    for (int i = 1; i < count; i += kCardsPerFrame) {
        for (int k = i; k < i + kCardsPerFrame && k < count; ++k) card(k);
        co_await platform::NextFrame();
    }
    rendering_ = false;
}

void SkinsViewer::RenderImage(int skin, const std::string& texture) {
    platform::GameObject* preview = skinsPreview.get();
    const bool wasActive = preview && preview->activeSelf();
    if (preview) preview->SetActive(true);
    // An index outside towers switches no tower on, but the texture's entry and the draw count are
    // still updated.
    platform::GameObject* tower =
        skin >= 0 && skin < static_cast<int>(towers.size()) ? towers[static_cast<std::size_t>(skin)].get() : nullptr;
    if (tower) tower->SetActive(true);
    rendered_[texture] = skin;
    ++renders_;
    // The tower goes off again so that the next draw shows just its own, while the preview returns
    // to the state it was found in.
    if (tower) tower->SetActive(false);
    if (preview) preview->SetActive(wasActive);
}

void SkinsViewer::Rotate() {
    if (platform::Transform* h = holder.get())
        h->Rotate({0, rotateSpeed * world().time().deltaTime, 0});
}

void SkinsViewer::ShowPrize(int skin, const std::string& texture) {
    prizeSkin_ = skin;
    prizeTexture_ = texture;
    RenderImage(skin, texture);
}

// Ends the redraws only; RenderedSkin still reports the prize as the last skin drawn into its
// texture.
void SkinsViewer::StopPrize() { prizeSkin_ = -1; }

int SkinsViewer::RenderedSkin(const std::string& texture) const {
    const auto it = rendered_.find(texture);
    return it == rendered_.end() ? -1 : it->second;
}

void SkinsViewer::UpdateObject() {
    // The call comes from the manager's event, so the component has to check for itself that it is
    // enabled and active.
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    // A prize is redrawn each frame even with the skins window hidden; the cards are not redrawn
    // here, only the holder turns.
    if (prizeSkin_ != -1) {
        RenderImage(prizeSkin_, prizeTexture_);
        Rotate();
    } else if (Shown()) {
        Rotate();
    }
}

}  // namespace Keldrath_Game::UI::Skins
