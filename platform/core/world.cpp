/*
 * Keeps the game objects and components of a world and drives them through frames. A new component
 * goes from OnComponentAttached to Activate, which runs Awake and OnEnable, lists it as live and
 * queues its Start; Step then runs starts, physics steps, updates, coroutines and delayed calls in
 * a fixed order. Destroy queues, and ProcessDestroys frees what was queued near the end of the
 * frame. Callbacks can disable or destroy things midway, so weak Refs are held across them and
 * lists get null holes, compacted once no loop is running. Worlds nest: the newest is current and
 * hands back to its predecessor when destroyed.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <stdexcept>

#include "platform/core/frame_guard.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/input/input.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace platform {

namespace {
World* current = nullptr;
Log& FallbackLog() {
    static Log log;
    return log;
}
}  // namespace

Log& CurrentLog() { return current ? current->log() : FallbackLog(); }

World& World::Current() {
    if (!current) throw std::logic_error("no world exists");
    return *current;
}
World* World::TryCurrent() noexcept { return current; }

void World::NoteStructureChange() noexcept {
    // Shared by all worlds, so two worlds never hold the same stamp. The first value handed out is
    // 1, which leaves 0 to mean "not stamped yet".
    static std::atomic<std::uint64_t> next{0};
    structureStamp_ = ++next;
}

World::World(WorldOptions options)
    : options_(std::move(options)), routines_(*this), templates_(*this) {
    StaticReset::RunAll();
    // Becomes current before the subsystems below are built, so a constructor that calls
    // CurrentLog() reaches this world's log.
    previous_ = current;
    current = this;
    NoteStructureChange();
    log_.SetEcho(options_.echoLog);
    random_ = std::make_unique<Random>(options_.seed);
    input_ = std::make_unique<Input>();
    files_ = std::make_unique<Files>(
        options_.dataDir.empty() ? Files::DefaultDataDir() : options_.dataDir,
        options_.assetsDir.empty() ? Files::DefaultAssetsDir() : options_.assetsDir);
    // Needs files_, so it has to be created after it.
    settings_ = std::make_unique<StoredSettings>(*files_);
    device_ = std::make_unique<Device>();
    clock_ = std::make_unique<Clock>();
    // The lambda reads time_ through this world. time_ is declared before clock_ and so outlives
    // it.
    clock_->SetRealTimeSource([this] { return time_.realtimeSinceStartup; });
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    shuttingDown_ = true;
    // Roots are visited through weak refs because an OnDestroy callback may already have destroyed
    // another root.
    for (Scene* s : scenes_->AllScenes())
        for (const Ref<GameObject>& root : s->WeakRoots())
            if (GameObject* o = root.get()) DestroyNow(*o);
    while (!objects_.empty()) FreeObject(*objects_.back());
    scenes_.reset();
    // Cleared only after the objects are gone, since DestroyNow reports each destroyed object to
    // the modules.
    modules_.clear();
    // A world destroyed while a newer one is current leaves that one in place.
    if (current == this) current = previous_;
}

// ---- objects ---------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    // A child gets no scene pointer of its own; GameObject::scene() finds the scene by walking up
    // to the root.
    if (parent) return NewObject(nullptr, std::move(name), parent);
    return NewObject(&scenes_->TargetScene(), std::move(name), nullptr);
}

// The scene matters only for a root. With a parent, NewObject ignores it and the object belongs to
// the parent's scene.
GameObject& World::CreateObjectIn(Scene& scene, std::string name, Transform* parent) {
    return NewObject(&scene, std::move(name), parent);
}

GameObject& World::NewObject(Scene* scene, std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    // Records the slot the object is about to take in objects_, which lets FreeObject remove it
    // without a search.
    objectIndex_[&obj] = objects_.size();
    objects_.push_back(std::move(owned));
    // Under an inactive parent the object starts inactive, so components added to it wait for
    // RefreshActivity to wake them.
    obj.activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    obj.transform_ = obj.AddComponent<Transform>();
    if (parent) {
        // Linked by hand rather than through SetParent. The new Transform still has dirty_ set, so
        // no cached world pose needs invalidating.
        obj.transform_->parent_ = parent;
        parent->children_.push_back(obj.transform_);
    } else {
        obj.scene_ = scene;
        scene->roots_.push_back(&obj);
    }
    NoteStructureChange();
    return obj;
}

// Makes the hidden root of a template. It is owned by objects_ like any other object but is in no
// scene's root list, so ForEachObject and the searches built on it do not reach it.
GameObject& World::CreatePrototypeRoot(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    objectIndex_[&obj] = objects_.size();
    objects_.push_back(std::move(owned));
    obj.prototype_ = true;
    obj.activeSelf_ = false;
    obj.activeInHierarchy_ = false;
    obj.transform_ = obj.AddComponent<Transform>();
    return obj;
}

void World::OnComponentAttached(Component& c) {
    NoteStructureChange();
    if (Component::As<Transform>(&c)) {
        // A Transform has no Awake or Start to run, so it counts as past both from the moment it
        // is attached.
        c.awoken_ = c.started_ = true;
        return;
    }
    if (!c.gameObject().activeInHierarchy()) return;
    // Inside a batch the wake-up waits for EndBatch, so Awake sees the finished tree and not a
    // half-built one.
    if (batchDepth_ > 0)
        pendingAwake_.emplace_back(&c);
    else
        Activate(c);
}

// Wakes a component if needed and makes it live. Awake runs once, even for a disabled component;
// OnEnable runs each time it goes live. Repeated calls do nothing while it is live.
void World::Activate(Component& c) {
    if (c.IsPendingDestroy()) return;
    Ref<Component> alive(&c);
    if (!c.awoken_) {
        // Set before the callback: if Awake enables its own component, the nested Activate skips
        // Awake and makes it live, and the outer call then stops at the live_ check.
        c.awoken_ = true;
        RunGuarded("Awake", &c, [&] { c.Awake(); });
        // Awake may have destroyed the component or switched its object off.
        if (!alive || !c.gameObject().activeInHierarchy()) return;
    }
    if (!c.enabled_ || c.live_) return;
    c.live_ = true;
    // The stored index lets Unregister clear the slot directly.
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    if (c.steps_ != 0) {
        c.steppingIndex_ = static_cast<int>(stepping_.size());
        stepping_.push_back(&c);
    }
    RunGuarded("OnEnable", &c, [&] { c.OnEnable(); });
    // OnEnable may have destroyed the component. started_ stays set once Start has run, so
    // enabling it again later queues no second Start.
    if (alive && !c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.emplace_back(&c);
    }
}

// Leaves null in the slots instead of erasing, so running loops and the indexes of other
// components stay valid. With live_ as A, B, C, removing B gives A, null, C, and C keeps index 2
// until CompactLive moves it to 1.
void World::Unregister(Component& c) {
    if (c.liveIndex_ >= 0) {
        live_[c.liveIndex_] = nullptr;
        // Covers stepping_ as well, because a component in stepping_ is also in live_.
        liveHoles_ = true;
        c.liveIndex_ = -1;
    }
    if (c.steppingIndex_ >= 0) {
        stepping_[c.steppingIndex_] = nullptr;
        c.steppingIndex_ = -1;
    }
}

void World::Deactivate(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable, so a callback that disables the component again finds nothing to
    // do.
    c.live_ = false;
    Unregister(c);
    RunGuarded("OnDisable", &c, [&] { c.OnDisable(); });
}

void World::CompactLive() {
    // Moving entries during a loop would make it skip some, so compaction waits until the
    // outermost loop has ended. The order of the remaining components is kept.
    if (!liveHoles_ || iterating_ > 0) return;
    std::size_t w = 0;
    for (Component* c : live_) {
        if (!c) continue;
        c->liveIndex_ = static_cast<int>(w);
        live_[w++] = c;
    }
    live_.resize(w);
    w = 0;
    for (Component* c : stepping_) {
        if (!c) continue;
        c->steppingIndex_ = static_cast<int>(w);
        stepping_[w++] = c;
    }
    stepping_.resize(w);
    liveHoles_ = false;
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag changes; Activate reads it when the
    // object becomes active.
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (enabled)
        Activate(c);
    else
        Deactivate(c);
}

void World::CollectActivity(GameObject& o, bool above, std::vector<GameObject*>& activated,
                            std::vector<GameObject*>& deactivated) {
    // An object is active only if its own switch and everything above it are on. If a parent goes
    // off while a child was already switched off, the child's result stays false and it lands in
    // neither list.
    const bool now = above && o.activeSelf_;
    if (now != o.activeInHierarchy_) (now ? activated : deactivated).push_back(&o);
    o.activeInHierarchy_ = now;
    for (Transform* t : o.transform().children()) CollectActivity(t->gameObject(), now, activated, deactivated);
}

void World::RefreshActivity(GameObject& root, bool /*wasActive*/) {
    NoteStructureChange();
    // Each list pair has its own allocation, so the reference taken below stays valid when a
    // nested call grows activityLists_.
    if (activityDepth_ == activityLists_.size()) activityLists_.push_back(std::make_unique<ActivityLists>());
    ActivityLists& lists = *activityLists_[activityDepth_];
    struct Level {
        std::size_t& depth;
        // Gives the level back on any exit, including an exception.
        ~Level() { --depth; }
    } level{++activityDepth_};
    std::vector<GameObject*>& activated = lists.activated;
    std::vector<GameObject*>& deactivated = lists.deactivated;
    activated.clear();
    deactivated.clear();
    const Transform* parent = root.transform().parent();
    // A prototype root is treated as if its parent were inactive, so SetActive(true) on it still
    // wakes nothing.
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy() : !root.prototype_;
    CollectActivity(root, parentActive, activated, deactivated);
    for (GameObject* o : deactivated) {
        for (const auto& c : o->components_) {
            // Switching an object off ends its components' coroutines. SetComponentEnabled makes
            // no such call when only the component is disabled.
            routines_.StopAll(c.get());
            Deactivate(*c);
        }
    }
    for (GameObject* o : activated) {
        Ref<GameObject> alive(o);
        // Components added by a callback are left out here, because OnComponentAttached handles
        // them itself.
        const std::size_t count = o->components_.size();
        for (std::size_t i = 0; i < count && alive && o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (Component::As<Transform>(&c)) continue;
            // Only the first wake-up is held back by a batch; a component that has already had
            // Awake is enabled at once.
            if (batchDepth_ > 0 && !c.awoken_)
                pendingAwake_.emplace_back(&c);
            else
                Activate(c);
        }
    }
}

