/*
 * Builds scenes by running their registered builders and tears them down again. Load and unload
 * calls become requests that EndOfFrame passes to Execute, except that a plain load outside a
 * frame executes at once. Loaded scenes are owned by `loaded_`, with at most one active; the
 * persistent scene is held apart, so a Single load leaves it alone. While a builder runs,
 * `building_` directs new root objects to the scene under construction.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace platform {

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    return world_.CreateObjectIn(*this, std::move(name), parent);
}

std::vector<Ref<GameObject>> Scene::WeakRoots() const {
    std::vector<Ref<GameObject>> roots;
    roots.reserve(roots_.size());
    for (GameObject* o : roots_) roots.emplace_back(o);
    return roots;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : builders_) names.push_back(name);
    return names;
}

// If a scene was loaded twice under one name, the one loaded first is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    Scene* old = active_;
    active_ = scene;
    if (old != scene) activeSceneChanged.Raise(old, scene);
    return true;
}

Scene& SceneManager::persistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>(world_, "DontDestroyOnLoad", -1);
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

// With nothing being built and no active scene, makes an empty scene and activates it without
// raising activeSceneChanged.
Scene& SceneManager::TargetScene() {
    if (building_) return *building_;
    if (!active_) {
        loaded_.push_back(std::make_unique<Scene>(world_, "Untitled", nextHandle_++));
        loaded_.back()->loaded_ = true;
        active_ = loaded_.back().get();
    }
    return *active_;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : loaded_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

// The name is checked before queuing, so the later lookup in Load finds a builder.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    Request r{name, mode, false, nullptr, false};
    if (world_.inFrame())
        requests_.push_back(std::move(r));
    else
        Execute(r);
}

// Queued even outside a frame, so the operation can't finish before EndOfFrame runs.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    requests_.push_back({name, mode, false, op, true});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!IsLoaded(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    requests_.push_back({name, LoadSceneMode::Additive, true, op, true});
    return op;
}

void SceneManager::EndOfFrame() {
    // Requests made while executing wait for the next frame.
    std::vector<Request> pending = std::move(requests_);
    requests_.clear();
    std::vector<Request> keep;
    for (auto& r : pending) {
        if (!r.async) {
            Execute(r);
            continue;
        }
        AsyncOperation& op = *r.op;
        ++op.framesLoading_;
        if (!r.unload) {
            // With loadFrames at 3, progress reads 0.3, 0.6 and 0.9 on the first three frames, and
            // the scene loads on the fourth or, if activation is held back, on a later one.
            op.progress_ = std::min(0.9f, 0.9f * static_cast<float>(op.framesLoading_) /
                                              static_cast<float>(std::max(1, loadFrames)));
            // Activation comes at least one frame after the load reached 0.9.
            if (op.framesLoading_ <= std::max(1, loadFrames) || !op.allowSceneActivation) {
                keep.push_back(std::move(r));
                continue;
            }
        }
        Execute(r);
        op.progress_ = 1;
        // Set before the event, so its handlers see a finished operation.
        op.done_ = true;
        op.completed.Raise(op);
    }
    // Requests made during the loop go behind the held ones, which keeps them in the order they
    // were made.
    for (auto& r : requests_) keep.push_back(std::move(r));
    requests_ = std::move(keep);
}

void SceneManager::Execute(Request& r) {
    if (r.unload) {
        if (Scene* s = GetSceneByName(r.name)) Unload(*s);
        return;
    }
    Load(r.name, r.mode);
}

// Destroys the objects, then announces it. During sceneUnloaded the scene is still in `loaded_`,
// but its cleared flag makes SetActiveScene refuse it. If it was active, the first remaining scene
// takes over, or none; `owned` keeps the old one alive while activeSceneChanged handlers look at
// it.
void SceneManager::Unload(Scene& scene) {
    for (const Ref<GameObject>& root : scene.WeakRoots())
        if (GameObject* o = root.get()) world_.DestroyNow(*o);
    scene.loaded_ = false;
    sceneUnloaded.Raise(scene);
    const bool wasActive = active_ == &scene;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded_.erase(it);
    if (wasActive) {
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
        activeSceneChanged.Raise(owned.get(), active_);
    }
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(*loaded_.back());
    }
    loaded_.push_back(std::make_unique<Scene>(world_, name, nextHandle_++));
    Scene& scene = *loaded_.back();
    // Saved so that a builder that loads another scene gets its own target back afterwards.
    Scene* previousBuilding = building_;
    building_ = &scene;
    world_.BeginBatch();
    try {
        builders_.at(name)(scene);
    } catch (const std::exception& e) {
        // A builder that throws this way leaves a partly built scene, which is still marked loaded
        // and announced.
        LogError("Scene '" + name + "' failed to build: " + e.what());
    }
    building_ = previousBuilding;
    scene.loaded_ = true;
    if (mode == LoadSceneMode::Single || !active_) {
        Scene* old = active_;
        active_ = &scene;
        activeSceneChanged.Raise(old, active_);
    }
    // The active scene is settled before the batch closes, and sceneLoaded follows after it.
    world_.EndBatch();
    sceneLoaded.Raise(scene, mode);
}

}  // namespace platform
