// Renderer visibility at the end of each frame: a renderer is seen while it is enabled, on an
// active object and its box (a point without a mesh) lies in the view of an enabled camera whose culling
// mask holds its layer; every change reaches the behaviours of its object once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace renderer_visibility_test {

namespace {

using engine::Vector3;

class VisibilityLog : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    bool throwOnVisible = false;
    void OnBecameVisible() override {
        calls.push_back("visible");
        if (throwOnVisible) throw std::runtime_error("boom");
    }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

std::shared_ptr<engine::Mesh> UnitQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->set_triangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

struct Scene {
    engine::Camera* camera = nullptr;
    engine::GameObject* body = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    VisibilityLog* log = nullptr;

    Scene() {
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->transform()->set_position(Vector3(0, 0, -10));  // looking along +z at the origin
        camera = eye->AddComponent<engine::Camera>();
        body = engine::GameObject::Create("Body");
        body->AddComponent<engine::MeshFilter>()->set_sharedMesh(UnitQuad());
        renderer = body->AddComponent<engine::MeshRenderer>();
        log = body->AddComponent<VisibilityLog>();
    }
};

TEST(RendererVisibility, SeenOnlyInTheViewOfAnEnabledCameraThatDrawsItsLayer) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> hide;  // makes the body unseen
        std::function<void(Scene&)> show;  // undoes it
    };
    const std::vector<Case> cases = {
        {"renderer disabled", [](Scene& s) { s.renderer->set_enabled(false); },
         [](Scene& s) { s.renderer->set_enabled(true); }},
        {"object inactive", [](Scene& s) { s.body->SetActive(false); }, [](Scene& s) { s.body->SetActive(true); }},
        {"behind the camera", [](Scene& s) { s.body->transform()->set_position(Vector3(0, 0, -20)); },
         [](Scene& s) { s.body->transform()->set_position(Vector3::zero); }},
        {"beside the view", [](Scene& s) { s.body->transform()->set_position(Vector3(40, 0, 0)); },
         [](Scene& s) { s.body->transform()->set_position(Vector3::zero); }},
        {"beyond the far plane", [](Scene& s) { s.camera->set_farClipPlane(5.0f); },
         [](Scene& s) { s.camera->set_farClipPlane(1000.0f); }},
        {"layer not in the mask", [](Scene& s) { s.camera->cullingMask = ~(1 << 9); s.body->set_layer(9); },
         [](Scene& s) { s.camera->cullingMask = -1; }},
        {"camera disabled", [](Scene& s) { s.camera->set_enabled(false); },
         [](Scene& s) { s.camera->set_enabled(true); }},
        {"camera object inactive", [](Scene& s) { s.camera->gameObject()->SetActive(false); },
         [](Scene& s) { s.camera->gameObject()->SetActive(true); }},
        {"no mesh: a point at its place",
         [](Scene& s) {
             s.body->GetComponent<engine::MeshFilter>()->set_sharedMesh(nullptr);
             s.body->transform()->set_position(Vector3(40, 0, 0));
         },
         [](Scene& s) { s.body->transform()->set_position(Vector3::zero); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Scene scene;
        EXPECT_FALSE(scene.renderer->isVisible());  // nothing is seen before a frame has ended
        world.Step();
        EXPECT_TRUE(scene.renderer->isVisible());
        c.hide(scene);
        world.Step();
        EXPECT_FALSE(scene.renderer->isVisible());
        world.Step(2);  // no change, no event
        c.show(scene);
        world.Step();
        EXPECT_TRUE(scene.renderer->isVisible());
        EXPECT_EQ(scene.log->calls, (std::vector<std::string>{"visible", "invisible", "visible"}));
    }
}

TEST(RendererVisibility, AnyCameraSufficesAndAFailingHandlerIsLoggedWithoutStoppingTheOthers) {
    engine::testing::World world;
    Scene scene;
    engine::GameObject* side = engine::GameObject::Create("Side");
    side->transform()->set_position(Vector3(40, 0, -10));
    side->AddComponent<engine::Camera>();
    auto* second = scene.body->AddComponent<VisibilityLog>();
    scene.log->throwOnVisible = true;
    testsupport::LogCapture logs;
    world.Step();
    EXPECT_TRUE(logs.Contains("Body: OnBecameVisible failed: boom"));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"visible"}));
    scene.camera->set_enabled(false);  // the side camera does not see the body
    world.Step();
    EXPECT_FALSE(scene.renderer->isVisible());
    side->transform()->set_position(Vector3(0, 0, 10));
    side->transform()->set_eulerAngles(Vector3(0, 180, 0));  // looking back at it
    world.Step();
    EXPECT_TRUE(scene.renderer->isVisible());
    EXPECT_EQ(second->calls, (std::vector<std::string>{"visible", "invisible", "visible"}));

    // A renderer destroyed while seen is simply gone: nothing is sent for it.
    engine::Destroy(scene.renderer);
    world.Step(2);
    EXPECT_EQ(second->calls.size(), 3u);
}

}  // namespace

}  // namespace renderer_visibility_test
