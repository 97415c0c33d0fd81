// Labels with the emoticon switch: pooled sprites laid over the codes, on the bundled sample
// panel, emoticon table, atlas and "Default" font (size 20: space 5, "il.,:;!'|" 4, others 10).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetLog.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/AnimationEmoticon.h"
#include "ui/EmoticonLabel.h"

namespace emoticon_label_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::AnimationEmoticon;
using game::EmoticonLabel;
using widgets::Pivot;
using widgets::UILabel;

// The emoticon table, the font and atlas caches, the play flag and the prefab path are shared by
// the whole process. The constructor sets up what a label needs before the sample panel exists,
// and the destructor puts back what tests change.
class EmoticonLabelTest : public ::testing::Test {
protected:
    EmoticonLabelTest() {
        game::XmlFile::Reset();
        widgets::ResetLogOnce();
        widgets::UIFont::ClearCache();
        widgets::UIAtlas::ClearCache();
        EXPECT_TRUE(game::LoadDataFormXML::Instance().LoadEmoticonConfig());
        // Has to come before the panel is instantiated: outside play mode a label lays no sprites,
        // and the tests expect them after the first step.
        engine::Application::set_isPlaying(true);
        GameObject* prefab = engine::Resources::Load("UI/Panel/EmoticonSamplePanel");
        // googletest's ASSERT macros return from the function and cannot be used in a constructor.
        // A failed load is therefore recorded here and followed by null checks, and the tests stop
        // at their own asserts.
        EXPECT_NE(prefab, nullptr);
        if (prefab != nullptr) panel = engine::Instantiate(prefab, root->transform());
        // Label looks objects up under this exact name, so the copy gets it whatever Instantiate
        // called it.
        if (panel != nullptr) panel->set_name("EmoticonSamplePanel");
        world.Step();
    }
    ~EmoticonLabelTest() override {
        engine::Application::set_isPlaying(false);
        // One test points this path at a prefab that does not exist; the static would keep that
        // value for the tests after it.
        EmoticonLabel::prefabPath = "UI/Emoticon/Emoticon";
        widgets::NGUIText::Reset();
        game::XmlFile::Reset();
    }
    // Returns null, with the failure already recorded, when the object is missing; callers assert
    // on the result before using it.
    UILabel* Label(const char* name) {
        GameObject* go = world.FindAny(std::string("UI Root/EmoticonSamplePanel/") + name);
        EXPECT_NE(go, nullptr) << name;
        return go != nullptr ? go->GetComponent<UILabel>() : nullptr;
    }
    // The label's sprite objects in use, in the order laid.
    static std::vector<AnimationEmoticon*> Sprites(UILabel* l) {
        std::vector<AnimationEmoticon*> out;
        auto* ext = static_cast<EmoticonLabel*>(l->extension());
        // A label whose switch is off has no extension, and one that has laid nothing may have no
        // pool yet. Both count as no sprites.
        if (ext == nullptr || ext->pool() == nullptr) return out;
        for (int i = 0; i < ext->pool()->GetNumUsing(); ++i)
            out.push_back(ext->pool()->GetUsing(i)->GetComponent<AnimationEmoticon>());
        return out;
    }
    // Declared before the world, so it is already capturing while the world is built and still
    // there when the world is torn down.
    testsupport::LogCapture log;
    widgets::testing::UIWorld world;
    // Initialised from world, so it must stay declared after it: members are built in the order of
    // their declaration.
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = nullptr;
};

TEST_F(EmoticonLabelTest, SpritesFollowTheTextAndSitAboveTheLabel) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    auto sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    for (auto* s : sprites) {
        EXPECT_EQ(s->transform()->parent(), chat->transform());
        // A sprite's depth is the label's plus one, which keeps it in front of its own text;
        // further down a label depth of 10 gives 11.
        EXPECT_EQ(s->GetSprite()->depth(), 6);
    }
    EXPECT_EQ(sprites[0]->GetSprite()->spriteName(), "emo_smile");
    // "Hi " is 19 wide, "/:)" 24: a 32 wide sprite centred over it starts at 15.
    EXPECT_EQ(sprites[0]->transform()->localPosition(), Vector3(15, 0, 0));
    EXPECT_EQ(sprites[1]->config->symbol(), "/:D");

    // One code fewer than before, so one of the two sprites is no longer needed and has to leave
    // the label.
    chat->set_text("only /:)");
    world.Step();
    sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->transform()->parent(), chat->transform());
    int children = 0;
    for (int i = 0; i < chat->transform()->childCount(); ++i) ++children;
    EXPECT_EQ(children, 1);  // the other one is parked in the pool

    // No step follows: the sprites take the new depth at once and do not wait for the next fill.
    chat->set_depth(10);
    for (auto* s : Sprites(chat)) EXPECT_EQ(s->GetSprite()->depth(), 11);

    chat->set_text("");
    world.Step();
    EXPECT_TRUE(Sprites(chat).empty());
}

