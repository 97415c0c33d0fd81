// Textures (pixels, descriptors, the temporary render texture pool), a widget showing a
// camera's target texture, and the pointer and keys as Input polls them.
#include <gtest/gtest.h>

#include <vector>

#include "../TempFolder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace texture_input_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Input;
using engine::RenderTexture;
using engine::Texture2D;

TEST(RenderTexturePool, AReleasedTextureGoesBackToThePoolAndIsHandedOutAgain) {
    engine::testing::World world;
    testsupport::LogCapture logs;
    auto a = RenderTexture::GetTemporary(256, 256, 16);
    auto b = RenderTexture::GetTemporary(256, 256, 16);
    // Two textures of the same description in use at once must be different objects.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_TRUE(a->isTemporary());
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 2u);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 1u);
    // Going back to the pool counts as one discard of the contents.
    EXPECT_EQ(a->discardCount(), 1);
    // The same description gets the released object back, and with that it is in use again.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 16), a);
    auto other = RenderTexture::GetTemporary(128, 256, 16);  // another size: a new one
    EXPECT_NE(other, a);
    // The pool's size counts textures in use as well as free ones: a, b and other are all handed
    // out here.
    EXPECT_EQ(RenderTexture::TemporaryPoolSize(), 3u);
    EXPECT_EQ(other->texelSize(), engine::Vector2(1.0f / 128, 1.0f / 256));

    RenderTexture::ReleaseTemporary(other);
    // The second release of the same texture is logged instead of putting it into the pool twice,
    // which could hand one texture to two users.
    RenderTexture::ReleaseTemporary(other);
    EXPECT_TRUE(logs.Contains("already back in the pool"));
    // Made directly, so the pool does not know it and must refuse it.
    auto own = std::make_shared<RenderTexture>(64, 64, 0);
    RenderTexture::ReleaseTemporary(own);
    EXPECT_TRUE(logs.Contains("was not taken from the temporary pool"));

    EXPECT_FALSE(own->IsCreated());
    EXPECT_TRUE(own->Create());
    own->set_width(32);  // refused while created
    EXPECT_EQ(own->width(), 64);
    // Releasing the active texture must also clear the active pointer, which is a raw one and does
    // not keep the texture alive.
    RenderTexture::set_active(own.get());
    own->Release();
    EXPECT_EQ(RenderTexture::active(), nullptr);
    own->set_width(32);
    EXPECT_EQ(own->width(), 32);
    // A zero width cannot be created; the call reports it by returning false.
    EXPECT_FALSE(RenderTexture(0, 10, 0).Create());
}

TEST(Texture2DPixels, PixelsWrapOrClampAndBadBlocksAreRefused) {
    engine::testing::World world;
    testsupport::LogCapture logs;
    Texture2D t(4, 2);
    EXPECT_EQ(t.GetPixel(3, 1), Color::white);
    t.SetPixel(0, 0, Color::red);
    // Writing does not wrap as reading does: wrapped into 4 x 2, (9, 9) would be (1, 1).
    t.SetPixel(9, 9, Color::blue);  // outside: ignored
    // 4 mod 4 and 2 mod 2 are both 0, so this reads the red pixel at (0, 0).
    EXPECT_EQ(t.GetPixel(4, 2), Color::red);  // repeats
    t.wrapMode = engine::TextureWrapMode::Clamp;
    // Clamped, the negative corner reads (0, 0) and the next check reads (3, 1), the last pixel,
    // still white.
    EXPECT_EQ(t.GetPixel(-5, -5), Color::red);
    EXPECT_EQ(t.GetPixel(9, 9), Color::white);
    // A whole 4 x 2 texture needs 8 colours, not 7.
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(7, Color::green)));
    EXPECT_TRUE(t.SetPixels(1, 0, 2, 2, std::vector<Color>(4, Color::green)));
    // Starting at x = 3 with a width of 2 would reach column 4, one past the last.
    EXPECT_FALSE(t.SetPixels(3, 0, 2, 2, std::vector<Color>(4, Color::green)));
    EXPECT_EQ(t.GetPixel(2, 1), Color::green);
    // One error for each refused block; the SetPixel outside the texture logged none.
    EXPECT_EQ(logs.Errors().size(), 2u);
    t.Apply();
    EXPECT_EQ(t.applyCount(), 1);
    EXPECT_EQ(Texture2D::whiteTexture()->width(), 4);
    EXPECT_EQ(Texture2D::whiteTexture()->GetPixel(1, 1), Color::white);
    // An empty texture has no pixel to wrap or clamp to and gives clear.
    EXPECT_EQ(Texture2D(0, 0).GetPixel(0, 0), Color::clear);
}

