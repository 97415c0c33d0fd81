// Camera-facing quads and the early-depth components: the billboard mesh against its table, what
// reaches the shared material and when, the three turning modes, the never-culled bounds, the
// mask's children a frame late and the interface camera's matrix.
#include <gtest/gtest.h>

#include "battle/render/EarlyZ.h"
#include "battle/render/VeskoBillBoard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace rendertest::billboards_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Each test builds a small scene in code, steps a test world so that the components run, and then
// reads back meshes, material vectors, transforms or global shader values. The fixture's helpers
// supply the camera, a material with the two vectors the billboards write, and a configured quad.
// Order matters throughout: components are set up before the step that should pick them up, and
// several tests change something between steps to show which frame reacts.
class BillboardsTest : public ::testing::Test {
protected:
    // Shaders are declared through static calls and would outlive a test, so the registry is
    // emptied after each one.
    ~BillboardsTest() override { engine::Shader::Reset(); }

    engine::Camera* MainCamera(const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position(at);
        auto* camera = go->AddComponent<engine::Camera>();
        // Placing the camera marks its transform as changed. Clearing the mark lets a test tell a
        // camera that merely stands somewhere from one that has moved.
        go->transform()->set_hasChanged(false);  // as loaded: not moved yet
        return camera;
    }
    // Both vectors default to zero, so a zero read back later means that nothing was written. Two
    // materials of the same shader name still keep their own values.
    std::shared_ptr<engine::Material> Material(const std::string& shader) {
        return std::make_shared<engine::Material>(engine::Shader::Declare(
            shader, {{"_AllowedRotDir", engine::ShaderPropertyType::Vector, {}, ""},
                     {"_CameraPosition", engine::ShaderPropertyType::Vector, {}, ""}}));
    }
    // The object stays inactive until its fields are set, so the billboard first wakes with its
    // final size, offset and texture rectangle. A null material leaves out the renderer
    // altogether, not just its material.
    game::VeskoBillBoard* Quad(std::shared_ptr<engine::Material> material, bool sphere = true) {
        engine::GameObject* go = engine::GameObject::Create("Billboard");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        if (material) go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
        auto* b = go->AddComponent<game::VeskoBillBoard>();
        b->isSphereBillboard = sphere;
        b->size = {2, 3};
        b->offset = {0.25f, 0};
        b->sizeInUV = {0.5f, 1};
        go->SetActive(true);
        return b;
    }

    engine::testing::World world;
};

TEST_F(BillboardsTest, TheBillboardMeshMatchesItsTable) {
    game::VeskoBillBoard* b = Quad(Material("Zarireveru/Billboard"));
    world.Step();
    const engine::Mesh& m = *b->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(m.vertices.size(), 12u);
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // One pass checks the same corner in all three quads: vertex i, 4 + i and 8 + i.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vector2 c = corners[i];
        // Quad A at the pivot, size in the colour, texture rectangle in the second coordinates.
        EXPECT_EQ(m.vertices[i], Vector3::zero);
        EXPECT_EQ(m.uv[i], c);
        // With a width of 0.5 and an offset of 0.25, u runs from 0.25 to 0.75, while v keeps its
        // full range.
        EXPECT_EQ(m.uv2[i], Vector2(c.x * 0.5f + 0.25f, c.y));
        // The size travels as colour bytes, 2 and 3 out of 255, because the four vertices of this
        // quad all sit at the pivot and carry no extent themselves.
        EXPECT_EQ(m.colors[i], engine::Color(2 / 255.0f, 3 / 255.0f, 1, 0));
        // Quads B (XY) and C (YZ) of the billboard's size, black.
        EXPECT_EQ(m.vertices[4 + i], Vector3((c.x - 0.5f) * 2, (c.y - 0.5f) * 3, 0));
        // The corner's x goes to z here, which turns the quad a quarter about Y: z spans -1 to 1
        // and y spans -1.5 to 1.5.
        EXPECT_EQ(m.vertices[8 + i], Vector3(0, (c.y - 0.5f) * 3, (c.x - 0.5f) * 2));
        EXPECT_EQ(m.colors[4 + i], engine::Color(0, 0, 0, 1));
        EXPECT_EQ(m.uv2[8 + i], Vector2::zero);
    }
    // Quad A is wound 0, 1, 3, while B and C go the other way round, 4, 7, 5 and 8, 11, 9.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3, 4, 7, 5, 5, 7, 6, 8, 11, 9, 9, 11, 10}));
}

