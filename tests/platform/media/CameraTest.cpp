// Cameras: points through perspective and orthographic cameras with viewport rects, round trips,
// the matrices, screen rays, degenerate cameras and the main camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

namespace camera_test {

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;

// Compares each axis apart, so a failure shows which one is off. The wider default suits screen
// points in the hundreds of pixels; callers pass a smaller eps for directions and viewport points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// fovOrSize holds the vertical field of view in degrees for a perspective camera, and half the
// view height in world units for an orthographic one. The rect is given in fractions of the
// screen: x, y, width, height.
struct CameraSetup {
    const char* name;
    bool orthographic;
    float fovOrSize;
    Rect rect;
    Vector3 position;
    Vector3 euler;
};

struct PointCase {
    // Index into the cameras array of the test, so the order of that array matters.
    int camera;
    Vector3 world;
    Vector3 screen;  // worked out by hand on the 1136 x 640 screen
};

TEST(CameraProjection, PointsThroughPerspectiveAndOrthographicCamerasWithViewportRects) {
    engine::testing::World world;
    const CameraSetup cameras[] = {
        // fov 90: half the view height equals the distance, so at 10 units 640 px span 20 units
        {"right half, perspective", false, 90.0f, Rect(0.5f, 0.0f, 0.5f, 1.0f), Vector3(0, 0, 0), Vector3(0, 0, 0)},
        // size 5 on a 320 px high viewport: 32 px per unit
        {"bottom-left quarter, orthographic", true, 5.0f, Rect(0.0f, 0.0f, 0.5f, 0.5f), Vector3(1, 2, -10),
         Vector3(0, 0, 0)},
        // turned to look along +x: its right is -z
        {"full screen, turned", false, 90.0f, Rect(0, 0, 1, 1), Vector3(0, 0, 0), Vector3(0, 90, 0)},
    };
    // Camera 0 covers x from 568 to 1136 with its centre at 852; 10 units away there are 32 px per
    // unit, so x = 5 lands on 852 + 160 = 1012, and at 20 units there are 16. Camera 1 is centred
    // on (284, 160): 2 units right of it are 64 px, giving 348. Camera 2 has -z to its right, so z
    // = -5 lands on 568 + 160 = 728. The z of a screen point is the distance along the view, such
    // as 5 + 10 = 15 for camera 1.
    const PointCase points[] = {
        {0, Vector3(0, 0, 10), Vector3(852, 320, 10)},
        {0, Vector3(5, 0, 10), Vector3(1012, 320, 10)},
        {0, Vector3(0, 5, 10), Vector3(852, 480, 10)},
        {0, Vector3(0, -5, 20), Vector3(852, 240, 20)},
        {1, Vector3(1, 2, 0), Vector3(284, 160, 10)},
        {1, Vector3(3, 2, 5), Vector3(348, 160, 15)},
        {1, Vector3(1, -3, 0), Vector3(284, 0, 10)},
        {2, Vector3(10, 0, 0), Vector3(568, 320, 10)},
        {2, Vector3(10, 0, -5), Vector3(728, 320, 10)},
        {2, Vector3(10, 2.5f, 5), Vector3(408, 400, 10)},
    };
    for (const PointCase& p : points) {
        const CameraSetup& setup = cameras[p.camera];
        SCOPED_TRACE(std::string(setup.name) + " at (" + std::to_string(p.world.x) + ", " + std::to_string(p.world.y) +
                     ", " + std::to_string(p.world.z) + ")");
        // Each point gets its own camera, destroyed at the end of the pass, so no setting carries
        // over to the next row.
        GameObject* go = GameObject::Create("Camera");
        go->transform()->set_position(setup.position);
        go->transform()->set_rotation(Quaternion::Euler(setup.euler));
        auto* cam = go->AddComponent<Camera>();
        cam->set_orthographic(setup.orthographic);
        if (setup.orthographic) cam->set_orthographicSize(setup.fovOrSize);
        else cam->set_fieldOfView(setup.fovOrSize);
        cam->set_rect(setup.rect);

        ExpectNear(cam->WorldToScreenPoint(p.world), p.screen);
        // The way back works only because the screen point keeps its depth in z; x and y alone
        // would fix a ray, not a point.
        ExpectNear(cam->ScreenToWorldPoint(p.screen), p.world);
        // Viewport points run from 0 to 1 across the camera's own rect, not the screen: (0, 0, 10)
        // is at 0.5 for camera 0, though its pixel 852 is at 0.75 of the screen.
        const Vector3 viewport = cam->WorldToViewportPoint(p.world);
        ExpectNear(cam->ViewportToWorldPoint(viewport), p.world);
        ExpectNear(cam->ViewportToScreenPoint(viewport), p.screen);
        // A round trip that starts from the viewport side, with a point off the centre and a depth
        // not found in the table.
        ExpectNear(cam->WorldToViewportPoint(cam->ViewportToWorldPoint(Vector3(0.25f, 0.75f, 7))),
                   Vector3(0.25f, 0.75f, 7), 1e-5f);

        // The matrices agree with the conversions: clip space maps onto the same viewport point.
        engine::Vector4 clip = cam->projectionMatrix() * (cam->worldToCameraMatrix() *
                                                          engine::Vector4(p.world.x, p.world.y, p.world.z, 1.0f));
        // Dividing by w brings clip space to -1..1, and adding 1 and halving brings that to the
        // 0..1 of the viewport. For an orthographic camera the same formula holds.
        EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, viewport.y, 1e-4f);
        engine::DestroyImmediate(go);
    }
}

