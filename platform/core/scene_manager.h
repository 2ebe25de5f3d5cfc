#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/event.h"
#include "platform/core/scene.h"

namespace platform {

class World;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes by name: each is registered with a builder that creates its objects.
// Loads requested during a frame take effect at its end; outside a frame
// (set-up code, tests) at once.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool Exists(const std::string& name) const { return builders_.count(name) != 0; }
    [[nodiscard]] std::vector<std::string> RegisteredNames() const;

    // Single replaces every loaded scene but the persistent one.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress rises to 0.9 over `loadFrames` frames, holds until activation
    // is allowed, and the scene activates at the end of a later frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys every object of the scene, including those parented under it.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    [[nodiscard]] bool IsLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
    [[nodiscard]] Scene* GetSceneByName(const std::string& name) const;
    [[nodiscard]] Scene* GetActiveScene() const noexcept { return active_; }
    bool SetActiveScene(Scene* scene);
    [[nodiscard]] int sceneCount() const noexcept { return static_cast<int>(loaded_.size()); }
    [[nodiscard]] Scene& GetSceneAt(int index) const { return *loaded_.at(index); }
    // Objects kept across loads live here ("DontDestroyOnLoad").
    [[nodiscard]] Scene& persistentScene();
    // The scene new root objects go to: the one being built, else the active one.
    [[nodiscard]] Scene& TargetScene();

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    int loadFrames = 3;

    // Called by the world at the end of each frame.
    void EndOfFrame();
    [[nodiscard]] std::vector<Scene*> AllScenes() const;

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<AsyncOperation> op;
        bool async;
    };
    void Execute(Request& request);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Request> requests_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace platform