// Keeps the scene's root list in step with the hierarchy: an object that gained a parent leaves
// the list, and one that became a root is appended unless already there.
void World::OnReparented(GameObject& object, Scene* oldScene) {
    NoteStructureChange();
    Transform& t = object.transform();
    if (t.parent()) {
        if (oldScene) std::erase(oldScene->roots_, &object);
    } else if (oldScene && std::find(oldScene->roots_.begin(), oldScene->roots_.end(), &object) ==
                               oldScene->roots_.end()) {
        oldScene->roots_.push_back(&object);
    }
}

int World::RootIndex(const GameObject& object) const {
    Scene* s = object.scene();
    if (!s) return 0;
    const auto it = std::find(s->roots_.begin(), s->roots_.end(), &object);
    // An object that is in a scene but is not one of its roots gets the number of roots.
    return static_cast<int>(it - s->roots_.begin());
}

void World::SetRootIndex(GameObject& object, int index) {
    Scene* s = object.scene();
    if (!s) return;
    NoteStructureChange();
    // Taken out first, so the index means the final position. Moving A to 5 in A, B, C leaves B,
    // C, clamps 5 to 2 and gives B, C, A.
    std::erase(s->roots_, &object);
    index = std::clamp(index, 0, static_cast<int>(s->roots_.size()));
    s->roots_.insert(s->roots_.begin() + index, &object);
}

