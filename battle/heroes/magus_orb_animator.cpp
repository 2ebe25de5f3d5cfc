/*
 * Moves an object's children round a small circle while the object itself stays where it is. Awake
 * slips a new layer between the two, and Update moves that layer alone.
 */
#include "battle/heroes/magus_orb_animator.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

void MagusOrbAnimator::Awake() {
    platform::Transform& self = transform();
    // Listed before any reparenting, which would change the child list during the walk.
    std::vector<platform::Transform*> children;
    for (int i = 0; i < self.childCount(); ++i) children.push_back(&self.GetChild(i));
    platform::GameObject& layer = world().CreateObject("AnimLayer", &self);
    layer.transform().SetLocalPosition(platform::Vector3::Zero());
    layer.transform().SetLocalRotation(platform::Quaternion::Identity());
    layer.transform().SetLocalScale({1, 1, 1});
    for (platform::Transform* c : children) c->SetParent(&layer.transform(), true);
    _animLayer = &layer.transform();
}

void MagusOrbAnimator::Update() {
    // _time holds the angle itself, so a changed _speed doesn't make the layer jump.
    _time += _speed * world().time().deltaTime;
    if (platform::Transform* layer = _animLayer.get())
        layer->SetLocalPosition({0, std::sin(_time) * _radius, std::cos(_time) * _radius});
}
