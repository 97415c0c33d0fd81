#pragma once
// engine::testing::World: the engine booted headless for one test.
//
//   engine::testing::World world;           // fixed frame time, fresh data folder
//   auto* go = engine::GameObject::Create("Panel");
//   world.Step();                           // one frame
//   world.Advance(2.0f);                    // as many frames as cover two seconds of real time
//   ASSERT_TRUE(world.RunUntil([&] { return done; }, 5.0f));
//
// Each World starts from nothing and its destructor destroys every object (with OnDestroy),
// stops every coroutine and invoke and removes its data folder, so nothing leaks between tests.
// Only one World exists at a time. Real and game time are driven apart through Time (timeScale)
// and AdvanceRealTime. Input helpers derive from or extend this class; BeforeFrame is the hook
// that runs before each frame the world steps.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::testing {

class World {
public:
    struct Options {
        // Resources root; empty: the bundled resources of the build (CLIENT_RUN_RESOURCES).
        std::filesystem::path resourcesRoot;
        float frameTime = 1.0f / 30.0f;  // seconds of real time per frame
    };

    World();
    explicit World(Options options);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs whole frames.
    void Step(int frames = 1);
    // Runs the frames that cover `seconds` of real time (at least one when seconds > 0).
    void Advance(float seconds);
    // Moves real time forward without a frame (the next frame's unscaled delta includes it).
    void AdvanceRealTime(float seconds);
    // Steps until the predicate holds (checked before the first frame and after each one) or
    // maxSeconds of real time have run; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, float maxSeconds);
    // GameObject::Find: an active object by name or path.
    GameObject* Find(std::string_view path) const;

    float frameTime() const { return options_.frameTime; }
    const std::filesystem::path& dataPath() const { return dataPath_; }
    const std::filesystem::path& resourcesRoot() const { return options_.resourcesRoot; }
    Runtime& runtime() const { return Runtime::Instance(); }

protected:
    // Runs before each frame the world steps (input injection and the like).
    virtual void BeforeFrame() {}

private:
    Options options_;
    std::filesystem::path dataPath_;
};

}  // namespace engine::testing