// A refill lays the sprites it already has under the label again (no trip through the pool's
// holder), takes more from the pool only for more codes, and replaces one destroyed meanwhile.
TEST_F(EmoticonLabelTest, ARefillKeepsItsSpritesAndReplacesADestroyedOne) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    auto sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    // The plain object pointers are kept to compare identity after each refill; what a sprite
    // shows may change, the object may not.
    GameObject* first = sprites[0]->gameObject();
    GameObject* second = sprites[1]->gameObject();

    // The codes change places but the objects do not: sprites are handed out in the order laid, so
    // the first object now shows "/:D".
    chat->set_text("/:D then /:)");
    world.Step();
    sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->gameObject(), first);
    EXPECT_EQ(sprites[1]->gameObject(), second);
    EXPECT_EQ(chat->transform()->childCount(), 2);

    // Goes from two codes to one and then to three. The first object stays in place throughout,
    // the second is parked and fetched back, and only the third is new.
    chat->set_text("/:)");
    world.Step();
    ASSERT_EQ(Sprites(chat).size(), 1u);
    EXPECT_EQ(Sprites(chat)[0]->gameObject(), first);
    chat->set_text("/:) /:D /:)");
    world.Step();
    sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->gameObject(), first);
    EXPECT_EQ(sprites[1]->gameObject(), second);  // back from the pool
    for (auto* s : sprites) EXPECT_EQ(s->transform()->parent(), chat->transform());

    // Destroyed behind the pool's back while the pool still counts it as in use, so the next
    // refill meets a dead entry.
    engine::DestroyImmediate(first);
    chat->set_text("/:D /:)");
    world.Step();
    sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    for (auto* s : sprites) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->transform()->parent(), chat->transform());
    }
    std::vector<std::string> shown = {sprites[0]->config->symbol(), sprites[1]->config->symbol()};
    // The order in which the replacement and the survivor are listed is left open, so the symbols
    // are sorted before the comparison.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"/:)", "/:D"}));
    EXPECT_EQ(chat->transform()->childCount(), 2);
}

TEST_F(EmoticonLabelTest, SwitchOffDestroysSpritesAndOnLaysThemAtOnce) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    // A reference that turns null on destruction, used to tell a destroyed sprite from one that
    // was merely parked.
    engine::Ref<GameObject> first(Sprites(chat).at(0)->gameObject());
    chat->set_emoticon(false);
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(chat->transform()->childCount(), 0);
    chat->set_emoticon(true);
    // There is no step between the switch and this check: turning it on lays the sprites for the
    // present text immediately.
    EXPECT_EQ(Sprites(chat).size(), 2u);
    EXPECT_EQ(chat->transform()->childCount(), 2);
}

TEST_F(EmoticonLabelTest, WrappedCodeSitsAtItsFirstCharacter) {
    UILabel* l = Label("LeftClampContent");
    ASSERT_NE(l, nullptr);
    // "aaa/:" takes 30 + 10 + 4 = 44 and fits into 45; the ")" would reach 54 and moves to the
    // next line.
    l->set_width(45);
    l->set_height(60);
    l->set_text("aaa/:)");  // wraps as "aaa/:" and ")"
    world.Step();
    auto sprites = Sprites(l);
    ASSERT_EQ(sprites.size(), 1u);
    // A code split over two lines is not centred. The sprite starts where "/" starts, at 30;
    // centred over the 24 wide code it would start at 30 + 12 - 16 = 26.
    EXPECT_EQ(sprites[0]->transform()->localPosition(), Vector3(30, 0, 0));
}

TEST_F(EmoticonLabelTest, SpritesFollowResizeAndPivotChange) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    chat->set_width(60);  // "Hi /:)" and "ok /:D" on two lines
    world.Step();
    auto sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    // Across, the sprite is centred over the code: 25 + 12 - 16 = 21. Down, the second line's
    // corners lie at -20 and -40, so the result is (-60 + 40) / 2 = -10.
    EXPECT_EQ(sprites[1]->transform()->localPosition(), Vector3(21, -10, 0));  // "ok " is 25 wide; (lt.y + lb.y + 40) / 2 at 2 lines
    UILabel* l = Label("LeftClampContent");
    l->set_text("Hi /:)");
    // The origin moves from the left edge to the right edge of the 300 wide label, so the same
    // spot over the code is now 300 further left.
    l->set_pivot(Pivot::Right);
    world.Step();
    ASSERT_EQ(Sprites(l).size(), 1u);
    EXPECT_EQ(Sprites(l)[0]->transform()->localPosition(), Vector3(15 - 300, 0, 0));
}