TEST(CameraProjection, ARayThroughTheScreenCentreRunsAlongTheCameraForward) {
    engine::testing::World world;
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        GameObject* go = GameObject::Create("Camera");
        go->transform()->set_position(Vector3(3, 10, -4));
        go->transform()->set_rotation(Quaternion::Euler(30, 45, 0));
        auto* cam = go->AddComponent<Camera>();
        cam->set_orthographic(ortho);
        // A screen ray starts on the near plane, so this distance shows up in the expected origin.
        cam->set_nearClipPlane(0.5f);
        // The middle of the 1136 x 640 screen, which the camera fills with its default rect.
        engine::Ray ray = cam->ScreenPointToRay(Vector3(568, 320, 0));
        const Vector3 forward = go->transform()->forward();
        ExpectNear(ray.direction, forward, 1e-5f);
        ExpectNear(ray.origin, Vector3(3, 10, -4) + forward * 0.5f, 1e-4f);
        // Off centre a perspective ray leaves from the camera's position outward.
        engine::Ray corner = cam->ScreenPointToRay(Vector3(0, 0, 0));
        if (!ortho) {
            // Walks back from the near plane to the eye. The plane is 0.5 away along forward, but
            // a slanted ray covers more: 0.5 divided by the cosine between the two, which is their
            // dot product as both have length 1.
            Vector3 back = corner.origin - corner.direction * (0.5f / Vector3::Dot(corner.direction, forward));
            ExpectNear(back, Vector3(3, 10, -4), 1e-3f);
        } else {
            // Orthographic rays are parallel, so even one through the corner has the direction of
            // the camera.
            ExpectNear(corner.direction, forward, 1e-5f);
        }
        engine::DestroyImmediate(go);
    }
}

// Each block breaks one thing and mends the one before it, so that every zero has a single cause.
// The camera stands at (5, 5, 5) and zero cannot pass for its position.
TEST(CameraProjection, DegenerateCamerasGiveTheOriginInsteadOfDividingByZero) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Camera");
    go->transform()->set_position(Vector3(5, 5, 5));
    auto* cam = go->AddComponent<Camera>();
    // A width of 0 is enough, even with a height of 0.5. The ray has a zero direction then, which
    // callers can test for.
    cam->set_rect(Rect(0.2f, 0.2f, 0.0f, 0.5f));
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(1, 2, 30)), Vector3::zero);
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(10, 10, 3)), Vector3::zero);
    EXPECT_EQ(cam->ScreenPointToRay(Vector3(10, 10, 0)).direction, Vector3::zero);
    cam->set_rect(Rect(0, 0, 1, 1));
    // The rect is whole again; now near and far coincide, and the depth range between them is
    // empty.
    cam->set_nearClipPlane(10.0f);
    cam->set_farClipPlane(10.0f);
    EXPECT_EQ(cam->WorldToViewportPoint(Vector3(1, 2, 30)), Vector3::zero);
    EXPECT_EQ(cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 3)), Vector3::zero);
    cam->set_farClipPlane(100.0f);
    // The point has z = 5 like the camera, so its distance along the view is 0 and a perspective
    // divide has nothing to divide by.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(1, 2, 5)), Vector3::zero);  // in the camera's plane
    cam->set_orthographic(true);
    cam->set_orthographicSize(0.0f);
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(1, 2, 30)), Vector3::zero);
    cam->set_orthographicSize(5.0f);
    // A target of 0 x 0 pixels takes the place of the screen and leaves the viewport without any
    // size.
    cam->set_targetTexture(std::make_shared<engine::RenderTexture>(0, 0, 0));
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(1, 2, 30)), Vector3::zero);
}

