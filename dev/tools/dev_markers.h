#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/flow/spawn_point.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class ObjectTemplate;
}  // namespace platform

// Marker and placeholder components and assets of developer scenes: they
// carry only their authored fields. SpawnPoint lives with the level managers
// that hold one.
class DebugScript : public platform::Component {};
class Player : public platform::Component {};
class TestCompression : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};

namespace Keldrath_Game::UI {
class UIDebug : public platform::Component {
public:
    platform::Ref<platform::Image> image1;
    platform::Ref<platform::Image> image2;
};
}  // namespace Keldrath_Game::UI

class PrefabsReplacer : public platform::Component {
public:
    enum class Type : std::int32_t { ReplaceDestroy = 0, Replace = 1 };
    const platform::ObjectTemplate* prefab = nullptr;
    Type type = Type::ReplaceDestroy;
};

// Nothing reads its list.
class PitsManager : public platform::Component {
public:
    static inline platform::Ref<PitsManager> Instance;
    std::vector<std::int32_t> cost;
    void Awake() override { Instance = this; }
};

class ClothSolverEditor : public platform::Component {
public:
    float _solverFrequency = 25;
};

enum class TaskPriority : std::int32_t { None = 0, Middle = 1, High = 2 };

// A developer's to-do note on a scene object.
class ToDoList : public platform::Component {
public:
    struct Task {
        std::string text;
        bool isComplited = false;
        TaskPriority priority = TaskPriority::None;
    };
    std::vector<Task> tasks;
};

class StatsDebugObject : public Template::Scriptable::CustomConfigAsset {};

class IconsList : public Template::Scriptable::CustomConfigAsset {
public:
    std::vector<std::string> icons;
    bool allEmptyFolders = false;
};