TEST_F(BillboardsTest, TheCameraReachesTheMaterialOnceItMoved) {
    engine::Camera* camera = MainCamera({1, 2, 3});
    auto shared = Material("Zarireveru/Billboard AlphaChannel");
    Quad(shared);
    world.Step(3);
    EXPECT_EQ(shared->GetVector("_AllowedRotDir"), Vector4(0, 1, 0, 0));
    // The camera stands at (1, 2, 3), so zero after three steps shows that its position was not
    // sent, although the rotation direction was.
    EXPECT_EQ(shared->GetVector("_CameraPosition"), Vector4::zero);  // a camera that never moved
    camera->transform()->set_position({4, 5, 6});
    world.Step();
    EXPECT_EQ(shared->GetVector("_CameraPosition"), Vector4(4, 5, 6, 1));

    // Facing against the view direction: minus the camera's forward, as a direction.
    auto flat = Material("Zarireveru/Billboard");
    // This quad is created after the camera's move and must get its vector without another one.
    Quad(flat, false);
    world.Step();
    const Vector3 f = camera->transform()->forward();
    // w tells the two kinds apart: 1 marks a position, as above, and 0 a direction.
    EXPECT_EQ(flat->GetVector("_CameraPosition"), Vector4(-f.x, -f.y, -f.z, 0));
}

TEST_F(BillboardsTest, AnotherShaderIsLoggedAndNoMaterialStopsIt) {
    engine::Camera* camera = MainCamera({0, 0, -10});
    // Capturing starts before the quads become active, so messages logged on waking are counted
    // too.
    testsupport::LogCapture log;
    auto other = Material("Unlit/Texture");
    game::VeskoBillBoard* wrong = Quad(other);
    game::VeskoBillBoard* bare = Quad(nullptr);
    world.Step();
    EXPECT_EQ(log.Count("Billboard should use shader: Zarireveru/Billboard[ AlphaChannel]"), 1u);
    EXPECT_EQ(log.Count("Billboard  sharedMaterial is null"), 1u);
    // The mesh is built in both cases, whatever the material.
    EXPECT_EQ(wrong->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices.size(), 12u);
    EXPECT_EQ(bare->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices.size(), 12u);
    camera->transform()->set_position({0, 1, -10});
    world.Step();
    // A wrong shader is only reported: the material still receives both vectors once the camera
    // moves.
    EXPECT_EQ(other->GetVector("_AllowedRotDir"), Vector4(0, 1, 0, 0));
    EXPECT_EQ(other->GetVector("_CameraPosition"), Vector4(0, 1, -10, 1));
    EXPECT_EQ(bare->mainCamera.get(), nullptr);  // never follows the camera
}