TEST(CameraScene, MainIsTheEnabledCameraTaggedMainCameraAndRendersAreCounted) {
    engine::testing::World world;
    auto* other = GameObject::Create("ModelCamera")->AddComponent<Camera>();
    // An enabled camera exists, but it has no tag, and main does not fall back to it.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    auto* main = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // Switching off the component and switching off its object both hide the camera from main, and
    // undoing either brings it back.
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->set_enabled(true);
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    go->SetActive(true);

    auto target = std::make_shared<engine::RenderTexture>(256, 128, 16);
    // With a target texture the size comes from the texture and not from the screen: 256 / 128
    // gives an aspect of 2.
    other->set_targetTexture(target);
    EXPECT_FLOAT_EQ(other->pixelWidth(), 256.0f);
    EXPECT_FLOAT_EQ(other->aspect(), 2.0f);
    other->Render();
    // The two ways to render have counters of their own on the camera, while the target adds them
    // up to 2. A null shader is accepted and still counts.
    other->RenderWithShader(nullptr, "RenderType");
    EXPECT_EQ(other->renderCount(), 1);
    EXPECT_EQ(other->renderWithShaderCount(), 1);
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(target->renderCount(), 2);
    // Rendering one camera by hand leaves the others alone, and no frame was stepped that could
    // have rendered them.
    EXPECT_EQ(main->renderCount(), 0);
}

// Records each OnPreRender with the depth of its camera.
class PreRenderProbe : public engine::Behaviour, public engine::PreRenderReceiver {
public:
    // Belongs to the test and must be set before the first step, since OnPreRender writes through
    // it without a check.
    std::vector<float>* seen = nullptr;
    void OnPreRender() override { seen->push_back(GetComponent<Camera>()->depth); }
};

TEST(CameraScene, EnabledCamerasGiveTheirObjectsOnPreRenderOnceAFrameInDepthOrder) {
    engine::testing::World world;
    std::vector<float> seen;
    // Adds the camera first, because the probe reads the depth from the camera on its own object.
    // All probes write to one list, which is how the order between cameras becomes visible.
    auto make = [&](float depth) {
        GameObject* go = GameObject::Create("cam" + std::to_string(depth));
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        auto* probe = go->AddComponent<PreRenderProbe>();
        probe->seen = &seen;
        return probe;
    };
    // Created in the order 1, -1, while the expected order is -1, 1: depth decides, not creation.
    make(1);
    make(-1);
    PreRenderProbe* off = make(5);
    PreRenderProbe* idle = make(3);
    off->GetComponent<Camera>()->set_enabled(false);  // a disabled camera does not render
    idle->set_enabled(false);                          // nor does a disabled receiver hear it
    world.Step();
    EXPECT_EQ(seen, (std::vector<float>{-1, 1}));
    // A second frame adds the same pair once more, so each camera reports once a frame.
    world.Step();
    EXPECT_EQ(seen, (std::vector<float>{-1, 1, -1, 1}));
}

TEST(DeviceFacts, RenderTextureFormatsAndTheLargestTextureAreSetByTests) {
    // Starts from a copy of the current facts and changes two of them, so the others keep their
    // values under Override.
    engine::SystemInfo::Facts f = engine::SystemInfo::facts();
    f.maxTextureSize = 2048;
    // One bit for each format, at the position of its enum value. With only the ARGB32 bit set,
    // RGB565 counts as unsupported.
    f.supportedRenderTextureFormats = 1u << static_cast<int>(engine::RenderTextureFormat::ARGB32);
    engine::SystemInfo::Override(f);
    EXPECT_EQ(engine::SystemInfo::maxTextureSize(), 2048);
    EXPECT_TRUE(engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGB32));
    EXPECT_FALSE(engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::RGB565));
    // The facts are shared by the whole process; without Reset later tests would run with the
    // small texture limit and the single format.
    engine::SystemInfo::Reset();
    EXPECT_TRUE(engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::RGB565));
    EXPECT_EQ(engine::SystemInfo::maxTextureSize(), 4096);
}

}  // namespace

}  // namespace camera_test