void World::EndBatch() {
    // Only the end of the outermost batch wakes anything.
    if (--batchDepth_ > 0) return;
    // Moved out because an Awake may open a batch of its own and fill pendingAwake_ again.
    std::vector<Ref<Component>> pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Lower execution order wakes first, and the stable sort keeps attach order among equals. Refs
    // that have gone null sort as 0 and are skipped below.
    std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return (a ? a->executionOrder() : 0) < (b ? b->executionOrder() : 0);
    });
    for (const auto& ref : pending)
        if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) Activate(*c);
}

void World::Destroy(Object* object, float delay) {
    // A null pointer or an object already queued is ignored.
    if (!object || object->pendingDestroy_) return;
    if (delay > 0) {
        Ref<Object> ref(object);
        // Holds a weak ref, since the object may be gone when the delay ends. The inner call has
        // no delay, so it queues the object for the next ProcessDestroys.
        Delay(delay, [this, ref] {
            if (ref) Destroy(ref.get());
        });
        return;
    }
    // The hierarchy and the object's other components point at its Transform, so it can only go
    // together with the object.
    if (dynamic_cast<Transform*>(object)) {
        LogError("Destroying the transform component is not permitted; destroy the object instead");
        return;
    }
    object->pendingDestroy_ = true;
    pendingDestroy_.emplace_back(object);
    NoteStructureChange();
}