// One row of the position table: the label's settings, whether the code is split over two lines,
// and the place expected for the sprite.
struct PositionCase {
    Pivot pivot;
    UILabel::Overflow overflow;
    int width, height, fontSize;
    bool wrapped;
    Vector3 expected;
};

// Calls the position rule directly with corners made by hand, so the result depends on the label's
// settings alone and not on how the text was printed.
TEST_F(EmoticonLabelTest, PositionTable) {
    using O = UILabel::Overflow;
    // "Hi /:)": the code's corners (19, 0) to (43, -20); a wrapped code ends at (10, -40).
    const PositionCase cases[] = {
        {Pivot::Left, O::ResizeHeight, 300, 20, 20, false, {15, 0, 0}},
        {Pivot::Left, O::ResizeHeight, 300, 40, 20, false, {15, 10, 0}},
        {Pivot::Left, O::ResizeHeight, 300, 40, 0, false, {15, 0, 0}},  // font size 0: no lines
        {Pivot::Left, O::ClampContent, 300, 20, 20, false, {15, 0, 0}},
        {Pivot::Right, O::ClampContent, 300, 20, 20, false, {-285, 0, 0}},
        {Pivot::BottomLeft, O::ClampContent, 300, 20, 20, false, {15, 10, 0}},
        {Pivot::BottomLeft, O::ResizeHeight, 300, 20, 20, false, {15, 10, 0}},
        {Pivot::TopLeft, O::ResizeHeight, 300, 20, 20, false, {15, -10, 0}},
        {Pivot::TopRight, O::ResizeHeight, 300, 20, 20, false, {15 - 43, -10, 0}},
        // The pairs left without a rule: over the code's corners.
        {Pivot::Right, O::ResizeHeight, 300, 20, 20, false, {15, 0, 0}},
        {Pivot::TopRight, O::ClampContent, 300, 20, 20, false, {-285, 0, 0}},
        {Pivot::Center, O::ShrinkContent, 300, 20, 20, false, {15, 0, 0}},
        {Pivot::TopLeft, O::ClampContent, 300, 20, 20, false, {15, 0, 0}},
        // Wrapped: at the first character.
        {Pivot::Left, O::ResizeHeight, 300, 40, 20, true, {19, 0, 0}},
        {Pivot::Right, O::ClampContent, 300, 40, 20, true, {-281, 0, 0}},
    };
    UILabel* l = Label("LeftClampContent");
    ASSERT_NE(l, nullptr);
    const game::Emoticon* smile = game::XmlFile::Instance().GetEmoticon(0);
    l->set_text("Hi /:)");
    // A single label goes through all rows, so each pass sets every property again and none
    // carries over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.pivot) << "/" << static_cast<int>(c.overflow) << " "
                                          << c.height << "/" << c.fontSize << (c.wrapped ? " wrapped" : ""));
        l->set_rawPivot(c.pivot);
        l->set_overflowMethod(c.overflow);
        l->set_width(c.width);
        l->set_height(c.height);
        l->set_fontSize(c.fontSize);
        // Copies the label's settings into the shared NGUIText state, so it has to come after the
        // setters above.
        l->UpdateNGUIText();
        // The left corners belong to the code's first character and the right ones to its last. In
        // the wrapped rows the bottom right corner therefore drops to the second line, at -40
        // instead of -20.
        const Vector2 lt(19, 0), lb(19, -20), rt(43, 0), rb = c.wrapped ? Vector2(10, -40) : Vector2(43, -20);
        // All three calls belong to the if. The shared text state is prepared with size 20 first,
        // then the label alone is set to 0, so the rule sees a zero size on the label.
        if (c.fontSize == 0) l->set_fontSize(20), l->UpdateNGUIText(), l->set_fontSize(0);
        // For the plain left rows: 19 + 12 - 16 = 15 across. With height 40 and size 20 there are
        // two lines, so down it is (0 - 20 + 40) / 2 = 10; with height 20 it is 0.
        EXPECT_EQ(EmoticonLabel::SpritePosition(*l, *smile, lt, rb, lb, rt), c.expected);
    }
}

TEST_F(EmoticonLabelTest, NoSpritesOutsidePlayButCodesStayInvisible) {
    engine::Application::set_isPlaying(false);
    UILabel* l = Label("LeftClampContent");
    l->set_text("/:)x");
    world.Step();
    auto* ext = static_cast<EmoticonLabel*>(l->extension());
    ASSERT_NE(ext, nullptr);
    // The count is compared with its value before the change and not with zero, since sprites may
    // remain from the time when the play flag was on.
    const int before = ext->pool() != nullptr ? ext->pool()->GetNumUsing() : 0;
    l->set_text("a/:)");
    // Rebuilds the geometry directly, so the colours can be read without waiting for a frame.
    l->UpdateGeometry(true);
    EXPECT_EQ(ext->pool() != nullptr ? ext->pool()->GetNumUsing() : 0, before);  // no pass ran
    const auto& cols = l->geometry.cols;
    // Four characters of four vertices each: 0 to 3 belong to "a", 4 to 15 to the code. The first
    // and last vertex of the code are checked for alpha 0.
    ASSERT_EQ(cols.size(), 16u);
    EXPECT_EQ(cols[0].a, 1.0f);
    EXPECT_EQ(cols[4].a, 0.0f);
    EXPECT_EQ(cols[15].a, 0.0f);
}

