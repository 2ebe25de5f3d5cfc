/*
 * Switches a region's highlight, outline and decorations. Init stores the region number, the owner
 * and the decorations' scales; ActivateHighlight turns the outline component and the colliders on
 * or off, while ActivateOutline restyles that same component and starts the Decorations coroutine.
 * That coroutine also shows or hides the flag path leading here from the current region.
 */
#include "world_map/regions/map_region.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/outline_highlight.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "world_map/figures/map_boss.h"
#include "world_map/input/map_highlight_touch_region.h"
#include "world_map/manager/map_manager.h"
#include "world_map/regions/map_flag_path.h"

// The parameter ids are hashed once, on first use, and kept; MapFlagPath drives its flag with
// IsReverse and ResetPlay too.
int mapRegion::IsReverse() {
    static const int id = platform::Animator::StringToHash("IsReverse");
    return id;
}
int mapRegion::TimeScale() {
    static const int id = platform::Animator::StringToHash("TimeScale");
    return id;
}
int mapRegion::ResetPlay() {
    static const int id = platform::Animator::StringToHash("ResetPlay");
    return id;
}

// Has to run before the first ActivateOutline(true), which reads startScales by animator index.
void mapRegion::Init(int number, platform::Renderer* renderer, mapManager& owner) {
    arrNumb = number;
    myRender = renderer;
    manager = &owner;
    startScales.clear();
    for (const auto& a : animators)
        if (platform::Animator* animator = a.get()) {
            animator->gameObject().SetActive(false);
            startScales.push_back(animator->transform().localScale());
        } else {
            // An empty slot still gets an entry, so startScales[i] keeps matching animators[i].
            startScales.push_back(platform::Vector3::One());
        }
}

void mapRegion::ActivateHighlight(bool on) {
    if (auto* outline = GetComponent<platform::OutlineHighlight>()) outline->SetEnabled(on);
    // The touch component receives the number here, so a touch can be traced to this region.
    if (auto* touch = GetComponent<mapHighlightTouchRegion>()) touch->arrNumb = arrNumb;
    for (platform::Collider* c : gameObject().GetComponents<platform::Collider>()) c->SetEnabled(on);
}

bool mapRegion::Highlighted() const {
    const auto* outline = GetComponent<platform::OutlineHighlight>();
    return outline && outline->enabled();
}

void mapRegion::ActivateOutline(bool on, bool /*hideBubble*/) {
    // Repeating the current state does nothing, so the decorations are not restarted. As
    // currentState begins false, a first call with false is ignored as well.
    if (on == currentState) return;
    currentState = on;
    if (auto* outline = GetComponent<platform::OutlineHighlight>()) {
        outline->outlineColor = on ? platform::Color{1, 0, 0, 1} : platform::Color{0, 0, 0, 1};
        outline->outlineWidth = on ? 2.0f : 0.5f;
    }
    // A half-played change is stopped first; otherwise an on and an off sequence would drive the
    // same animators together.
    if (decorations_) StopCoroutine(decorations_);
    decorations_ = StartCoroutine(Decorations(on));
    if (mapManager* m = manager.get())
        if (regionSerialize* region = m->RegionAt(arrNumb))
            if (mapBoss* boss = region->boss.get()) boss->ActiveLevelCloud(true);
}

platform::Routine mapRegion::Decorations(bool on) {
    if (mapManager* m = manager.get())
        if (regionSerialize* current = m->GetCurrentRegion())
            for (mapRegionSerialize& entry : current->attackRegions)
                if (entry.myMapRegion.get() == this)
                    if (Map::MapFlagPath* path = entry.pointsPath.get()) on ? path->Show() : path->Hide();
    // Five animators with the default 1.25 s start 0.25 s apart. Empty slots count in the division
    // but are skipped without a wait, and the off branch never waits, so the decorations leave
    // together.
    const float step = animators.empty() ? 0 : animationTime / static_cast<float>(animators.size());
    for (std::size_t i = 0; i < animators.size(); ++i) {
        platform::Animator* a = animators[i].get();
        if (!a) continue;
        a->gameObject().SetActive(true);
        if (on) a->Play("Start", -1, 0);
        a->SetBool(IsReverse(), !on);
        a->SetFloat(TimeScale(), on ? 1.0f : -1.0f);
        platform::Transform& t = a->transform();
        if (on) {
            // A scale tween left from the opposite change would pull against the new one.
            platform::Tween::Kill(&t);
            platform::Tween::Scale(t, startScales[i], 0.1f).SetLink(a->gameObject());
            a->SetTrigger(ResetPlay());
            co_await platform::WaitSeconds(step);
        } else {
            a->ResetTrigger(ResetPlay());
            // Decorations listed in dontScale keep their size and only play backwards.
            const bool keep = std::any_of(dontScale.begin(), dontScale.end(), [a](const auto& d) { return d.get() == a; });
            if (!keep) {
                platform::Tween::Kill(&t);
                platform::Tween::Scale(t, 0.0f, 0.1f).SetLink(a->gameObject());
            }
        }
    }
    decorations_ = {};
}