// Frees at once, for direct callers and for ProcessDestroys alike. Null and Transforms are
// ignored.
void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c))
        DestroyComponentNow(*c);
}

void World::ProcessDestroys() {
    // Repeats because an OnDestroy callback may queue more. A queued object freed along with an
    // earlier one shows up as a null ref and is passed over.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& ref : batch) DestroyImmediate(ref.get());
    }
}

void World::DestroyComponentNow(Component& c) {
    NoteStructureChange();
    GameObject& o = c.gameObject();
    routines_.StopAll(&c);
    Deactivate(c);
    // A component that never had Awake gets no OnDestroy.
    if (c.awoken_) RunGuarded("OnDestroy", &c, [&] { c.OnDestroy(); });
    // Searched for only now, because the callbacks above may have changed the component list.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

void World::DestroyNow(GameObject& object) {
    NoteStructureChange();
    Ref<GameObject> alive(&object);
    // Disable the subtree first, then tell every component it is going.
    if (object.activeInHierarchy_) {
        // Goes through RefreshActivity, so the subtree gets its OnDisable calls before the first
        // OnDestroy.
        object.activeSelf_ = false;
        RefreshActivity(object, true);
    }
    // An OnDisable callback may have destroyed this object itself.
    if (!alive) return;
    std::vector<GameObject*> subtree;
    object.ForEachInHierarchy([&](GameObject& o) { subtree.push_back(&o); });
    for (GameObject* o : subtree) {
        o->pendingDestroy_ = true;
        for (const auto& c : o->components_) {
            routines_.StopAll(c.get());
            // Transforms are marked awoken when attached, so they have to be excluded by type.
            if (c->awoken_ && !Component::As<Transform>(c.get()))
                RunGuarded("OnDestroy", c.get(), [&] { c->OnDestroy(); });
        }
        delayed_.KillLinkedTo(o);
        for (auto& m : modules_) m->OnObjectDestroyed(*o);
    }
    if (!alive) return;
    Transform& t = object.transform();
    // Only the top of the subtree is unlinked; everything below it is freed as a whole.
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else if (object.scene_) {
        std::erase(object.scene_->roots_, &object);
    }
    // Free children before parents so no freed transform is read.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(**it);
}

// Removes the object in constant time by swapping it with the last one, and runs no component
// callbacks. Freeing B from A, B, C, D moves D into slot 1, updates D's index and pops B.
void World::FreeObject(GameObject& object) {
    // Clears the raw pointers in live_ and stepping_ before the components they point to are
    // freed.
    for (const auto& c : object.components_) Unregister(*c);
    const auto it = objectIndex_.find(&object);
    if (it == objectIndex_.end()) return;
    const std::size_t index = it->second;
    objectIndex_.erase(it);
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objectIndex_[objects_[index].get()] = index;
    }
    objects_.pop_back();
}

