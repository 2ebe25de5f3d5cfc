#pragma once

namespace platform {

// The world's clock, advanced by World::Step.
struct Time {
    float time = 0;                     // scaled time since start
    float deltaTime = 0;                // scaled frame time (fixed step inside a physics step)
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float fixedTime = 0;
    float fixedDeltaTime = 0.02f;       // settable
    float fixedUnscaledDeltaTime = 0.02f;
    float timeScale = 1;                // 0 stops scaled time and physics steps
    float maximumDeltaTime = 1.0f / 3;  // caps a long frame
    double realtimeSinceStartup = 0;
    int frameCount = 0;
    bool inFixedTimeStep = false;

    // Settings kept as state.
    int targetFrameRate = -1;
    int qualityLevel = 0;
    int qualityLevelCount = 6;
    float shadowDistance = 50;
};

}  // namespace platform