TEST_F(BillboardsTest, TheThreeTurningModesAndTheOwnRootWithoutTarget) {
    engine::GameObject* target = engine::GameObject::Create("Eye");
    target->transform()->set_position({3, 4, 10});
    struct Case {
        game::BILLBOARD_TYPE type;
        // The sign stands at the origin, so the target's position is also the direction to it.
        // Turning about one axis drops that axis's component: (3, 4, 10) becomes (3, 0, 10) about
        // Y and (0, 4, 10) about X.
        Vector3 lookAt;
    } cases[] = {{game::BILLBOARD_TYPE::ORIENTED_VIEWPOINT, {3, 4, 10}},
                 {game::BILLBOARD_TYPE::SURROUND_Y_AXIS_ONLY, {3, 0, 10}},
                 {game::BILLBOARD_TYPE::SURROUND_X_AXIS_ONLY, {0, 4, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* b = engine::GameObject::Create("Sign")->AddComponent<game::Billboard>();
        b->billboardType = c.type;
        b->CamTransform = target->transform();
        world.Step();
        const Vector3 expected = c.lookAt.normalized();
        // Both vectors have length one, so a dot product near 1 means they point the same way.
        EXPECT_NEAR(Vector3::Dot(b->transform()->forward(), expected), 1.0f, 1e-4f);
    }

    engine::GameObject* root = engine::GameObject::Create("Root");
    root->transform()->set_position({0, 0, 5});
    engine::GameObject* child = engine::GameObject::Create("Sign");
    child->transform()->SetParent(root->transform(), false);
    // Moved back to the world origin, the child has its root 5 units ahead on +Z. Left on the
    // root, it would have no direction to face.
    child->transform()->set_position({0, 0, 0});
    auto* own = child->AddComponent<game::Billboard>();
    own->isCreatePlane = true;
    own->width = 2;
    own->height = 1;
    own->center = {1, 0, 0};
    world.Step();
    EXPECT_EQ(own->GetTransform(), root->transform());
    EXPECT_NEAR(Vector3::Dot(child->transform()->forward(), Vector3(0, 0, 1)), 1.0f, 1e-4f);
    const engine::Mesh& quad = *child->GetComponent<engine::MeshFilter>()->sharedMesh();
    // Width 2 around a centre at x = 1 spans 0 to 2, and height 1 spans -0.5 to 0.5. Vertices run
    // left to right, bottom row first.
    EXPECT_EQ(quad.vertices, (std::vector<Vector3>{{0, -0.5f, 0}, {2, -0.5f, 0}, {0, 0.5f, 0}, {2, 0.5f, 0}}));
    EXPECT_EQ(quad.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(quad.uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(BillboardsTest, TheMaskShowsItsChildrenAFrameLateUnlessDestroyed) {
    // The mask hides its children only in play mode, so the test sets the mode itself.
    engine::Application::set_isPlaying(true);
    auto makeMask = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        engine::GameObject* child = engine::GameObject::Create("Part");
        child->transform()->SetParent(go->transform(), false);
        go->AddComponent<game::EarlyZ_Mask>();
        go->SetActive(true);
        // The child is returned because its active state is what the test watches; the mask is
        // reached through its parent.
        return child;
    };
    engine::GameObject* shown = makeMask("Mask");
    engine::GameObject* gone = makeMask("Gone");
    EXPECT_FALSE(shown->activeSelf());
    // Only the component is destroyed, before any step. Its object and the hidden child remain,
    // and nothing shows the child again.
    engine::DestroyImmediate(gone->transform()->parent()->GetComponent<game::EarlyZ_Mask>());
    world.Step();
    world.Step();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(gone->activeSelf());

    engine::Application::set_isPlaying(false);  // a preview outside play leaves the children be
    EXPECT_TRUE(makeMask("Preview")->activeSelf());
}

TEST_F(BillboardsTest, NeverCulledBoundsAndTheInterfaceCameraMatrix) {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->set_triangles({0, 1, 2});
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* keep = go->AddComponent<game::EarlyZ_DontCullWithFrustum>();
    keep->realtimeOnMtrl = Material("Realtime/On");
    keep->realtimeOffMtrl = Material("Realtime/Off");
    world.Step();
    const engine::Bounds& b = go->GetComponent<engine::MeshFilter>()->mesh()->bounds();
    EXPECT_EQ(b.center, Vector3::zero);
    // The triangle is one unit wide, so bounds this large, centred on zero, cannot come from its
    // vertices.
    EXPECT_EQ(b.size(), Vector3(100000, 100000, 100000));
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Realtime/On");
    // The swap takes effect within the call; no step is needed.
    keep->SetMaterialKeyword(false);
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Realtime/Off");

    engine::GameObject* uiCam = engine::GameObject::Create("UICamera");
    uiCam->transform()->set_position({0, 0, -5});
    auto* camera = uiCam->AddComponent<engine::Camera>();
    uiCam->AddComponent<game::EarlyZ_SetUICamVP2Shader>();
    world.Step();
    // The order matters: the view matrix applies to a world point first, then the projection.
    const engine::Matrix4x4 expected = camera->projectionMatrix() * camera->worldToCameraMatrix();
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("UI_CAM_MATRIX_VP"), expected);
}

}  // namespace
}  // namespace rendertest::billboards_test