// Applies to the whole tree: the root above the object moves to the persistent scene. Nothing
// happens if it is already there or has no scene.
void World::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    GameObject& r = root.gameObject();
    if (!r.scene_ || r.scene_ == &scenes_->persistentScene()) return;
    NoteStructureChange();
    std::erase(r.scene_->roots_, &r);
    r.scene_ = &scenes_->persistentScene();
    r.scene_->roots_.push_back(&r);
}

GameObject& World::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    BeginBatch();
    GameObject& root = CreateObject(tmpl.name(), parent);
    tmpl.Build(root);
    // Set before EndBatch, so Awake already sees the clone's name, unless an outer batch delays it
    // further.
    root.name = tmpl.name() + " (Clone)";
    EndBatch();
    return root;
}

GameObject& World::Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    BeginBatch();
    GameObject& root = CreateObject(tmpl.name(), parent);
    tmpl.Build(root);
    root.name = tmpl.name() + " (Clone)";
    // Placed before EndBatch, so Awake reads the final pose.
    root.transform().SetPositionAndRotation(position, rotation);
    EndBatch();
    return root;
}

void World::ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive) {
    for (Scene* s : scenes_->AllScenes()) {
        const auto roots = s->GetRootGameObjects();
        for (GameObject* o : roots) o->ForEachInHierarchy(f, includeInactive);
    }
}

GameObject* World::Find(std::string_view name) {
    const auto slash = name.find('/');
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& o) {
            // Without a slash the whole name is compared with active objects at any depth. For
            // "a/b/c" the name "a" is compared here, and "b/c" is looked up below a matching root.
            if (found || o.name != name.substr(0, slash)) return;
            if (slash == std::string_view::npos) {
                found = &o;
            } else if (!o.transform().parent()) {
                Transform* t = o.transform().Find(name.substr(slash + 1));
                // An inactive target does not count, and the search goes on with the remaining
                // roots.
                if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
            }
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& o) {
            if (o.tag == tag) out.push_back(&o);
        },
        false);
    return out;
}

// ---- the frame -------------------------------------------------------------

template <class F>
void World::ForEach(std::vector<Component*>& list, std::string_view step, F&& f, unsigned char only) {
    ++iterating_;
    // Components that go live during the loop wait for the next pass. Access is by index because
    // such additions may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Skips holes and components whose Start has not run yet.
        if (c && c->started_ && (c->steps_ & only)) RunGuarded(step, c, [&] { f(*c); });
    }
    --iterating_;
    CompactLive();
}

template <class F>
void World::ForEachLive(std::string_view step, F&& f, unsigned char only) {
    // A frame step goes only to the components that have one; other calls go to every live one.
    ForEach(only == 0xff ? live_ : stepping_, step, std::forward<F>(f), only);
}

// The size is read again on each turn, so a module created by another module's step also runs in
// this phase.
void World::RunPhase(FramePhase phase) {
    for (std::size_t i = 0; i < modules_.size(); ++i)
        RunGuarded("A world module's frame step", "", [&] { modules_[i]->OnPhase(phase); });
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    // Moved out so that components queued by a Start callback go to the next RunStarts call.
    std::vector<Ref<Component>> starts = std::move(pendingStart_);
    pendingStart_.clear();
    for (const auto& ref : starts) {
        Component* c = ref.get();
        if (!c) continue;
        c->pendingStart_ = false;
        // A component destroyed before its first frame (a duplicate singleton
        // removing itself at creation) never starts.
        if (c->IsPendingDestroy() || c->gameObject().IsPendingDestroy()) continue;
        // A component that is disabled or on an inactive object is dropped from the queue;
        // Activate queues it again when it next goes live.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            RunGuarded("Start", c, [&] { c->Start(); });
        } else if (!c->started_ && c->enabled_ && c->gameObject().activeInHierarchy()) {
            c->pendingStart_ = true;
            pendingStart_.push_back(ref);
        }
    }
}