TEST(Texture2DFiles, DescriptorsGiveSizeAndMalformedOnesAreLoggedWithDefaults) {
    servicestest::TempFolder res;
    res.Write("UI/Texture/LoginBg.texture.json", R"({ "width": 64, "height": 32, "color": [0, 0, 1, 1], "wrapMode": "Clamp" })");
    // Valid JSON with two bad values, a width that is text and an unknown format, beside a good
    // height. The next file is cut off and does not parse at all.
    res.Write("UI/Texture/Bad.texture.json", R"({ "width": "wide", "height": 8, "format": "Gold" })");
    res.Write("UI/Texture/Broken.texture.json", "[1, 2");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    engine::testing::World world(o);
    testsupport::LogCapture logs;
    auto bg = Texture2D::Load("UI/Texture/LoginBg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->name(), "LoginBg");
    EXPECT_EQ(bg->width(), 64);
    EXPECT_EQ(bg->height(), 32);
    EXPECT_EQ(bg->GetPixel(5, 5), Color::blue);
    EXPECT_EQ(bg->wrapMode, engine::TextureWrapMode::Clamp);
    // A repeated load gives the same object, not a copy.
    EXPECT_EQ(Texture2D::Load("UI/Texture/LoginBg"), bg);
    EXPECT_TRUE(logs.Errors().empty());
    // Unloaded, the loader lets go: holders keep theirs, the next load reads the file again.
    EXPECT_TRUE(engine::Resources::UnloadAsset(bg.get()));
    // The loader no longer holds it, so a second unload has nothing to do and returns false.
    EXPECT_FALSE(engine::Resources::UnloadAsset(bg.get()));
    EXPECT_EQ(bg->GetPixel(5, 5), Color::blue);
    auto again = Texture2D::Load("UI/Texture/LoginBg");
    ASSERT_NE(again, nullptr);
    // bg is still held here, so its address cannot have been reused and the comparison proves a
    // new object.
    EXPECT_NE(again, bg);
    EXPECT_EQ(again->width(), 64);
    Texture2D made(4, 4);
    // Built in code and not loaded, so there is nothing to let go of.
    EXPECT_FALSE(engine::Resources::UnloadAsset(&made));
    EXPECT_FALSE(engine::Resources::UnloadAsset(nullptr));

    auto bad = Texture2D::Load("UI/Texture/Bad");
    ASSERT_NE(bad, nullptr);
    // Bad values fall back one by one: the width becomes the default 2 while the height of 8 from
    // the file is kept.
    EXPECT_EQ(bad->width(), 2);
    EXPECT_EQ(bad->height(), 8);
    EXPECT_EQ(bad->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(logs.Count("UI/Texture/Bad.texture.json"), 2u);  // the width and the format
    auto broken = Texture2D::Load("UI/Texture/Broken");
    // A file that cannot be parsed still gives a texture with default size; a missing file,
    // checked last, gives null.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->width(), 2);
    EXPECT_TRUE(logs.Contains("UI/Texture/Broken.texture.json"));
    EXPECT_EQ(Texture2D::Load("UI/Texture/None"), nullptr);
}

TEST(UITextureObjects, AWidgetShowsACamerasTargetTextureByItsName) {
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = widgets::NGUITools::AddChild(root);
    panel->set_name("Panel");
    panel->AddComponent<widgets::UIPanel>();
    GameObject* view = widgets::NGUITools::AddChild(panel);
    view->set_name("ModelView");
    auto* tex = view->AddComponent<widgets::UITexture>();

    auto* cam = GameObject::Create("ModelCamera")->AddComponent<engine::Camera>();
    auto rt = std::make_shared<RenderTexture>(512, 256, 16);
    rt->set_name("ModelTexture");
    cam->set_targetTexture(rt);
    // Passes the texture object, so the widget reports both the object and its name.
    tex->set_mainTexture(cam->targetTexture());
    // Takes the widget's size from the texture, hence the 512 by 256 in the dump below.
    tex->MakePixelPerfect();
    world.Step();
    EXPECT_EQ(tex->mainTexture(), "ModelTexture");
    EXPECT_EQ(tex->mainTextureObject(), rt);
    EXPECT_EQ(tex->width(), 512);
    EXPECT_NE(world.Dump().find("ModelView UITexture [312 192 512 256] \"ModelTexture\""), std::string::npos)
        << world.Dump();

    tex->set_mainTexture("UI/Texture/LoginBg");  // the name form still works and drops the object
    world.Step();
    EXPECT_EQ(tex->mainTextureObject(), nullptr);
    EXPECT_NE(world.Dump().find("\"UI/Texture/LoginBg\""), std::string::npos);
}

// Records what Input reports in each frame's Update.
class InputProbe : public engine::Behaviour {
public:
    // One sample per Update, so an index into frames counts the frames since the probe was added,
    // from 0.
    struct Frame {
        bool down, up, held;
        int touches;
        bool keyDown, keyUp, key;
    };
    std::vector<Frame> frames;
    void Update() override {
        // The values fill Frame by position: this order must match the order of its fields, as a
        // swapped pair of bools would still compile.
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0),
                          Input::touchCount(), Input::GetKeyDown(engine::KeyCode::Return),
                          Input::GetKeyUp(engine::KeyCode::Return), Input::GetKey(engine::KeyCode::Return)});
    }
};

