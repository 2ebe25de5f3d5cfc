/*
 * Links a carried machine to its gunner: the gunner's OnInit calls the virtual Init, OnVolleyStart
 * hooks a handler to his side's shoot start, and OnDestroy removes both.
 */
#include "battle/units/man_cannon_base.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "platform/render/particle_system.h"

namespace Keldrath_Game::Gameplay {

void ManCannonBase::Awake() {
    if (Arrowman* man = arrowman.get()) {
        initSource_ = man;
        initListener_ = man->OnInit.Add([this] { Init(); });
    }
}

void ManCannonBase::OnDestroy() {
    if (Arrowman* man = initSource_.get()) man->OnInit.Remove(initListener_);
    if (BastionMans* mans = mans_.get()) mans->OnShootStart.Remove(shootListener_);
    initSource_ = nullptr;
    mans_ = nullptr;
}

bool ManCannonBase::GunnerIdle() const {
    const Arrowman* man = arrowman.get();
    // A missing gunner counts as idle too.
    return !man || man->IsDead() || man->HaveEffect(Arrowman::Effects::Freezed) ||
           man->HaveEffect(Arrowman::Effects::Sheep);
}

void ManCannonBase::PlayParticles() {
    for (const auto& p : particles)
        if (p) p->Play(true);
}

void ManCannonBase::OnVolleyStart(platform::Event<>::Fn fn) {
    Arrowman* man = arrowman.get();
    BastionMans* mans = man ? man->GetMans() : nullptr;
    if (!mans) return;
    // One volley listener is kept at a time, so the old one goes before its id is overwritten.
    // Without a BastionMans the call does nothing.
    if (BastionMans* old = mans_.get()) old->OnShootStart.Remove(shootListener_);
    mans_ = mans;
    shootListener_ = mans->OnShootStart.Add(std::move(fn));
}

}  // namespace Keldrath_Game::Gameplay
