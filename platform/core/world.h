#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/delayed_calls.h"
#include "platform/core/dispatcher.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world_module.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class Clock;
class Device;
class Files;
class Input;
class Random;
class StoredSettings;

struct WorldOptions {
    std::filesystem::path dataDir;    // empty: the default app data folder
    std::filesystem::path assetsDir;  // empty: the project's assets folder
    std::uint32_t seed = 0;
    bool echoLog = true;
};

// Owns every piece of engine state: objects, scenes, time, random, input,
// files and modules (services among them). Game code reaches it through World::Current().
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() noexcept;

    [[nodiscard]] Time& time() noexcept { return time_; }
    [[nodiscard]] const Time& time() const noexcept { return time_; }
    [[nodiscard]] Random& random() noexcept { return *random_; }
    [[nodiscard]] Input& input() noexcept { return *input_; }
    [[nodiscard]] Files& files() noexcept { return *files_; }
    [[nodiscard]] StoredSettings& settings() noexcept { return *settings_; }
    [[nodiscard]] Device& device() noexcept { return *device_; }
    [[nodiscard]] Clock& clock() noexcept { return *clock_; }
    [[nodiscard]] Log& log() noexcept { return log_; }
    [[nodiscard]] Dispatcher& dispatcher() noexcept { return dispatcher_; }
    [[nodiscard]] SceneManager& scenes() noexcept { return *scenes_; }
    [[nodiscard]] Templates& templates() noexcept { return templates_; }
    [[nodiscard]] RoutineScheduler& routines() noexcept { return routines_; }
    [[nodiscard]] DelayedCalls& delayedCalls() noexcept { return delayed_; }

    // A per-world subsystem, created on first use.
    template <class T>
    T& Module() {
        auto it = moduleIndex_.find(typeid(T));
        if (it != moduleIndex_.end()) return static_cast<T&>(*modules_[it->second]);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        moduleIndex_.emplace(typeid(T), modules_.size());
        modules_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* FindModule() const {
        auto it = moduleIndex_.find(typeid(T));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(modules_[it->second].get());
    }

    // Objects.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& CreateObjectIn(Scene& scene, std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame (or after `delay` seconds).
    void Destroy(Object* object, float delay = 0);
    void Destroy(GameObject& object, float delay = 0) { Destroy(static_cast<Object*>(&object), delay); }
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);

    GameObject& Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    template <class T>
    T* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                   Transform* parent = nullptr) {
        return Instantiate(tmpl, position, rotation, parent).template GetComponent<T>();
    }

    // Queries over the loaded scenes, in hierarchy order.
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& o) {
                if (!found) found = o.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    // An active object by name (or "a/b" path from a root).
    [[nodiscard]] GameObject* Find(std::string_view name);
    [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    void ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive = true);
    [[nodiscard]] std::size_t objectCount() const noexcept { return objects_.size(); }
    // Counts changes of watched transforms (Transform::Watch): state derived
    // from them is still good while the count holds.
    [[nodiscard]] unsigned long watchedChanges() const noexcept { return watchedChanges_; }
    void NoteWatchedChange() noexcept { ++watchedChanges_; }
    // Moves whenever the active hierarchy changes: an object made, freed, (de)activated, re-parented or
    // re-ordered, a component added or destroyed. A stamp is never handed out twice in a process, so
    // state derived from a walk over the hierarchy is still good while the stamp it was read at holds,
    // whichever world it came from.
    [[nodiscard]] std::uint64_t structureStamp() const noexcept { return structureStamp_; }
    void NoteStructureChange() noexcept;

    // The frame.
    void Step(float frameTime);
    void StepFrames(int frames, float frameTime = 1.0f / 60);
    void StepSeconds(float seconds, float frameTime = 1.0f / 60);
    [[nodiscard]] bool inFrame() const noexcept { return inFrame_; }

    // The call is kept in place (no allocation for a few captured handles).
    DelayHandle Delay(float seconds, InplaceCall fn, DelayOptions options = {});

    // Application events.
    void Pause(bool paused);
    void Quit();
    void RequestQuit() noexcept { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }

    // Internal: used by objects, components, scenes.
    void OnComponentAttached(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void RefreshActivity(GameObject& root, bool wasActive);
    void OnReparented(GameObject& object, Scene* oldScene);
    [[nodiscard]] int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void BeginBatch() noexcept { ++batchDepth_; }
    void EndBatch();
    void DestroyNow(GameObject& object);
    GameObject& CreatePrototypeRoot(std::string name);

private:
    GameObject& NewObject(Scene* scene, std::string name, Transform* parent);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Unregister(Component& c);
    void CompactLive();
    void DestroyComponentNow(Component& c);
    void FreeObject(GameObject& object);
    void RunPhase(FramePhase phase);
    // The objects below `o` whose activity in the hierarchy changes.
    static void CollectActivity(GameObject& o, bool above, std::vector<GameObject*>& activated,
                                std::vector<GameObject*>& deactivated);
    void FixedStep();
    void RunStarts();
    void ProcessDestroys();
    template <class F>
    void ForEachLive(std::string_view step, F&& f, unsigned char only = 0xff);
    template <class F>
    void ForEach(std::vector<Component*>& list, std::string_view step, F&& f, unsigned char only);

    WorldOptions options_;
    World* previous_ = nullptr;
    // Lists kept for RefreshActivity, one pair per nesting level (an object's
    // activation may switch others): a pooled object switched on or off
    // allocates nothing.
    struct ActivityLists {
        std::vector<GameObject*> activated, deactivated;
    };
    std::vector<std::unique_ptr<ActivityLists>> activityLists_;
    std::size_t activityDepth_ = 0;
    Time time_;
    Log log_;
    Dispatcher dispatcher_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<StoredSettings> settings_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Clock> clock_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    Templates templates_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::unique_ptr<WorldModule>> modules_;
    std::unordered_map<std::type_index, std::size_t> moduleIndex_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<const GameObject*, std::size_t> objectIndex_;
    std::vector<Component*> live_;
    // The live components whose type has a frame step, in the order of live_: most components (transforms,
    // renderers, colliders, UI parts) have none, and the frame would otherwise look at each of them
    // three times.
    std::vector<Component*> stepping_;
    bool liveHoles_ = false;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Object>> pendingDestroy_;
    int batchDepth_ = 0;
    unsigned long watchedChanges_ = 0;
    std::uint64_t structureStamp_ = 0;
    double fixedAccumulator_ = 0;
    // The clock's sums, kept in double: added up in float, hours of frames
    // drift by whole seconds. Time hands out their float values.
    double timeSum_ = 0;
    double unscaledTimeSum_ = 0;
    double fixedTimeSum_ = 0;
    long fixedSteps_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// Shorthands for the current world.
inline void Destroy(Object* object, float delay = 0) { World::Current().Destroy(object, delay); }

}  // namespace platform