namespace {

// Adds to a double sum and returns it as the float the clock shows; a shown
// value someone set by hand restarts the sum from it.
float Accumulate(double& sum, float shown, float delta) {
    // The shown float normally equals the rounded sum, so a difference means it was set by hand.
    // With a sum of 10 and a shown value of 3, a delta of 0.5 gives 3.5.
    if (shown != static_cast<float>(sum)) sum = shown;
    sum += delta;
    return static_cast<float>(sum);
}

}  // namespace

void World::FixedStep() {
    time_.inFixedTimeStep = true;
    ++fixedSteps_;
    time_.fixedTime = Accumulate(fixedTimeSum_, time_.fixedTime, time_.fixedDeltaTime);
    const float frameDelta = time_.deltaTime;
    // Code run in a physics step reads the fixed step from deltaTime; the frame's own value is put
    // back at the end.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachLive("FixedUpdate", [](Component& c) { c.FixedUpdate(); }, Component::kFixedUpdate);
    delayed_.Step(true, fixedSteps_, time_.fixedDeltaTime, time_.fixedUnscaledDeltaTime);
    RunPhase(FramePhase::FixedStep);
    RunPhase(FramePhase::Simulate);
    // Resumed after the Simulate phase, so these coroutines see the results of this step.
    routines_.ResumeFixedStep();
    time_.deltaTime = frameDelta;
    time_.inFixedTimeStep = false;
}

void World::Step(float frameTime) {
    // A callback that stepped the world would run a frame within a frame.
    if (inFrame_) throw std::logic_error("World::Step called from inside a frame");
    inFrame_ = true;
    // The saves asked for in the frame are written once, as the frame leaves
    // them, when it ends: a finished frame's state is on disk.
    files_->BeginFrame();
    // Every callback below is guarded; this only keeps the world steppable if
    // the engine's own bookkeeping throws (out of memory).
    struct FrameEnd {
        bool& inFrame;
        Files& files;
        ~FrameEnd() {
            // Destructors are noexcept by default, so an escaping exception would end the program.
            try {
                files.EndFrame();
            } catch (...) {
                LogError("World: the frame's writes failed");
            }
            inFrame = false;
        }
    } frameEnd{inFrame_, *files_};
    Time& t = time_;
    ++t.frameCount;
    t.realtimeSinceStartup += frameTime;
    // A long frame is capped for the game's clocks while realtimeSinceStartup gets its full
    // length.
    t.unscaledDeltaTime = std::min(frameTime, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    // At a time scale of 0.5, a fixed step of 0.02 covers 0.04 unscaled seconds. A scale of 0
    // would divide by zero, so the plain step is used.
    t.fixedUnscaledDeltaTime = t.timeScale > 0 ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
    t.unscaledTime = Accumulate(unscaledTimeSum_, t.unscaledTime, t.unscaledDeltaTime);

    // Components enabled since the last frame start before its physics steps,
    // so their first FixedUpdate comes in this frame, not the next.
    RunStarts();
    // Physics steps catch scaled time up at the fixed step.
    fixedAccumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    // With 0.05 s gathered and a step of 0.02, two steps run and 0.01 stays for later frames. The
    // small tolerance accepts a sum that rounding left just short; a step of zero runs none.
    while (step > 0 && fixedAccumulator_ + 1e-6 >= step) {
        fixedAccumulator_ -= step;
        FixedStep();
    }
    // Advanced after the physics steps, so FixedUpdate still sees the previous frame's time.
    t.time = Accumulate(timeSum_, t.time, t.deltaTime);

    dispatcher_.Drain(t.realtimeSinceStartup);
    input_->BeginFrame();
    RunPhase(FramePhase::Input);

    // Catches components that went live during the physics steps, the dispatcher or the input
    // phase.
    RunStarts();
    ForEachLive("Update", [](Component& c) { c.Update(); }, Component::kUpdate);
    RunPhase(FramePhase::Update);

    routines_.ResumeFrame();
    RunPhase(FramePhase::Routines);

    delayed_.Step(false, t.frameCount, t.deltaTime, t.unscaledDeltaTime);
    RunPhase(FramePhase::Tweens);

    ForEachLive("LateUpdate", [](Component& c) { c.LateUpdate(); }, Component::kLateUpdate);
    RunPhase(FramePhase::Late);

    routines_.ResumeEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);

    // Runs before the scene change, so objects destroyed in this frame are gone by then; the
    // second call below frees what the change itself queued.
    ProcessDestroys();
    RunGuarded("A scene load", "", [&] { scenes_->EndOfFrame(); });
    ProcessDestroys();
}