TEST_F(EmoticonLabelTest, DestroyedLabelTakesItsSpritesAlong) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    auto* ext = static_cast<EmoticonLabel*>(chat->extension());
    chat->set_text("/:) /:( /:)");
    world.Step();
    // Three sprites are laid and then one is kept, so the label is destroyed with its pool partly
    // in use and partly parked.
    chat->set_text("/:)");
    world.Step();  // one in use, two parked
    // References are collected before the label goes, because afterwards the pool can no longer be
    // asked.
    std::vector<engine::Ref<GameObject>> objects;
    for (int i = 0; i < ext->pool()->GetNumUsing(); ++i) objects.push_back(ext->pool()->GetUsing(i));
    ASSERT_EQ(objects.size(), 1u);
    engine::Destroy(chat->gameObject());
    world.Step();
    for (const auto& o : objects) EXPECT_FALSE(o);
}

TEST_F(EmoticonLabelTest, MissingPrefabIsLoggedOnceAndTextStaysPrinted) {
    EmoticonLabel::prefabPath = "UI/Emoticon/NoSuchPrefab";
    // Built by hand and not taken from the sample panel, whose labels were made while the prefab
    // path was still the good one.
    GameObject* go = engine::GameObject::Create("Lonely");
    go->transform()->set_parent(panel->transform());
    auto* l = go->AddComponent<UILabel>();
    l->set_width(300);
    l->set_height(20);
    l->set_emoticon(true);
    l->set_text("x /:) y /:(");
    world.Step();
    // A second text sets off another fill with the same bad path; the message must not be logged
    // again. The fixture clears the once-only log, so earlier tests cannot have used up the first
    // message.
    l->set_text("x /:)");
    world.Step();
    int logged = 0;
    for (const auto& line : log.Lines()) logged += line.find("EmoticonLabel: missing prefab UI/Emoticon/NoSuchPrefab") != std::string::npos;
    EXPECT_EQ(logged, 1);
    ASSERT_FALSE(l->geometry.cols.empty());
    EXPECT_EQ(l->geometry.cols[0].a, 1.0f);
    // "x" has vertices 0 to 3 and the space has a quad of its own, 4 to 7, so 8 is the start of
    // the code. It stays transparent even though no sprite could be made to cover it.
    EXPECT_EQ(l->geometry.cols[8].a, 0.0f);
    EXPECT_EQ(go->transform()->childCount(), 0);
}

// A chat line with a still and an animated emoticon in the sample label, as a player sees it.
TEST_F(EmoticonLabelTest, ChatLineOverAFewSeconds) {
    UILabel* chat = Label("Chat");
    ASSERT_NE(chat, nullptr);
    // The cycle starts at frame 1 and changes every half second.
    std::vector<std::string> laughs;
    // Each advance is as long as one frame of the animation, so the picture must alternate on
    // every pass. The still emoticon is looked for each time too.
    for (int i = 0; i < 6; ++i) {
        world.Advance(0.5f);
        const std::string dump = world.Dump("UI Root/EmoticonSamplePanel/Chat");
        EXPECT_NE(dump.find("emo_smile"), std::string::npos) << dump;
        // A "?" stands for neither frame, so a failure shows at which half second the animation
        // was lost.
        laughs.push_back(dump.find("emo_laugh_1") != std::string::npos ? "1" : dump.find("emo_laugh_0") != std::string::npos ? "0" : "?");
    }
    EXPECT_EQ(laughs, (std::vector<std::string>{"1", "0", "1", "0", "1", "0"})) << world.Dump("UI Root/EmoticonSamplePanel/Chat");
    auto sprites = Sprites(chat);
    ASSERT_EQ(sprites.size(), 2u);
    // Centred over the code: 73 + 12 - 16 = 69. The 73 is "Hi " 19, "/:)" 24, a space 5 and "ok "
    // 25.
    EXPECT_EQ(sprites[1]->transform()->localPosition(), Vector3(69, 0, 0));  // "/:D" starts at 73, 24 wide
    EXPECT_EQ(sprites[1]->GetSprite()->depth(), 6);
}

}  // namespace

}  // namespace emoticon_label_test
