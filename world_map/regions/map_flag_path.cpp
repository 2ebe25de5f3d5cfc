/*
 * Plays a path of marks and its flag forwards or backwards. Awake sorts the children into marks
 * and flag, then Show and Hide each replace the running coroutine, so one sequence at a time
 * drives the path.
 */
#include "world_map/regions/map_flag_path.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "world_map/regions/map_region.h"

namespace Map {

void MapFlagPath::Awake() {
    points.clear();
    for (platform::Transform* child : transform().children()) {
        // A child with an Animator is the flag and stays out of the marks; the others start at
        // zero scale so that Show can grow them.
        if (auto* animator = child->GetComponent<platform::Animator>()) {
            flagAnimator = animator;
            continue;
        }
        points.emplace_back(child);
        child->SetLocalScale(platform::Vector3::Zero());
    }
}

void MapFlagPath::Show() {
    gameObject().SetActive(true);
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(ShowSequence());
}

void MapFlagPath::Hide() {
    if (running_) StopCoroutine(running_);
    // An inactive path starts no sequence, and its marks keep the scale they have.
    if (isActiveAndEnabled()) running_ = StartCoroutine(HideSequence());
}

platform::Routine MapFlagPath::ShowSequence() {
    for (auto& p : points) {
        if (platform::Transform* t = p.get()) platform::Tween::Scale(*t, 1.0f, scaleTime).SetLink(t->gameObject());
        // By default a mark grows for 0.1 s and the next starts after 0.07 s, so neighbours
        // overlap; ten marks bring the flag in after about 0.7 s.
        co_await platform::WaitSeconds(coodown);
    }
    if (platform::Animator* flag = flagAnimator.get()) {
        flag->SetBool(mapRegion::IsReverse(), false);
        flag->SetTrigger(mapRegion::ResetPlay());
    }
    running_ = {};
}

platform::Routine MapFlagPath::HideSequence() {
    if (platform::Animator* flag = flagAnimator.get()) {
        // A trigger left pending by Show is cleared, so it cannot restart the flag while it plays
        // in reverse.
        flag->ResetTrigger(mapRegion::ResetPlay());
        flag->SetBool(mapRegion::IsReverse(), true);
        co_await platform::WaitSeconds(coodown);
    }
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (platform::Transform* t = it->get()) platform::Tween::Scale(*t, 0.0f, scaleTime).SetLink(t->gameObject());
        co_await platform::WaitSeconds(coodown);
    }
    running_ = {};
}

}  // namespace Map