TEST(InputPolls, APressAndReleaseInOneFrameAreBothSeenAndKeysComeFromTheEventCamera) {
    widgets::testing::UIWorld world;
    world.CreateUIRoot();
    auto* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    world.Step();
    // Injecting does not run a frame, so the press and the release both land in the next Step,
    // which is frames[1].
    widgets::UICamera::InjectPointerDown(0, engine::Vector2(100, 200));
    widgets::UICamera::InjectPointerUp(0, engine::Vector2(100, 200));
    world.Step();
    world.Step();
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_TRUE(probe->frames[1].down);
    EXPECT_TRUE(probe->frames[1].up);
    // The button is already up when the frame polls it, though both edges are reported.
    EXPECT_FALSE(probe->frames[1].held);
    EXPECT_FALSE(probe->frames[2].down);
    EXPECT_FALSE(probe->frames[2].up);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 200, 0));

    world.PointerDown(engine::Vector2(10, 10), 0);  // a frame
    // A second pointer that stays down: it makes two touches in frames[4] and leaves one after the
    // first is lifted in frames[5].
    widgets::UICamera::InjectPointerDown(1, engine::Vector2(50, 50));
    world.Step();
    EXPECT_TRUE(probe->frames[3].down);
    EXPECT_TRUE(probe->frames[4].held);
    EXPECT_FALSE(probe->frames[4].down);
    EXPECT_EQ(probe->frames[4].touches, 2);
    // Runs a frame by itself, as PointerDown does, so frames[5] exists without another Step.
    world.PointerUp(engine::Vector2(10, 10), 0);
    EXPECT_TRUE(probe->frames[5].up);
    EXPECT_EQ(probe->frames[5].touches, 1);

    // One call gives both the press and the release of the key, so it is not held when polled.
    widgets::UICamera::InjectKey(engine::KeyCode::Return);
    world.Step();
    EXPECT_TRUE(probe->frames.back().keyDown);
    EXPECT_TRUE(probe->frames.back().keyUp);
    EXPECT_FALSE(probe->frames.back().key);
    Input::InjectKeyDown(engine::KeyCode::A);
    // Two frames: the first takes the press, and after the second the key is held but no longer
    // newly down.
    world.Step(2);
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::A));
    EXPECT_TRUE(Input::anyKey());
    Input::InjectMouseButton(1, true);
    Input::InjectMouseButton(7, true);  // no such button: ignored
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

}  // namespace

}  // namespace texture_input_test