void World::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

void World::StepSeconds(float seconds, float frameTime) {
    // Runs whole frames, so it may overshoot: 1 s in frames of 0.3 s takes four. The small margin
    // keeps rounding from adding a frame. frameTime must be above zero for the loop to progress.
    const double end = time_.realtimeSinceStartup + seconds - 1e-6;
    while (time_.realtimeSinceStartup < end) Step(frameTime);
}

DelayHandle World::Delay(float seconds, InplaceCall fn, DelayOptions options) {
    // A call added during a frame starts counting with the next one, so
    // "0.5 s later" never fires early.
    long born = -1;
    // Records the frame or fixed step in which the call was added, in the same count that
    // delayed_.Step receives. A fixed-step call added outside a physics step keeps -1.
    if (options.fixedStep && time_.inFixedTimeStep)
        born = fixedSteps_;
    else if (!options.fixedStep && inFrame_)
        born = time_.frameCount;
    return DelayHandle(this, delayed_.Add(seconds, std::move(fn), std::move(options), born));
}

void World::Pause(bool paused) {
    ForEachLive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
    ForEachLive("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    (void)settings_->Save();
    // Only raises the flag; settings changed by the quit callbacks have been passed to Save by
    // now.
    quitRequested_ = true;
}

// ---- GameObject and Component bits that need the world -----------------------

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world) {}
GameObject::~GameObject() = default;

Scene* GameObject::scene() const noexcept {
    const GameObject* o = this;
    while (o->transform_ && o->transform_->parent()) o = &o->transform_->parent()->gameObject();
    return o->scene_;
}

// Under an inactive parent only the flag changes, and callbacks run once the parent becomes
// active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    world_.RefreshActivity(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointers must be set before OnComponentAttached, which may run Awake straight away.
    c.gameObject_ = this;
    // The first component is the object's Transform itself.
    c.objectTransform_ = transform_ ? transform_ : static_cast<Transform*>(&c);
    components_.push_back(std::move(component));
    // Prototype trees are inactive, so their components never wake.
    world_.OnComponentAttached(c);
}

bool GameObject::SendMessage(std::string_view message) {
    bool handled = false;
    const std::size_t count = components_.size();
    // Components added by a handler are not sent this message, and the second bound covers a list
    // that has shrunk. The |= passes the message on even after one has handled it.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i)
        handled |= components_[i]->HandleMessage(message);
    return handled;
}

World& Component::world() const noexcept { return gameObject_->world(); }
void Component::SetEnabled(bool enabled) { gameObject_->world().SetComponentEnabled(*this, enabled); }
// True from just before OnEnable until just before OnDisable.
bool Component::isActiveAndEnabled() const noexcept { return live_; }
RoutineHandle Component::StartCoroutine(Routine routine) {
    return world().routines().Start(this, std::move(routine));
}
void Component::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Component::StopAllCoroutines() { world().routines().StopAll(this); }

// Built on first use and then kept. The builder works under an inactive root, so the components it
// adds do not wake.
GameObject& ObjectTemplate::Prototype() const {
    if (!prototype_) {
        GameObject& root = world_.CreatePrototypeRoot(name_);
        builder_(root);
        prototype_ = &root;
    }
    return *prototype_;
}

ObjectTemplate& Templates::Register(const std::string& name, ObjectTemplate::Builder builder) {
    auto& slot = templates_[name];
    // Registering a name again destroys the earlier template, so references to it must not be
    // kept.
    slot = std::make_unique<ObjectTemplate>(world_, name, std::move(builder));
    return *slot;
}

ObjectTemplate* Templates::Find(const std::string& name) const {
    // Uses find because operator[] would add an empty slot for an unknown name.
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

}  // namespace platform
