// The screen check: small scenes for each kind of finding (and their sound neighbours), the
// contrast formula, the reviewed list, the findings in the log and the index page, and the
// settle rule seeing one-pixel moves, scale changes and a full-screen cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../TempFolder.h"
#include "WidgetTestKit.h"
#include "platform/device/ViewPicture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenArgs.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/PanelScreenshots.h"
#include "platform/widgets/ScreenCheck.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/WidgetMotion.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace screen_check_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using widgets::ScreenCheck;
using widgets::UILabel;

// The screen centre is the origin, so what is visible runs from -568 to 568 across and from -320
// to 320 up. The off-screen, veil and full-page cases derive their sizes from these two constants,
// and Findings checks the picture's width against kW.
constexpr int kW = 1136, kH = 640;  // the test screen; one UI unit is one pixel

// Builds a new atlas on each call, so no box shares one with another. The entries have a name and
// a size but no picture, which is why a finding on them can end in "(placeholder art)". One record
// is renamed and added four times, so the entries differ just by name and, for the last, by the
// frame flag.
std::shared_ptr<widgets::UIAtlas> FlatAtlas() {
    auto atlas = std::make_shared<widgets::UIAtlas>();
    widgets::UISpriteData box;
    box.name = "box";
    box.width = box.height = 10;
    atlas->AddSprite(box);
    box.name = "btn_bg";  // a button's plain ground
    atlas->AddSprite(box);
    box.name = "pale";  // placeholder art in a light colour of its name
    atlas->AddSprite(box);
    // The frame sprite comes last because the same record is reused: an entry added after this one
    // would also be a frame unless the flag were cleared first.
    box.name = "rim";  // a frame: a band around a see-through middle
    box.frame = true;
    atlas->AddSprite(box);
    return atlas;
}

// Placeholder art: an opaque box at (x, y) (its centre, UI units from the screen centre).
widgets::UISprite* Box(GameObject* parent, const std::string& name, float x, float y, int w, int h, int depth,
                       float alpha = 1.0f) {
    // A higher depth is drawn later within one panel. The cases rely on that rather than on the
    // order in which they create their objects, as the pair with swapped depths shows.
    GameObject* go = widgettest::AddBox(parent, name, x, y, w, h, depth);
    auto* s = go->GetComponent<widgets::UISprite>();
    s->set_atlas(FlatAtlas());
    s->set_spriteName("box");
    // A white tint leaves the placeholder in the colour made up from its sprite name. Cases that
    // need a known colour set a tint that is not grey afterwards. The alpha is what decides
    // between an opaque cover, a see-through one (0.6, 0.5) and a faint touch blocker (0.05).
    s->set_color(Color(1, 1, 1, alpha));
    return s;
}

// A plain cover in one colour ("white" or "black").
widgets::UITexture* Cover(GameObject* parent, const std::string& name, const char* colour, float x, float y, int w,
                          int h, int depth) {
    GameObject* go = widgets::NGUITools::AddChild(parent);
    go->set_name(name);
    go->transform()->set_localPosition(Vector3(x, y, 0));
    auto* t = go->AddComponent<widgets::UITexture>();
    // The argument is passed on as a texture name, not as a colour value. That lets the cases for
    // empty art use the same helper with a name that has no picture, or with an empty one.
    t->set_mainTexture(colour);
    t->SetDimensions(w, h);
    t->set_depth(depth);
    return t;
}

// The defaults give white 20-point text that sizes its own box around (x, y). The w and h
// arguments matter once a case picks clamped or shrunk overflow, where they are the room the text
// has to fit. An empty text is allowed: the invisible cases create the label that way and fill it
// later.
UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, float x, float y, int depth,
               UILabel::Overflow overflow = UILabel::Overflow::ResizeFreely, int w = 100, int h = 24,
               const Color& colour = Color::white) {
    GameObject* go = widgets::NGUITools::AddChild(parent);
    go->set_name(name);
    go->transform()->set_localPosition(Vector3(x, y, 0));
    auto* l = go->AddComponent<UILabel>();
    l->set_fontName("Default");
    l->set_fontSize(20);
    l->set_overflowMethod(overflow);
    l->SetDimensions(w, h);
    l->set_depth(depth);
    l->set_color(colour);
    l->set_text(text);
    return l;
}

// One interface world with a single screen panel, named "Screen", at depth 0. Where a case hangs a
// further panel decides its meaning: under `panel` it is an inner panel of the same screen, under
// `camera` it is another screen. Many pairs of cases differ in nothing but that. The two pointers
// refer to objects of `world` and are of no use once the scene is gone.
struct Scene {
    Scene() {
        GameObject* root = world.CreateUIRoot();
        camera = root->transform()->Find("Camera")->gameObject();
        panel = widgettest::AddPanel(camera, "Screen", 0);
    }
    // "kind path" of every finding after a frame.
    std::set<std::string> Findings(std::vector<widgets::ScreenFinding>* all = nullptr) {
        // The frame has to run first, so that what the case has just built is drawn before the
        // check looks at the screen.
        world.Step(1);
        std::optional<ScreenCheck::Look> look = ScreenCheck::LookAtScreen();
        EXPECT_TRUE(look.has_value());
        std::set<std::string> out;
        // The failed expectation above does not stop the function, so this return keeps an empty
        // look from being dereferenced. The caller then gets an empty set and `all` is left as it
        // was.
        if (!look) return out;
        EXPECT_EQ(look->picture.width(), kW);
        // Putting the findings in a set drops their order and folds two findings of the same kind
        // and path into one. A test that needs the details, the screens or the repeats has to ask
        // for `all`.
        for (const auto& f : look->findings) out.insert(f.kind + " " + f.path);
        if (all != nullptr) *all = look->findings;
        return out;
    }
    widgets::testing::UIWorld world;
    GameObject* camera = nullptr;
    GameObject* panel = nullptr;
};

// A 400 x 300 window holding a grid of three 80-wide prize cells placed by hand, `step` apart
// from x -100 at height `y`. The window's ground is placeholder art, or the sprite `ground`
// names in the bundled Common atlas, or a placeholder frame ("rim"); `beside` puts it under an
// object of its own beside the grid's (a window's "Bg" next to its "ScrollView").
struct Row {
    // The window spans -200 to 200 across and a cell is 80 wide, so the step decides whether the
    // last cell fits. Cell2's right edge lies at -100 + 2 * step + 40: that is 140 for a step of
    // 100, well inside, and 220 for a step of 140, which is 20 past the border.
    float step = 100, y = 0;
    const char* ground = nullptr;
    bool beside = false;
};
// Builds Window/Grid/Cell0 to Cell2, each cell holding one Icon. The expected findings name the
// cell, such as Screen/Window/Grid/Cell2, and not the Icon inside it, so the names and the nesting
// here are part of what the border cases check.
void PrizeRow(Scene& s, const Row& row) {
    GameObject* window = widgets::NGUITools::AddChild(s.panel);
    window->set_name("Window");
    GameObject* under = window;
    // The extra object stays at the window's centre, so the ground is drawn in the same place as
    // without it. Just its place in the tree changes: the ground is then no longer a sibling of
    // the grid.
    if (row.beside) {
        under = widgets::NGUITools::AddChild(window);
        under->set_name("Back");
    }
    widgets::UISprite* bg = Box(under, "Bg", 0, 0, 400, 300, 0);
    // The name is compared as a string because the field is a plain character pointer, for which
    // == would compare addresses. "rim" exists in the box's own flat atlas, so its atlas stays;
    // any other name is looked up in the Common atlas, which has to be set along with it.
    if (row.ground != nullptr && std::string(row.ground) == "rim") bg->set_spriteName("rim");
    else if (row.ground != nullptr) bg->set_atlas(widgets::UIAtlas::Load("Common")), bg->set_spriteName(row.ground);
    GameObject* grid = widgets::NGUITools::AddChild(window);
    grid->set_name("Grid");
    grid->AddComponent<widgets::UIGrid>()->set_enabled(false);  // the cells stay where they are put
    for (int k = 0; k < 3; ++k) {
        GameObject* cell = widgets::NGUITools::AddChild(grid);
        cell->set_name("Cell" + std::to_string(k));
        cell->transform()->set_localPosition(Vector3(-100.0f + row.step * k, row.y, 0));
        Box(cell, "Icon", 0, 0, 80, 80, 1);
    }
}

// A head in a grid cell of a 400 x 300 window: its `side`-wide portrait and its star row, two
// 20-wide stars from the portrait's bottom-left corner, each half past the portrait's left and
// bottom edges (a head's marks on its edge), well inside the window.
void StarredHead(Scene& s, int side) {
    // With a side of 88 the portrait spans -44 to 44, and the stars are centred at (-44, -44) and
    // (-24, -44). The first straddles the left and bottom edges, the second the bottom one. With a
    // side of 200 the stars sit at y -100, still 40 clear of the window's bottom at -150, so a
    // border finding there can come just from the portrait.
    GameObject* window = widgets::NGUITools::AddChild(s.panel);
    window->set_name("Window");
    Box(window, "Bg", 0, 0, 400, 300, 0);
    GameObject* heads = widgets::NGUITools::AddChild(window);
    heads->set_name("Heads");
    heads->AddComponent<widgets::UIGrid>()->set_enabled(false);
    GameObject* head = widgets::NGUITools::AddChild(heads);
    head->set_name("Head");
    Box(head, "Portrait", 0, 0, side, side, 1);
    // The star row is a grid inside a cell of the outer grid, so each star is a cell in its own
    // right. That is why the expected paths end in StarGrid/1 and StarGrid/2 instead of naming the
    // head.
    GameObject* stars = widgets::NGUITools::AddChild(head);
    stars->set_name("StarGrid");
    stars->AddComponent<widgets::UIGrid>()->set_enabled(false);
    for (int k = 0; k < 2; ++k) {
        GameObject* star = widgets::NGUITools::AddChild(stars);
        star->set_name(std::to_string(k + 1));
        star->transform()->set_localPosition(Vector3(-side / 2.0f + 20.0f * k, -side / 2.0f, 0));
        Box(star, "Star", 0, 0, 20, 20, 2);
    }
}

using Set = std::set<std::string>;
// Has to stay wider than 400 pixels at size 20: one case expects it to be cut by a list with a
// clip region of that width. A shorter text would make that case find nothing.
const std::string kLong = "a text far too long for the little box it has been given";

// `want` is compared for equality, so a case fails on an extra finding as well as on a missing
// one. A scene meant for one kind of finding must therefore be sound in every other respect, and
// an empty set asserts that nothing at all is reported.
struct Case {
    const char* what;
    std::function<void(Scene&)> build;
    Set want;
};

// The cases mostly come in neighbours that differ in one thing, such as a depth, an alpha or a
// parent, so that the pair pins down which thing decides. When a case is changed, its neighbour
// usually has to be changed with it.
TEST(ScreenCheck, EachKindOfFaultIsFoundAndSoundScreensPass) {
    const Case cases[] = {
        // ---- hidden, by draw order and opacity ----
        {"an opaque box drawn after covers the icon", [](Scene& s) {
             // The icon spans -20 to 20 and the block -50 to 50, so nothing of the icon is left.
             // The finding names the widget that is hidden; the one hiding it appears in the
             // detail text.
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             Box(s.panel, "Block", 0, 0, 100, 100, 1);
         }, {"hidden Screen/Icon"}},
        {"a frame drawn after leaves the icon it frames in view", [](Scene& s) {
             // By its outline the 96-wide frame contains the 80-wide icon completely. The case
             // passes because a frame counts as covering with its band and not with its
             // see-through middle.
             Box(s.panel, "Icon", 0, 0, 80, 80, 0);
             Box(s.panel, "Frame", 0, 0, 96, 96, 1)->set_spriteName("rim");
         }, {}},
        {"a frame too small for a middle covers like a box", [](Scene& s) {
             // At 5 by 5 the frame has no room left for a middle, so it has to be treated as
             // solid. The 3 by 3 dot is then wholly covered.
             Box(s.panel, "Dot", 0, 0, 3, 3, 0);
             Box(s.panel, "Frame", 0, 0, 5, 5, 1)->set_spriteName("rim");
         }, {"hidden Screen/Dot"}},
        {"the same box drawn before lies under it", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 40, 40, 1);
             Box(s.panel, "Block", 0, 0, 100, 100, 0);
         }, {}},
        {"a see-through box hides nothing, but covers it", [](Scene& s) {
             // With an alpha of 0.6 the icon still shines through, so it is not hidden, but enough
             // is drawn over it to report it as covered. At 0.05, further down, a box of this kind
             // is expected to count for nothing.
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             Box(s.panel, "Block", 0, 0, 100, 100, 1, 0.6f);
         }, {"covered Screen/Icon"}},
        {"a pop-up panel of the same screen, on a whole-screen veil, over half of it", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             GameObject* popUp = widgettest::AddPanel(s.panel, "PopUp", 5);
             // The veil over the whole screen is what makes this pop-up acceptable: the screen
             // behind it is out of use for as long as it is up. The window spans -40 to 0 and so
             // covers the icon's left half, which the next case, without a veil, reports.
             Cover(popUp, "Veil", "black", 0, 0, kW, kH, 0)->set_alpha(0.35f);
             Box(popUp, "Window", -20, 0, 40, 100, 1);
         }, {}},
        {"the same pop-up's window without its veil", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             GameObject* popUp = widgettest::AddPanel(s.panel, "PopUp", 5);
             Box(popUp, "Window", -20, 0, 40, 100, 1);
         }, {"covered Screen/Icon"}},
        {"a box over half of it hides nothing, but covers it", [](Scene& s) {
             // The block spans -40 to 0, the icon -20 to 20, so exactly half of the icon stays in
             // view. That rules out "hidden" and is well above the quarter at which "covered"
             // begins.
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             Box(s.panel, "Block", -20, 0, 40, 100, 1);
         }, {"covered Screen/Icon"}},
        {"two boxes together cover it", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 40, 40, 0);
             // The boxes meet at x 0, one covering the icon's left half and the other its right
             // half. Neither hides it alone, so the check has to add up what all the later widgets
             // cover.
             Box(s.panel, "Left", -20, 0, 40, 100, 1);
             Box(s.panel, "Right", 20, 0, 40, 100, 2);
         }, {"hidden Screen/Icon"}},
        {"a label under a button drawn after it", [](Scene& s) {
             Label(s.panel, "Caption", "Go", 0, 0, 0);
             Box(s.panel, "Button", 0, 0, 120, 60, 1);
         }, {"hidden Screen/Caption"}},
        {"a box of the screen's own inner panel over the skill buttons", [](Scene& s) {
             Box(s.panel, "Skill", 100, -100, 60, 60, 0);
             // Hung under the screen's own panel, the map is part of the screen, even though it
             // has a panel and a depth of its own. What it covers is therefore a fault, unlike
             // with the window under the camera in the next case.
             GameObject* map = widgettest::AddPanel(s.panel, "MiniMap", 5);
             Box(map, "Frame", 100, -100, 200, 200, 0);
         }, {"hidden Screen/Skill"}},
        {"a window of another screen in front puts what it covers out of view", [](Scene& s) {
             // The window spans -250 to 250 and -150 to 150, which takes in the skill button, the
             // white cover and the white label on it. The label would be a contrast finding if it
             // were in view, so the case also shows that widgets wholly behind another screen are
             // not judged.
             Box(s.panel, "Skill", 100, -100, 60, 60, 0);
             Cover(s.panel, "White", "white", -100, 0, 200, 60, 1);
             Label(s.panel, "Faint", "Faint", -100, 0, 2);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Box(other, "Back", 0, 0, 500, 300, 0);
         }, {}},
        {"a window in front that fills the screen is no fault of the screen behind", [](Scene& s) {
             Box(s.panel, "Skill", 100, -100, 60, 60, 0);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Box(other, "Back", 0, 0, kW, kH, 0);
         }, {}},
        {"a screen's own full-screen back drawn over its icons", [](Scene& s) {
             Box(s.panel, "Icon", 100, -100, 60, 60, 0);
             // This back is a bare widget among the icons of the panel, so covering them is
             // reported. In the next case the ground belongs to a page object that stands beside
             // the base page, and there the same cover is taken as one page shown over another.
             Box(s.panel, "Back", 0, 0, kW, kH, 1);
         }, {"hidden Screen/Icon"}},
        {"a page of the screen filling it, shown over its base page, puts the base out of view", [](Scene& s) {
             GameObject* base = widgets::NGUITools::AddChild(s.panel);
             base->set_name("Base");
             Box(base, "Icon", 100, -100, 60, 60, 0);
             Label(base, "Name", "Oak Hall", -150, 0, 1);
             GameObject* page = widgets::NGUITools::AddChild(s.panel);
             page->set_name("Versus");
             Box(page, "Bg", 0, 0, kW, kH, 2);
             Label(page, "Rival", "Rival", 0, 100, 3);
         }, {}},
        {"the same page's ground short of the screen's edges hides the base", [](Scene& s) {
             GameObject* base = widgets::NGUITools::AddChild(s.panel);
             base->set_name("Base");
             Box(base, "Icon", 100, -100, 60, 60, 0);
             GameObject* page = widgets::NGUITools::AddChild(s.panel);
             page->set_name("Versus");
             // The ground ends 20 pixels short of each screen edge, at 548 instead of 568. It then
             // no longer counts as a page that fills the screen, and the icon beneath it is
             // reported as usual.
             Box(page, "Bg", 0, 0, kW - 40, kH - 40, 2);
         }, {"hidden Screen/Base/Icon"}},
        // ---- cut, by overflow mode and clipping ----
        {"clamped text too long for its box", [](Scene& s) {
             Label(s.panel, "Name", kLong, 0, 0, 0, UILabel::Overflow::ClampContent, 120, 24);
         }, {"cut Screen/Name"}},
        {"clamped text that fits", [](Scene& s) {
             Label(s.panel, "Name", "Short", 0, 0, 0, UILabel::Overflow::ClampContent, 120, 24);
         }, {}},
        {"shrunk text that fits once smaller", [](Scene& s) {
             Label(s.panel, "Name", "Rather long", 0, 0, 0, UILabel::Overflow::ShrinkContent, 80, 24);
         }, {}},
        {"text that sizes its own box", [](Scene& s) { Label(s.panel, "Name", kLong, 0, 0, 0); }, {}},
        {"text wider than its clipping panel", [](Scene& s) {
             GameObject* list = widgettest::AddPanel(s.panel, "List", 1);
             auto* p = list->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             // The region is given as centre and size, so it spans -100 to 100 across and -50 to
             // 50 up. "Inside" sits at height 30 and fits, which shows that the panel's clipping
             // alone is no fault.
             p->set_baseClipRegion(engine::Vector4(0, 0, 200, 100));
             Label(list, "Line", kLong, 0, 0, 0);
             Label(list, "Inside", "Fits", 0, 30, 0);
         }, {"cut Screen/List/Line"}},
        {"a list row past the edge its scroll view scrolls across", [](Scene& s) {
             GameObject* list = widgettest::AddPanel(s.panel, "List", 1);
             auto* p = list->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             p->set_baseClipRegion(engine::Vector4(0, 0, 400, 100));
             list->AddComponent<widgets::UIScrollView>()->movement = widgets::UIScrollView::Movement::Vertical;
             // The row is centred on the region's bottom edge, so half of it is clipped, but
             // scrolling up and down brings it into view. "Wide" runs past the sides, which
             // vertical scrolling cannot reveal, so that one is still reported.
             Label(list, "Row", "Next row", 0, -50, 0);
             Label(list, "Wide", kLong, 0, 0, 0);
         }, {"cut Screen/List/Wide"}},
        // ---- overlap ----
        {"two labels printed over each other", [](Scene& s) {
             Label(s.panel, "Title", "Victory", 0, 0, 0);
             // Of two labels that overlap, the one drawn later is named. "Title" is expected to
             // have no finding of its own.
             Label(s.panel, "Reward", "Gold 100", 10, 5, 1);
         }, {"overlap Screen/Reward"}},
        {"a window's line over a label of the screen behind, where the window's ground covers it", [](Scene& s) {
             Label(s.panel, "Name", "Oak Hall", -150, 0, 0);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Back", "black", 0, 0, 300, 100, 0);
             // The window's ground spans -150 to 150, so it covers the right half of "Name", which
             // is centred at -150. The two texts share that area, but the lower one cannot be seen
             // there, so the result is "covered" for it and no "overlap" for the line.
             Label(other, "Line", "Gold 100", -100, 5, 1);
         }, {"covered Screen/Name"}},
        {"two labels side by side", [](Scene& s) {
             Label(s.panel, "Title", "Victory", -150, 0, 0);
             Label(s.panel, "Reward", "Gold 100", 150, 0, 1);
         }, {}},
        // ---- contrast ----
        {"white text on white", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
         }, {"contrast Screen/Text"}},
        {"white text on white whose characters there lie under a window in front", [](Scene& s) {
             Cover(s.panel, "Black", "black", 0, 0, 600, 100, 0);
             Cover(s.panel, "White", "white", -150, 0, 300, 100, 1);
             // The text runs from the white ground onto the black one, which shows from x 0 to
             // 300. The window covers exactly the white part, so the characters that would fail
             // are out of view and those still visible stand on black. What is left to report is
             // the part covered.
             Label(s.panel, "Text", "Hello hello hello hello", -60, 0, 2);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Back", "white", -150, 0, 300, 100, 0);
         }, {"covered Screen/Text"}},
        {"a line mostly under a window in front, its characters' foot showing (only a descender's ink)", [](Scene& s) {
             Cover(s.panel, "Black", "black", 0, 0, 600, 100, 0);
             UILabel* l = Label(s.panel, "Text", "Help", 0, 0, 1);
             // The label is centred on y 0, so half its printed height downwards is the text's
             // bottom edge. The cover is 200 high and centred 104 above that edge, which puts its
             // own lower edge 4 pixels above it. In that strip just the tail of the "p" has ink,
             // too little to judge a colour by.
             const float bottom = -l->printedSize().y / 2;
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Back", "black", 0, bottom + 4 + 100, 600, 200, 0);
         }, {"covered Screen/Text"}},
        {"white text on white behind the see-through dimming layer of a window in front (out of focus: judged where its screen is in front)", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             // A dimming layer over the whole screen that belongs to another screen puts this one
             // out of focus, so its contrast is not judged. A blocker of alpha 0.05, a few cases
             // down, dims too little for that and the finding stays.
             Cover(other, "Dim", "black", 0, 0, kW, kH, 0)->set_alpha(0.6f);
         }, {}},
        {"grey text on white under a dimming layer of its own screen", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24, Color(0.45f, 0.45f, 0.45f));
             // Here the layer belongs to the text's own screen, so the text is judged as it
             // appears after dimming. Blended plainly, the grey falls from 0.45 to 0.225 and the
             // white to 0.5, which takes the ratio from about 4.8 to about 2.9.
             Cover(s.panel, "Dim", "black", 0, 0, kW, kH, 2)->set_alpha(0.5f);
         }, {"contrast Screen/Text"}},
        {"white text on black behind the same dimming layer", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Dim", "black", 0, 0, kW, kH, 0)->set_alpha(0.6f);
         }, {}},
        {"white text behind a whole-screen white veil of a screen in front", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Fade", "white", 0, 0, kW, kH, 0)->set_alpha(0.7f);
         }, {}},
        {"white text on white behind a backdrop of a screen in front that nearly hides it", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             Box(s.panel, "Icon", 0, -100, 60, 60, 0);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             // The icon spans -130 to -70 in height and the small window -150 to -90, so two
             // thirds of the icon lie under it. Without the backdrop that would be a covered
             // finding; with it, both the icon and the white text are treated as out of view.
             Cover(other, "Backdrop", "black", 0, 0, kW, kH, 0)->set_alpha(0.92f);
             Box(other, "Window", 0, -120, 200, 60, 1);
         }, {}},
        {"the same under a faint full-screen touch blocker", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Cover(other, "Blocker", "black", 0, 0, kW, kH, 0)->set_alpha(0.05f);
         }, {"contrast Screen/Text"}},
        {"a line scrolling into its clipped strip, only its first character's blank side inside", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 600, 100, 0);
             GameObject* strip = widgettest::AddPanel(s.panel, "Strip", 1);
             auto* p = strip->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             // Sideways movement is what excuses the clipped text: scrolling will bring the rest
             // of the line in. Without the scroll view this label would also be reported as cut.
             strip->AddComponent<widgets::UIScrollView>()->movement = widgets::UIScrollView::Movement::Horizontal;
             UILabel* l = Label(strip, "Line", "Hello", 0, 0, 1);
             const float left = -l->printedSize().x / 2;
             // The region is 200 wide, so its right edge is its centre plus 100, which works out
             // at 2 pixels right of the text's left edge. Those 2 pixels hold the first letter's
             // blank margin, so there is no ink on which to measure a contrast.
             p->set_baseClipRegion(engine::Vector4(left - 100 + 2.0f, 0, 200, 100));
         }, {}},
        {"white text on black", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
         }, {}},
        {"white text on a box in a colour of the designer's", [](Scene& s) {
             // The tint has to differ from grey, since a white or grey one would be drawn in a
             // colour made up from the sprite name. This pale yellow gives white text a ratio of
             // about 1.02.
             Box(s.panel, "Back", 0, 0, 300, 100, 0)->set_color(Color(1, 1, 0.85f));
             Label(s.panel, "Text", "Hello", 0, 0, 1);
         }, {"contrast Screen/Text"}},
        {"white text on light placeholder art in a colour made up from its name", [](Scene& s) {
             // The ground's colour follows from the sprite name, so the result hangs on that name
             // giving a light colour. Renaming the sprite could turn this case and the next one
             // round.
             Box(s.panel, "Back", 0, 0, 300, 100, 0)->set_spriteName("pale");
             Label(s.panel, "Text", "Hello", 0, 0, 1);
         }, {"contrast Screen/Text"}},
        {"dark text on the same placeholder art", [](Scene& s) {
             Box(s.panel, "Back", 0, 0, 300, 100, 0)->set_spriteName("pale");
             Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24, Color(0.05f, 0.05f, 0.05f));
         }, {}},
        {"white text with a dark outline on white", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             UILabel* l = Label(s.panel, "Text", "Hello", 0, 0, 1);
             // An outline can carry a text that its own colour cannot: the black rim separates the
             // white letters from the white ground. The effect fields are public members, set
             // directly, and the frame that Findings runs comes after them.
             l->effectStyle = UILabel::Effect::Outline;
             l->effectColor = Color::black;
         }, {}},
        {"white text with one figure in nearly the ground's black", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             // The code in brackets colours the "1" alone and [-] ends it. That figure has a ratio
             // of about 1.2 against black while the other characters have 21, so the check has to
             // judge by the weakest characters and not by the average of the line.
             Label(s.panel, "Text", "Gold [181818]1[-]00 0000", 0, 0, 1);
         }, {"contrast Screen/Text"}},
        {"white text on white with a grey outline set that lies right under it (no distance)", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             UILabel* l = Label(s.panel, "Text", "Hello", 0, 0, 1);
             l->effectStyle = UILabel::Effect::Outline;
             l->effectColor = Color(0.5f, 0.5f, 0.5f);
             // With no distance the outline lies exactly beneath the letters and no grey shows
             // around them. An outline therefore has to count by what it adds to the picture, not
             // by being switched on.
             l->effectDistance = engine::Vector2(0, 0);
         }, {"contrast Screen/Text"}},
        {"blue text with a light outline on a dark ground", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             UILabel* l = Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                                Color(0.1f, 0.2f, 0.9f));
             l->effectStyle = UILabel::Effect::Outline;
             // Blue on black reaches a ratio of only about 2.6, so the letters pass because of the
             // light rim around them.
             l->effectColor = Color(0.95f, 0.95f, 0.95f);
         }, {}},
        {"brown text with a light outline on a middle gold", [](Scene& s) {
             Box(s.panel, "Back", 0, 0, 300, 100, 0)->set_color(Color(0.77f, 0.5f, 0.09f));
             UILabel* l = Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                                Color(0.43f, 0.24f, 0.13f));
             l->effectStyle = UILabel::Effect::Outline;
             // The brown has a ratio of about 2.7 to the gold and the outline about 2.6 to it, so
             // neither stands out from the ground by itself. Between the letter and its outline,
             // however, the ratio is about 7, and that edge is what makes the text readable.
             l->effectColor = Color(0.94f, 0.89f, 0.75f);
         }, {}},
        {"brown text with a light shadow on a middle gold", [](Scene& s) {
             Box(s.panel, "Back", 0, 0, 300, 100, 0)->set_color(Color(0.77f, 0.5f, 0.09f));
             UILabel* l = Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                                Color(0.43f, 0.24f, 0.13f));
             // The colours are the same as in the case before, but a shadow lies to one side of
             // the letters, so part of each letter's edge still meets the gold directly. That is
             // not enough to pass.
             l->effectStyle = UILabel::Effect::Shadow;
             l->effectColor = Color(0.94f, 0.89f, 0.75f);
         }, {"contrast Screen/Text"}},
        {"a disabled button's grey caption on its dimmed body", [](Scene& s) {
             widgets::UISprite* body = Box(s.panel, "Button", 0, 0, 300, 100, 0);
             body->set_color(Color(0.24f, 0.2f, 0.32f));  // a tint: grey would draw invented art
             // Disabling the button component is what exempts the caption: a control that cannot
             // be pressed may look faded. The next case keeps the same colours, at a ratio of
             // about 1.3, with the button enabled and expects the finding.
             body->gameObject()->AddComponent<widgets::UIButton>()->set_enabled(false);
             Label(body->gameObject(), "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                   Color(0.28f, 0.28f, 0.28f));
         }, {}},
        {"the same caption on a button that can be pressed", [](Scene& s) {
             widgets::UISprite* body = Box(s.panel, "Button", 0, 0, 300, 100, 0);
             body->set_color(Color(0.24f, 0.2f, 0.32f));  // a tint: grey would draw invented art
             body->gameObject()->AddComponent<widgets::UIButton>();
             Label(body->gameObject(), "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                   Color(0.28f, 0.28f, 0.28f));
         }, {"contrast Screen/Button/Text"}},
        {"white text over its own black copy on white (a drawn shadow)", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             // The copy has the same text, lies 2 pixels right and down, and is drawn first. Two
             // things are expected of it: it separates the white text from the white ground, and
             // the two labels do not count as printed over each other.
             Label(s.panel, "Shadow", "Hello", 2, -2, 1, UILabel::Overflow::ResizeFreely, 100, 24, Color::black);
             Label(s.panel, "Text", "Hello", 0, 0, 2);
         }, {}},
        {"faint text under what is drawn over the interface (a device's screen)", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1);
             // The painter is set for the renderer as a whole and not for this scene, so it
             // outlasts the case. The loop below puts the usual one back after each case; a case
             // that returned early without that would leave its picture over the next scenes.
             widgets::UIRenderer::SetOverlayPainter([](engine::PixelImage& img) {
                 for (int y = 0; y < img.height(); ++y)
                     for (int x = 0; x < img.width(); ++x) img.Set(x, y, engine::Rgba(20, 20, 20));
             });
         }, {}},
        {"white text on black whose last characters lie under a device's view drawn over the interface", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 600, 100, 0);
             Label(s.panel, "Text", "Hello hello hello", 0, 0, 1);
             // The view begins 10 pixels right of the screen's middle and is nearly white. It
             // covers the end of the label, which is centred on the middle. Judged against the
             // final picture, those characters would be white on white, so what lies under the
             // overlay has to be left out.
             widgets::UIRenderer::SetOverlayPainter([](engine::PixelImage& img) {
                 for (int y = 0; y < img.height(); ++y)
                     for (int x = img.width() / 2 + 10; x < img.width(); ++x) img.Set(x, y, engine::Rgba(240, 240, 240));
             });
         }, {}},
        {"a line faded nearly out over a ground of its colour", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1)->set_alpha(0.1f);
         }, {}},
        {"a scrolling line passing through its strip's soft edge over a ground of its colour", [](Scene& s) {
             Cover(s.panel, "Back", "white", 0, 0, 600, 100, 0);
             GameObject* strip = widgettest::AddPanel(s.panel, "Strip", 1);
             auto* p = strip->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             p->set_baseClipRegion(engine::Vector4(0, 0, 400, 100));
             p->clipSoftness = engine::Vector2(60, 0);
             Cover(strip, "Band", "black", 0, 0, 400, 100, 0);
             // The region spans -200 to 200 and fades over 60 pixels, so this short line around x
             // -190 crosses the left edge and lies within the fade. Black on the black band would
             // fail the contrast check, but text that is fading is not judged. Without a scroll
             // view, the clipped part is still a cut.
             Label(strip, "Line", "Hello", -190, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24, Color(0.0f, 0.0f, 0.0f));
         }, {"cut Screen/Strip/Line"}},
        {"dark text on black", [](Scene& s) {
             Cover(s.panel, "Back", "black", 0, 0, 300, 100, 0);
             Label(s.panel, "Text", "Hello", 0, 0, 1, UILabel::Overflow::ResizeFreely, 100, 24,
                   Color(0.15f, 0.15f, 0.2f));
         }, {"contrast Screen/Text"}},
        // ---- off the screen ----
        {"a box past the right edge", [](Scene& s) { Box(s.panel, "Badge", kW / 2, 0, 60, 60, 0); },
         {"offscreen Screen/Badge"}},
        {"a box wholly below the screen", [](Scene& s) { Box(s.panel, "Badge", 0, -kH, 60, 60, 0); },
         {"offscreen Screen/Badge"}},
        {"a background bleeding past both sides", [](Scene& s) { Box(s.panel, "Back", 0, 0, kW + 200, kH + 100, 0); },
         {}},
        {"a label past the top", [](Scene& s) { Label(s.panel, "Title", "Title", 0, kH / 2, 0); },
         {"offscreen Screen/Title"}},
        // ---- covered: a caption or icon more than a quarter under what is drawn after it ----
        {"a caption a third under a window of another screen", [](Scene& s) {
             Label(s.panel, "Name", "Oak Hall", -150, 0, 0);
             GameObject* other = widgettest::AddPanel(s.camera, "Window", 5);
             Box(other, "Back", -100, 0, 100, 100, 0);
         }, {"covered Screen/Name"}},
        {"an icon with its corner under a badge of another part", [](Scene& s) {
             // The icon ends at 30 and the badge spans 20 to 40, so they share 10 by 10 pixels:
             // 100 of the icon's 3600, or about 3 per cent. That is far below the quarter that
             // makes a covered finding.
             Box(s.panel, "Icon", 0, 0, 60, 60, 0);
             Box(s.panel, "Badge", 30, 30, 20, 20, 1);
         }, {}},
        {"an icon with a lock mark within it", [](Scene& s) {
             // The lock takes up 1600 of the icon's 3600 pixels, about 44 per cent, which is over
             // the limit. It passes because it lies wholly within the icon, as a mark placed on it
             // does.
             Box(s.panel, "Icon", 0, 0, 60, 60, 0);
             Box(s.panel, "Lock", 0, 0, 40, 40, 1);
         }, {}},
        {"a fallen hero's head under the cross of its own result cell", [](Scene& s) {
             GameObject* grid = widgets::NGUITools::AddChild(s.panel);
             grid->set_name("Grid");
             grid->AddComponent<widgets::UIGrid>()->set_enabled(false);
             GameObject* cell = widgets::NGUITools::AddChild(grid);
             cell->set_name("Item2");
             Box(cell, "Head", 0, 0, 80, 80, 0);
             GameObject* stars = widgets::NGUITools::AddChild(cell);  // the head's stars: a grid of their own
             stars->set_name("StarGrid");
             stars->AddComponent<widgets::UIGrid>()->set_enabled(false);
             GameObject* star = widgets::NGUITools::AddChild(stars);
             star->set_name("1");
             Box(star, "Star", -20, -12, 20, 20, 1);  // partly under the cross
             // The cross spans -10 to 50 in height and takes 50 of the head's 80 rows and 8 of the
             // star's 20, both more than a quarter. They are excused because all three lie in the
             // cell "Item2". The star has a nearer grid of its own, so looking just at the
             // innermost cell would wrongly part it from the cross.
             Box(cell, "Die", 0, 20, 96, 60, 2);  // wider than the head: a cover from outside it
         }, {}},
        {"an icon under a faint touch blocker", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 60, 60, 0);
             Box(s.panel, "Blocker", 0, 0, 200, 200, 1, 0.05f);
         }, {}},
        {"the bottom row of a screen under a see-through strip of another", [](Scene& s) {
             UILabel* l = Label(s.panel, "Sell", "Sell", 0, -300, 0);
             l->set_color(Color(1, 1, 1));
             GameObject* other = widgettest::AddPanel(s.camera, "Bulletin", 5);
             Box(other, "Strip", 0, -305, 600, 30, 0, 0.5f);
         }, {"covered Screen/Sell"}},
        // ---- on-icon: text over an icon ----
        {"a line of one part across the icon of another", [](Scene& s) {
             GameObject* mine = widgets::NGUITools::AddChild(s.panel);
             mine->set_name("Mine");
             Box(mine, "Icon", 0, 0, 60, 60, 0);
             GameObject* info = widgets::NGUITools::AddChild(s.panel);
             info->set_name("Info");
             // The line is centred at 40 and the icon ends at 30, so the text runs across the
             // icon's edge. The two sit under different parents, which is the difference from the
             // count in the next case, whose icon is its sibling.
             Label(info, "Line", "Gold 100", 40, 0, 1);
         }, {"on-icon Screen/Info/Line"}},
        {"a count at the corner of its item's icon", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 60, 60, 0);
             Label(s.panel, "Count", "x25", 30, -30, 1);
         }, {}},
        {"a value on its bar", [](Scene& s) {
             GameObject* other = widgets::NGUITools::AddChild(s.panel);
             other->set_name("Bar");
             // The filled type marks the sprite as a bar. The text crosses its right edge at 50
             // from another branch of the tree, just as in the first of these cases, and is
             // allowed because a bar is not an icon.
             Box(other, "Fill", 0, 0, 100, 20, 0)->set_type(widgets::UISprite::Type::Filled);
             Label(s.panel, "Value", "50/60", 40, 0, 1);
         }, {}},
        {"a count within its item's icon", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 100, 100, 0);
             Label(s.panel, "Count", "x5", 20, -30, 1);
         }, {}},
        {"the caption of an icon beneath its own picture", [](Scene& s) {
             widgets::UISprite* icon = Box(s.panel, "Heroes", 0, 0, 60, 60, 0);
             Label(icon->gameObject(), "Label", "Heroes", 0, -30, 1);
         }, {}},
        {"a label beside an icon", [](Scene& s) {
             Box(s.panel, "Icon", 0, 0, 60, 60, 0);
             Label(s.panel, "Line", "Gold 100", 100, 0, 1);
         }, {}},
        // ---- border: a cell across its window's border ----
        {"a prize cell across the right border of its window", [](Scene& s) {
             PrizeRow(s, {.step = 140});
         }, {"border Screen/Window/Grid/Cell2"}},
        {"prize cells within their window", [](Scene& s) {
             PrizeRow(s, {});
         }, {}},
        // The window's frame drawn in its one sprite: the region's border stretched (dialog_bg's
        // 20 of 320 rows: 19 pixels at the bottom). A frame (a head's rim) is no window.
        {"prize cells on the bottom band of a framed window", [](Scene& s) {
             // The window's bottom is at -150 and the band is 300 * 20 / 320, or about 19 pixels,
             // so it reaches up to about -131. Cells at y -100 end at -140, inside the band. At
             // -90, in the next case, they end at -130, just above it.
             PrizeRow(s, {.y = -100, .ground = "dialog_bg"});
         }, {"border Screen/Window/Grid/Cell0", "border Screen/Window/Grid/Cell1", "border Screen/Window/Grid/Cell2"}},
        {"prize cells just above the band", [](Scene& s) { PrizeRow(s, {.y = -90, .ground = "dialog_bg"}); }, {}},
        {"a head's stars on its frame", [](Scene& s) { PrizeRow(s, {.y = -100, .ground = "rim"}); }, {}},
        // A ground of an icon's size (a head's portrait) is no window; a larger one is.
        {"a head's stars on its portrait's edge", [](Scene& s) { StarredHead(s, 88); }, {}},
        {"the same stars on the edge of a ground larger than an icon", [](Scene& s) {
             StarredHead(s, 200);
         }, {"border Screen/Window/Heads/Head/StarGrid/1", "border Screen/Window/Heads/Head/StarGrid/2"}},
        {"a window whose ground lies beside the grid's object", [](Scene& s) {
             PrizeRow(s, {.step = 140, .beside = true});
         }, {"border Screen/Window/Grid/Cell2"}},
        // ---- bare: a button with neither caption nor icon ----
        {"a button of a plain ground alone", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "BtnStop", 0, 0, 56, 56, 0);
             b->set_spriteName("btn_bg");
             b->gameObject()->AddComponent<widgets::UIButton>();
         }, {"bare Screen/BtnStop"}},
        {"the same button with its caption", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "BtnStop", 0, 0, 56, 56, 0);
             b->set_spriteName("btn_bg");
             b->gameObject()->AddComponent<widgets::UIButton>();
             Label(b->gameObject(), "Label", "II", 0, 0, 1);
         }, {}},
        {"the same button with an icon of its own", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "BtnStop", 0, 0, 56, 56, 0);
             b->set_spriteName("btn_bg");
             b->gameObject()->AddComponent<widgets::UIButton>();
             Box(b->gameObject(), "Icon", 0, 0, 40, 40, 1);
         }, {}},
        {"a button whose caption a window of another screen covers is covered, not bare", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "Login", -60, 0, 180, 64, 0);
             b->set_spriteName("btn_bg");
             b->gameObject()->AddComponent<widgets::UIButton>();
             Label(b->gameObject(), "Label", "Log in", 0, 0, 1);
             GameObject* other = widgettest::AddPanel(s.camera, "Notice", 5);
             // The window spans -110 to -10 and the button -150 to 30, so 40 pixels of plain
             // ground show on either side. Judged by what is visible, the button would look bare;
             // the check has to know that a caption exists beneath the window.
             Box(other, "Window", -60, 0, 100, 200, 0);  // over the caption, the ground showing on both sides
         }, {}},
        {"a plain ground with a collider that answers no press", [](Scene& s) {
             // There is no button component and no click handler here, so the plain sprite is not
             // something to press and needs no caption.
             Box(s.panel, "Ground", 0, 0, 56, 56, 0)->set_spriteName("btn_bg");
         }, {}},
        {"a tap-anywhere cover over the whole screen", [](Scene& s) {
             GameObject* go = widgettest::AddBox(s.panel, "Close", 0, 0, kW, kH, 0);
             // The helper is used for the object it sets up, not for its art, so the sprite is
             // removed at once, before a frame can draw it. The cover below it is nearly
             // transparent, and the click handler makes the object pressable. A press area over
             // the whole screen is not expected to have a caption.
             engine::DestroyImmediate(go->GetComponent<widgets::UISprite>());
             Cover(go, "White", "white", 0, 0, kW, kH, 0)->set_alpha(0.01f);
             widgets::UIEventListener::Get(go)->onClick +=
                 widgets::UIEventListener::VoidDelegate::Handler(go, [](GameObject*) {});
         }, {}},
        // ---- outside: an icon sticking out of the button or frame that holds it ----
        {"a switch's icon past the left edge of its button", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "Music", 0, 0, 130, 48, 0);
             b->gameObject()->AddComponent<widgets::UIButton>();
             // The button spans -65 to 65 and the mark -72 to -40, so it sticks out by 7 pixels.
             // At -44, in the next case, the mark begins at -60 and is inside.
             Box(b->gameObject(), "Mark", -56, 0, 32, 32, 1);
         }, {"outside Screen/Music/Mark"}},
        {"the same icon inside its button, and a badge on its corner", [](Scene& s) {
             widgets::UISprite* b = Box(s.panel, "Music", 0, 0, 130, 48, 0);
             b->gameObject()->AddComponent<widgets::UIButton>();
             Box(b->gameObject(), "Mark", -44, 0, 32, 32, 1);
             // The dot ends at 67 across and 29 up, while the button ends at 65 and 24. It sticks
             // out as well, but a badge at the corner is meant to and is not reported.
             Box(b->gameObject(), "RedDot", 56, 18, 22, 22, 2);
         }, {}},
        {"a head offset past the frame that rims it", [](Scene& s) {
             GameObject* cell = widgets::NGUITools::AddChild(s.panel);
             cell->set_name("Head");
             // The icon is 88 wide and moved by (10, -5), so it ends at 54 on the right and -49 at
             // the bottom, past the frame's 48 on both sides. Moved by (2, -2), as in the next
             // case, it ends at 46 and -46 and stays within.
             Box(cell, "Icon", 10, -5, 88, 88, 0);
             Box(cell, "Rim", 0, 0, 96, 96, 1)->set_spriteName("rim");
         }, {"outside Screen/Head/Icon"}},
        {"the head within its frame, and an icon beside the frame", [](Scene& s) {
             GameObject* cell = widgets::NGUITools::AddChild(s.panel);
             cell->set_name("Head");
             Box(cell, "Icon", 2, -2, 88, 88, 0);
             Box(cell, "Rim", 0, 0, 96, 96, 1)->set_spriteName("rim");
             // The lock spans 40 to 80 and so crosses the frame's edge at 48, but most of it lies
             // beside the frame. It is not something the frame holds, so it is not reported as
             // sticking out.
             Box(cell, "Lock", 60, 0, 40, 40, 2);
         }, {}},
        // ---- empty: art its atlas or the resources lack ----
        {"a helmet its atlas lacks", [](Scene& s) { Box(s.panel, "Helmet", 0, 0, 60, 60, 0)->set_spriteName("equip_helmet_2"); },
         {"empty Screen/Helmet"}},
        {"a picture the resources lack", [](Scene& s) { Cover(s.panel, "Bg", "Texture/NoSuchPicture", 0, 0, 200, 100, 0); },
         {"empty Screen/Bg"}},
        {"a cover named by its colour", [](Scene& s) { Cover(s.panel, "Bg", "black", 0, 0, 200, 100, 0); }, {}},
        {"a hero picture given neither a texture nor a material's", [](Scene& s) {
             // The empty name stands for a picture that was never assigned. It is reported like a
             // missing one, since nothing tells the player what should be there.
             Cover(s.panel, "RoleTex", "", 0, 0, 360, 420, 0);
         }, {"empty Screen/RoleTex"}},
        {"a hero picture given as its material's texture", [](Scene& s) {
             engine::Shader* shader =
                 engine::Shader::Declare("Test/Picture", {{"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}});
             auto material = std::make_shared<engine::Material>(shader);
             auto picture = std::make_shared<engine::Texture2D>(2, 2);
             picture->set_name("30000001");
             material->set_mainTexture(picture);
             // The texture name is as empty as in the case before. What differs is the material,
             // whose main texture supplies the picture, so the check has to look there before it
             // calls the widget empty.
             Cover(s.panel, "RoleTex", "", 0, 0, 360, 420, 0)->set_material(material);
         }, {}},
        // ---- invisible ----
        {"a condition filled into an inactive label of an open panel", [](Scene& s) {
             UILabel* l = Label(s.panel, "Condition", "", 0, 0, 0);
             l->gameObject()->SetActive(false);
             // The order matters: the text is written while the label itself is inactive and its
             // panel is open, so someone filled in a line that the player cannot see. Setting the
             // text first and hiding the label afterwards, two cases further on, is an ordinary
             // way to put a label away.
             l->set_text("Win within 60 s");
         }, {"invisible Screen/Condition"}},
        {"a label on a hidden tab page", [](Scene& s) {
             GameObject* page = widgets::NGUITools::AddChild(s.panel);
             page->set_name("Page2");
             UILabel* l = Label(page, "Text", "", 0, 0, 0);
             // Here the parent page is inactive and the label's own switch is still on. Filling a
             // page before it is opened is normal, so this is not reported.
             page->SetActive(false);
             l->set_text("Second page");
         }, {}},
        {"a count of nothing written while hidden and kept hidden", [](Scene& s) {
             UILabel* l = Label(s.panel, "Num", "", 0, 0, 0);
             l->gameObject()->SetActive(false);
             l->set_text("0");
             // The label is switched off once more after the text was written, which shows that it
             // is meant to stay hidden. Together with a text of "0", a count of nothing, that
             // makes it no finding.
             l->gameObject()->SetActive(false);
         }, {}},
        {"a label hidden after its text was set", [](Scene& s) {
             UILabel* l = Label(s.panel, "Badge", "New", 0, 0, 0);
             l->gameObject()->SetActive(false);
         }, {}},
        {"a label filled while inactive, then shown", [](Scene& s) {
             UILabel* l = Label(s.panel, "Condition", "", 0, 0, 0);
             l->gameObject()->SetActive(false);
             l->set_text("Win within 60 s");
             l->gameObject()->SetActive(true);
         }, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, which ends with the loop's pass, so no object or
        // depth carries over. The description is printed on a mismatch, because the line number is
        // the same for all the cases.
        Scene scene;
        c.build(scene);
        EXPECT_EQ(scene.Findings(), c.want) << c.what;
        // The device layer's views, as it installs them.
        widgets::UIRenderer::SetOverlayPainter([](engine::PixelImage& p) { device::ViewPicture::Draw(p); });
    }
}

TEST(ScreenCheck, FindingsSayWhatWasMeasured) {
    Scene scene;
    // The three groups lie apart, around x 0, 200 and -300, so each gives its own finding without
    // touching the others. The clamped label's 120 by 24 box is the one quoted in the detail
    // checked below.
    Label(scene.panel, "Name", kLong, 0, 0, 0, UILabel::Overflow::ClampContent, 120, 24);
    Box(scene.panel, "Icon", 200, 0, 40, 40, 0);
    Box(scene.panel, "Block", 200, 0, 100, 100, 1);
    Cover(scene.panel, "Back", "white", -300, 0, 300, 100, 2);
    Label(scene.panel, "Text", "Hello", -300, 0, 3);
    std::vector<widgets::ScreenFinding> all;
    scene.Findings(&all);
    std::map<std::string, std::string> detail;
    // The key is the kind and path, so a second finding with the same key would replace the first.
    // Looking up a key that is not there adds an empty text, so a missing finding shows up as a
    // failed comparison and not as a crash.
    for (const auto& f : all) detail[f.kind + " " + f.path] = f.detail;
    EXPECT_EQ(detail["hidden Screen/Icon"], "under Screen/Block (placeholder art)");
    EXPECT_TRUE(detail["cut Screen/Name"].starts_with("text ")) << detail["cut Screen/Name"];
    EXPECT_NE(detail["cut Screen/Name"].find(" in box 120x24 "), std::string::npos) << detail["cut Screen/Name"];
    EXPECT_TRUE(detail["contrast Screen/Text"].starts_with("ratio 1.00, text #ffffff on #ffffff"))
        << detail["contrast Screen/Text"];
    for (const auto& f : all) EXPECT_EQ(f.screen, "Screen");
}

// The ratio is that of the lighter to the darker relative luminance, each with 0.05 added. For
// white and black it is 1.05 / 0.05 = 21. Pure red has a luminance of 0.2126, which against white
// gives 1.05 / 0.2626, or 4.0; pure blue has 0.0722, and against black 0.1222 / 0.05 gives 2.44.
TEST(ScreenCheck, ContrastRatioFollowsRelativeLuminance) {
    struct {
        Color a, b;
        double want;
    } cases[] = {
        {Color::white, Color::black, 21.0},
        {Color::black, Color::white, 21.0},
        {Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f), 1.0},
        {Color(119 / 255.0f, 119 / 255.0f, 119 / 255.0f), Color::white, 4.48},  // #777 on white
        {Color(1, 0, 0), Color::white, 4.0},
        {Color(0, 0, 1), Color::black, 2.44},
    };
    // The first two rows are the same pair in both orders, which shows that it does not matter
    // which colour is the text. The tolerance fits expected values written with two decimals.
    for (const auto& c : cases) EXPECT_NEAR(ScreenCheck::ContrastRatio(c.a, c.b), c.want, 0.01);
}

TEST(ScreenExceptions, RulesParseMatchByKindPathAndPictureAndCountTheirMatches) {
    auto list = widgets::ScreenExceptions::Parse(
        "# reviewed\n"
        "\n"
        "overlap MainPanel/Hud/*/Count *-MainPanel.png  : the badge sits on the icon on purpose\n"
        "hidden Fight*/Skill? 0*-FightMain.png: drawn under the cover until the fight starts\r\n"
        "overlap FightPanel/*/Count over FightPanel/Bars/* *-fight.png: the bars follow their armies under the HUD\n");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rules().size(), 3u);
    // The blanks on both sides of the colon, two before it and one after it in this rule, do not
    // become part of the pictures or the reason.
    EXPECT_EQ(list->rules()[0].reason, "the badge sits on the icon on purpose");
    EXPECT_EQ(list->rules()[0].line, 3);
    const widgets::ScreenFinding badge{"overlap", "MainPanel/Hud/Mail/Count", "with ...", "MainPanel"};
    const widgets::ScreenFinding skill{"hidden", "FightPanel/Skill1", "under ...", "FightPanel"};
    // Match returns the rule that excuses the finding, or null when none does. It also counts: a
    // hit raises that rule's `matched`, and the calls below that return null leave the counters
    // alone.
    EXPECT_NE(list->Match(badge, "003-frame9-MainPanel.png"), nullptr);
    EXPECT_EQ(list->Match({"cut", badge.path, "", ""}, "003-frame9-MainPanel.png"), nullptr);  // another kind
    EXPECT_NE(list->Match(skill, "012-frame80-FightMain.png"), nullptr);
    EXPECT_EQ(list->Match(skill, "012-frame80-StagePanel.png"), nullptr);  // another picture
    // A question mark stands for exactly one character, so "Skill?" takes Skill1 but not Skill12.
    // The star in "Fight*" may stand for several.
    EXPECT_EQ(list->Match({"hidden", "FightPanel/Skill12", "", ""}, "012-frame80-FightMain.png"), nullptr);
    EXPECT_EQ(list->rules()[0].matched, 1);
    EXPECT_EQ(list->rules()[1].matched, 1);
    // "over PATH" names the label beneath, read from the overlap's detail.
    const widgets::ScreenFinding onBar{"overlap", "FightPanel/Kills/Count", "over FightPanel/Bars/Red/Name by 7x2", "FightPanel"};
    // The two findings differ in the label beneath, and that is found just in the detail text. The
    // path after "over" ends before " by", so changing the wording of the details would also
    // change which rules apply.
    const widgets::ScreenFinding onHp{"overlap", "FightPanel/Wave/Count", "over FightPanel/Hp/Label by 20x10", "FightPanel"};
    EXPECT_NE(list->Match(onBar, "023-frame615-fight.png"), nullptr);
    EXPECT_EQ(list->Match(onHp, "023-frame615-fight.png"), nullptr);  // another label beneath
    EXPECT_EQ(list->Match(onBar, "023-frame615-StagePanel.png"), nullptr);
    EXPECT_EQ(list->rules()[2].matched, 1);
    // "under PATH" names the cover a hidden or covered finding names first.
    auto covers = widgets::ScreenExceptions::Parse(
        "hidden Loading/Bar/Track under Loading/Bar/Fill: the full bar covers its track\n"
        "covered Hud/Row/Sell under Bulletin/Strip: the strip passes over\n"
        "on-icon Mine/Row/Name over Mine/Row/Icon: the name runs over its own badge\n"
        "cut Bulletin/Panel/Line within Bulletin/Panel: the line scrolls through its strip\n");
    ASSERT_TRUE(covers);
    EXPECT_NE(covers->Match({"hidden", "Loading/Bar/Track", "under Loading/Bar/Fill", ""}, "1.png"), nullptr);
    // The cover's path has to be cut out of longer details: here " and others (placeholder art)"
    // follows it, and in the covered findings below a percentage stands before "under". When there
    // are several covers, the rule is held against the first one named.
    EXPECT_NE(covers->Match({"hidden", "Loading/Bar/Track", "under Loading/Bar/Fill and others (placeholder art)", ""}, "1.png"),
              nullptr);
    EXPECT_EQ(covers->Match({"hidden", "Loading/Bar/Track", "under Loading/Window", ""}, "1.png"), nullptr);
    EXPECT_NE(covers->Match({"covered", "Hud/Row/Sell", "40% under Bulletin/Strip and others", ""}, "2.png"), nullptr);
    EXPECT_EQ(covers->Match({"covered", "Hud/Row/Sell", "40% under Bag/Window", ""}, "2.png"), nullptr);
    EXPECT_NE(covers->Match({"on-icon", "Mine/Row/Name", "over Mine/Row/Icon by 20x10", ""}, "3.png"), nullptr);
    EXPECT_EQ(covers->Match({"on-icon", "Mine/Row/Name", "over Mine/Other by 20x10", ""}, "3.png"), nullptr);
    // "within PATH" names the clipping panel a cut finding names.
    EXPECT_NE(covers->Match({"cut", "Bulletin/Panel/Line", "text (1,2)-(3,4) clipped within Bulletin/Panel (0,0)-(9,9) \"hi\"", ""},
                            "4.png"),
              nullptr);
    EXPECT_EQ(covers->Match({"cut", "Bulletin/Panel/Line", "text (1,2)-(3,4) clipped within Shop/List (0,0)-(9,9) \"hi\"", ""},
                            "4.png"),
              nullptr);
    // Several pictures: a finding on any of them.
    auto pictures = widgets::ScreenExceptions::Parse("cut Bulletin/Line *-MainUIPanel.png *-ShopPanel.png: it scrolls\n");
    // One rule can list several picture patterns, and a match with one of them is enough. The
    // third picture below fits neither.
    ASSERT_TRUE(pictures);
    EXPECT_NE(pictures->Match({"cut", "Bulletin/Line", "", ""}, "004-frame9-ShopPanel.png"), nullptr);
    EXPECT_NE(pictures->Match({"cut", "Bulletin/Line", "", ""}, "001-frame3-MainUIPanel.png"), nullptr);
    EXPECT_EQ(pictures->Match({"cut", "Bulletin/Line", "", ""}, "002-frame5-BagPanel.png"), nullptr);

    const std::pair<const char*, const char*> bad[] = {
        {"overlap A/B", "line 1: no \": REASON\""},
        {"overlap A/B:", "line 1: no \": REASON\""},
        {"overlap A/B:  ", "line 1: no \": REASON\""},
        {"\nblurry A/B: why", "line 2: unknown kind blurry"},
        {"hidden: why", "line 1: needs KIND [moving] PATH [over|under PATH] [PICTURE...]"},
        {"hidden moving: why", "line 1: needs KIND [moving] PATH [over|under PATH] [PICTURE...]"},
        {"covered A under moving: why", "line 1: \"under\" needs the path of what lies under"},
        {"covered A under B moving *-x.png: why", "line 1: \"moving\" comes before a PATH"},
        {"offscreen A/B while * *-x.png: why", "line 1: \"while\" needs the path of what the picture draws"},
        {"offscreen A/B *-x.png while C/D: why", "line 1: \"while PATH\" comes once, before the pictures"},
        {"hidden A B under C: why", "line 1: \"under PATH\" comes once, before the pictures"},
        {"hidden A over B: why", "line 1: \"over PATH\" is not for hidden rules"},
        {"offscreen A under B: why", "line 1: \"under PATH\" is not for offscreen rules"},
        {"overlap A over: why", "line 1: \"over\" needs the path of what lies over"},
        {"overlap A over *: why", "line 1: \"over\" needs the path of what lies over"},
        {"overlap A over B over C: why", "line 1: \"over PATH\" comes once, before the pictures"},
        {"cut A/B *-Shop.png *: why", "line 1: PICTURE * names no picture"},
        // Narrow: a rule names its widget, and the pictures it is for or what covers it.
        {"hidden Chest/Page1/*: why", "line 1: PATH Chest/Page1/* names no widget"},
        {"hidden Chest/Page1/* *-Chest.png: why", "line 1: PATH Chest/Page1/* names no widget"},
        {"offscreen Mine/Bg *: why", "line 1: PICTURE * names no picture"},
        {"offscreen Mine/Bg: why", "line 1: names neither the pictures it is for, nor what covers it, nor that it moves"},
        {"cut Bulletin/Line: why", "line 1: names neither the pictures it is for, nor what covers it, nor that it moves"},
        // A picture pattern that every picture's name matches names none.
        {"offscreen Mine/Bg *-Mine.png *.png: why", "line 1: PICTURE *.png matches every picture"},
        {"offscreen Mine/Bg *-frame*-*.png: why", "line 1: PICTURE *-frame*-*.png matches every picture"},
        {"offscreen Mine/Bg *e*: why", "line 1: PICTURE *e* matches every picture"},  // "frame"
        {"offscreen Mine/Bg *?.png: why", "line 1: PICTURE *?.png matches every picture"},
    };
    // These stay narrow enough to be accepted: each pattern depends on a particular frame or
    // picture name, and a rule for something moving may go without pictures. Passing null for the
    // error shows that a caller need not ask for the message.
    for (const char* narrow : {"offscreen Mine/Bg 0*-Mine.png *-frame1?-*.png *-Mine*: why", "offscreen moving Fight/Tip/Label: why"})
        EXPECT_TRUE(widgets::ScreenExceptions::Parse(narrow, nullptr)) << narrow;
    // ... unless what lies over or under it names it.
    EXPECT_TRUE(widgets::ScreenExceptions::Parse("covered Fight/* under Fight/HpTips/*: why", nullptr));
    for (auto [text, why] : bad) {
        std::string error;
        EXPECT_FALSE(widgets::ScreenExceptions::Parse(text, &error)) << text;
        // The text is checked as well as the refusal, since a line can be wrong in more than one
        // way and the message has to name the part that the author should change.
        EXPECT_EQ(error, why) << text;
    }
    // "moving": only a finding whose widget there moved lately.
    auto moving = widgets::ScreenExceptions::Parse(
        "offscreen moving Fight/Tip/Label: it rises past the edge\n"
        "covered Hud/Gold under moving Fight/Tip/*: a tip rises over it\n");
    ASSERT_TRUE(moving);
    // The two places for "moving" refer to different flags of the finding. Before the rule's own
    // path it needs `moving`, the motion of the widget reported; after "under" it needs
    // `otherMoving`, the motion of what covers it.
    widgets::ScreenFinding past{"offscreen", "Fight/Tip/Label", "at (1,-9)-(20,3), partly outside the screen 1136x640", "Fight"};
    EXPECT_EQ(moving->Match(past, "1.png"), nullptr);
    past.moving = true;
    EXPECT_NE(moving->Match(past, "1.png"), nullptr);
    widgets::ScreenFinding gold{"covered", "Hud/Gold", "40% under Fight/Tip/Label", "Hud"};
    // Motion of the wrong widget must not help: the caption moves while the tip over it stands
    // still, so the rule does not apply until the second flag is set.
    gold.moving = true;  // the caption, not its cover
    EXPECT_EQ(moving->Match(gold, "1.png"), nullptr);
    gold.otherMoving = true;
    EXPECT_NE(moving->Match(gold, "1.png"), nullptr);

    // "while PATH": only in a picture that draws a widget there.
    auto during = widgets::ScreenExceptions::Parse("offscreen Pass/Box/Bar while Pass/Chapter_1/Cards/*/Index *-Pass.png: why\n");
    ASSERT_TRUE(during);
    const widgets::ScreenFinding bar{"offscreen", "Pass/Box/Bar", "at (0,700)-(9,720), wholly outside the screen 1136x640", "Pass"};
    // The paths the picture draws are handed in by the caller. The rule's star stands for
    // "pass_3", so the first list satisfies it. The second has the same card under Chapter_2 and
    // does not.
    const std::vector<std::string> first = {"Pass/Bg", "Pass/Chapter_1/Cards/pass_3/Index"}, second = {"Pass/Chapter_2/Cards/pass_3/Index"};
    EXPECT_NE(during->Match(bar, "5-frame9-Pass.png", &first), nullptr);
    EXPECT_EQ(during->Match(bar, "5-frame9-Pass.png", &second), nullptr);
    // Without a list of drawn paths the condition cannot be shown to hold, so the finding is not
    // excused.
    EXPECT_EQ(during->Match(bar, "5-frame9-Pass.png"), nullptr);

    // "in SCRIPT": only in the run of that play script, whose world lacks what the rule excuses;
    // another script's city picture of the same name still reports the empty head.
    auto in = widgets::ScreenExceptions::Parse("empty Main/Head/Pic in battle-data.play *-Main.png: its hero has no pictures\n");
    ASSERT_TRUE(in);
    const widgets::ScreenFinding head{"empty", "Main/Head/Pic", "texture 80x80 shows nothing", "Main"};
    EXPECT_EQ(in->Match(head, "5-frame9-Main.png"), nullptr);  // no script
    for (const char* other : {"stage.play", "battle-data.play.bak", "x-battle-data.play"}) {
        // The script is state of the list and holds until it is set again, so each name here
        // replaces the one before. The name has to agree as a whole: neither a longer ending nor a
        // longer beginning is accepted.
        in->SetScript(other);
        EXPECT_EQ(in->Match(head, "5-frame9-Main.png"), nullptr) << other;
    }
    in->SetScript("battle-data.play");
    EXPECT_NE(in->Match(head, "5-frame9-Main.png"), nullptr);
    EXPECT_EQ(in->Match(head, "5-frame9-Shop.png"), nullptr);  // its pictures still bound it
    for (auto [text, why] : {std::pair{"empty A/B in *-x.png: why", "line 1: \"in\" needs the file name of a play script"},
                             std::pair{"empty A/B in: why", "line 1: \"in\" needs the file name of a play script"},
                             std::pair{"empty A/B in a.play in b.play *-x.png: why", "line 1: \"in SCRIPT\" comes once, before the pictures"},
                             std::pair{"empty A/B *-x.png in a.play: why", "line 1: \"in SCRIPT\" comes once, before the pictures"}}) {
        std::string error;
        EXPECT_FALSE(widgets::ScreenExceptions::Parse(text, &error)) << text;
        EXPECT_EQ(error, why) << text;
    }

    const std::tuple<const char*, const char*, bool> globs[] = {
        {"*", "", true}, {"A/*", "A/B/C", true}, {"A/?", "A/BC", false}, {"*C", "A/B/C", true},
        {"A*B*C", "AxxBxxC", true}, {"A*B*C", "AxxBxx", false}, {"abc", "abc", true}, {"abc", "abcd", false},
    };
    for (auto [pattern, text, want] : globs)
        EXPECT_EQ(widgets::ScreenExceptions::Glob(pattern, text), want) << pattern << " " << text;
}

// A file that cannot be opened gives an empty text instead of an error, so a missing index page
// shows up as failed searches in the test below.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each picture's findings are logged in the stable form and listed under it in the index;
// those on the reviewed list are logged and listed as reviewed with their reason, and the end
// names the rules the run used (one run sees only some screens: a rule unused here is no fault
// of the list, so nothing is said of it).
TEST(ScreenCheck, PicturesLogTheirFindingsAndTheReviewedOnesWithTheirReason) {
    servicestest::TempFolder folder;
    testsupport::LogCapture log;
    Scene scene;
    Box(scene.panel, "Icon", 0, 0, 40, 40, 0);
    Box(scene.panel, "Block", 0, 0, 100, 100, 1);
    // The badge is centred on the right edge at x 568, so half of it is outside the screen. It
    // lies well away from the icon and the block, so the scene has exactly two findings: one for
    // the list to excuse and one left over.
    Box(scene.panel, "Badge", kW / 2, 0, 60, 60, 2);
    widgets::PanelScreenshots shots(folder.path());
    auto list = widgets::ScreenExceptions::Parse(
        "offscreen Screen/Badge while Screen/Block *-check.png: half out on purpose <peek>\n"
        "cut Nowhere/Name *-check.png: matches nothing\n");
    ASSERT_TRUE(list);
    // The list is moved into the screenshots, so `list` must not be used after this line. It has
    // to be in place before the picture is taken, since that is when the findings are sorted into
    // faults and reviewed ones.
    shots.SetExceptions(std::move(*list));
    scene.world.Step(1);
    ASSERT_TRUE(shots.Shoot(1, "check"));
    // Ends the run, so it has to come before the summary lines are looked for in the log and
    // before the index page is read.
    shots.Finish();
    EXPECT_TRUE(log.Contains("screen check: 001-frame1-check.png: hidden Screen/Icon: under Screen/Block (placeholder art)"));
    EXPECT_TRUE(log.Contains("screen check: 001-frame1-check.png: reviewed offscreen Screen/Badge: at "));
    EXPECT_TRUE(log.Contains("(half out on purpose <peek>)"));
    EXPECT_TRUE(log.Contains("screen check: exception lines matched: 1\n") || log.Contains("screen check: exception lines matched: 1"));
    EXPECT_FALSE(log.Contains("matched nothing"));
    // The two numbers are kept apart: "findings" counts those without a rule and "reviewed" those
    // with one, so one scene with two findings gives 1 and 1.
    EXPECT_TRUE(log.Contains("screen check: 1 findings, 1 reviewed, in 1 pictures"));
    EXPECT_EQ(shots.unreviewed(), 1u);
    const std::string page = ReadAll(folder.path() / "index.html");
    EXPECT_NE(page.find("<li class=\"finding\"><b>hidden</b> Screen/Icon: under Screen/Block (placeholder art)</li>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<li class=\"reviewed\">reviewed <b>offscreen</b> Screen/Badge"), std::string::npos) << page;
    // In the page the reason's angle brackets are escaped, so that a reason cannot be taken for
    // markup. The log, checked above, keeps the reason as it was written.
    EXPECT_NE(page.find("(half out on purpose &lt;peek&gt;)"), std::string::npos) << page;
}

// The settle signature sees what the player sees: under the interface root (which scales a
// pixel to 1/320 of a world unit) a move of one pixel and a growth of one pixel change it, a
// move of a hundredth of a pixel does not.
TEST(PanelScreenshots, TheSettleSignatureSeesOnePixelMovesAndScaleChanges) {
    Scene scene;
    widgets::UISprite* box = Box(scene.panel, "Banner", 0, 0, 100, 40, 0);
    scene.world.Step(1);
    const auto* panel = scene.panel->GetComponent<widgets::UIPanel>();
    // The signature is taken straight from the panel several times below with no frame in between,
    // and the moves still show. It therefore has to read the widgets as they stand now and not
    // what the last frame drew.
    const uint64_t before = widgets::PanelScreenshots::Signature(*panel);
    EXPECT_EQ(widgets::PanelScreenshots::Signature(*panel), before);
    engine::Transform* t = box->transform();
    t->set_localPosition(Vector3(0.01f, 0, 0));
    EXPECT_EQ(widgets::PanelScreenshots::Signature(*panel), before);
    t->set_localPosition(Vector3(1, 0, 0));
    EXPECT_NE(widgets::PanelScreenshots::Signature(*panel), before);
    t->set_localPosition(Vector3(0, 0, 0));
    // Coming back to the starting place gives the starting value again, so the signature depends
    // on where things are and not on how often they have moved.
    EXPECT_EQ(widgets::PanelScreenshots::Signature(*panel), before);
    // The box is 100 wide, so a scale of 1.01 makes it 101. Its position is unchanged, which means
    // the signature has to take in the size on screen as well.
    t->set_localScale(Vector3(1.01f, 1.01f, 1));  // one pixel wider
    EXPECT_NE(widgets::PanelScreenshots::Signature(*panel), before);
}

// A scene with a screenshot folder: Step runs frames and names the pictures they wrote.
struct Shooting {
    // The order of the members matters: `shots` is built from the folder's path, so the folder has
    // to come first. They are destroyed in reverse order, so the folder and the scene both outlive
    // the screenshots that use them.
    servicestest::TempFolder folder;
    Scene scene;
    widgets::PanelScreenshots shots{folder.path()};
    long long frame = 0;
    std::vector<std::string> Step(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            scene.world.Step(1);
            // The world is stepped first, so that the screenshots see a finished frame. The
            // counter is raised before the call, which numbers the first frame 1 and leaves
            // `frame` at the last one run, the number a test can pass on when it shoots by hand.
            for (const auto& f : shots.AfterFrame(++frame)) out.push_back(f.filename().string());
        }
        return out;
    }
};

// A screen coming up under a full-screen cover of another screen (the loading screen) is not
// shot while the cover stands, past the settle cap; it is shot once the cover has gone. A panel
// outside the interface's root (a name plate in the scene) is no screen.
TEST(PanelScreenshots, AScreenWaitsForTheCoverOverItAndNamePlatesAreNoScreens) {
    Shooting run;
    Scene& scene = run.scene;
    widgets::PanelScreenshots& shots = run.shots;
    auto step = [&](int n) { return run.Step(n); };
    // The scene's own screen is shot first and out of the way, so that the later counts hold just
    // the panels added below.
    ASSERT_EQ(step(widgets::PanelScreenshots::kSteadyFrames).size(), 1u);  // "Screen"
    GameObject* loading = widgettest::AddPanel(scene.camera, "Loading", 50);
    Cover(loading, "Back", "black", 0, 0, kW, kH, 0);
    ASSERT_EQ(step(widgets::PanelScreenshots::kSteadyFrames).size(), 1u);  // "Loading"
    GameObject* hud = widgettest::AddPanel(scene.camera, "Hud", 1);
    Box(hud, "Gold", 0, 0, 50, 50, 0);
    // The number of frames that fit in the settle cap. Waiting 10 frames beyond it shows that a
    // standing cover holds the picture back even after the point at which an unsettled screen
    // would be shot anyway.
    const int capFrames = static_cast<int>(widgets::PanelScreenshots::kMaxSettleSeconds / scene.world.frameTime());
    EXPECT_EQ(step(capFrames + 10), std::vector<std::string>{});
    loading->SetActive(false);
    const auto after = step(widgets::PanelScreenshots::kSteadyFrames);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0].ends_with("-Hud.png")) << after[0];
    // The time spent under the cover must not count against the screen: it was shot in the normal
    // way once it was clear, so its entry is not marked late.
    EXPECT_FALSE(shots.entries().back().late);

    // The app's loading screen covers what comes up even drawn beneath it; a screen under one
    // that never goes is shot at last.
    shots.SetCoverPanels({"Loading"});
    // Counts the pictures of "Hud" alone, because the loading panel is shown again below and may
    // be shot in the same frames.
    auto hudShots = [](const std::vector<std::string>& files) {
        return std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.ends_with("-Hud.png"); });
    };
    // The screen is hidden and shown again so that it comes up anew. The loading panel is put at
    // depth -5, beneath it, and one frame runs with the cover up first. What holds the picture now
    // is the name given to SetCoverPanels, not the drawing order.
    hud->SetActive(false);
    loading->GetComponent<widgets::UIPanel>()->set_depth(-5);
    loading->SetActive(true);
    step(1);
    hud->SetActive(true);
    EXPECT_EQ(hudShots(step(capFrames + 10)), 0);
    loading->SetActive(false);
    EXPECT_EQ(hudShots(step(widgets::PanelScreenshots::kSteadyFrames)), 1);
    hud->SetActive(false);
    loading->SetActive(true);
    step(1);
    hud->SetActive(true);
    // A named cover may hold a screen back for this long and no longer. Up to 5 frames before the
    // limit there is no picture; the next step, long enough to pass the limit and settle, gives
    // exactly one, with the cover still up.
    const int coverFrames = static_cast<int>(widgets::PanelScreenshots::kMaxCoverSeconds / scene.world.frameTime());
    EXPECT_EQ(hudShots(step(coverFrames - 5)), 0);
    EXPECT_EQ(hudShots(step(widgets::PanelScreenshots::kSteadyFrames + 7)), 1);
    loading->SetActive(false);

    // Created on its own and not under the scene's camera, so its panel is outside the interface's
    // root. The last check runs longer than a screen needs to settle and still expects no picture
    // of it.
    GameObject* plate = GameObject::Create("Role");
    GameObject* platePanel = widgets::NGUITools::AddChild(plate);
    platePanel->set_name("UIPanel");
    platePanel->AddComponent<widgets::UIPanel>();
    EXPECT_FALSE(widgets::PanelScreenshots::IsScreen(*platePanel->GetComponent<widgets::UIPanel>()));
    EXPECT_TRUE(widgets::PanelScreenshots::IsScreen(*hud->GetComponent<widgets::UIPanel>()));
    EXPECT_EQ(step(widgets::PanelScreenshots::kSteadyFrames + 2), std::vector<std::string>{});
}

// A title that slides in after a pause (a kits move with a delay) stands still where it starts:
// its screen is shot once it has arrived, not at its start outside the screen, and a screen
// beside it waits for it too.
TEST(PanelScreenshots, AScreenIsShotOnceAKitsMoveInItHasEnded) {
    Shooting run;
    Scene& scene = run.scene;
    widgets::PanelScreenshots& shots = run.shots;
    auto step = [&](int n) { return run.Step(n); };
    ASSERT_EQ(step(widgets::PanelScreenshots::kSteadyFrames).size(), 1u);  // "Screen"
    GameObject* title = widgettest::AddPanel(scene.camera, "Title", 5);
    widgets::UISprite* bar = Box(title, "Bar", 2000, 0, 100, 40, 0);
    // The bar starts at x 2000, far outside the screen, and stands still through the half second
    // of delay. By its signature alone it would seem settled there, so the check has to know that
    // a move is still pending.
    ASSERT_NE(kits::Tween::MoveTo(bar->gameObject(), kits::Hash("islocal", true, "position", Vector3(0, 0, 0),
                                                                  "time", 0.5f, "delay", 0.5f)),
              nullptr);
    // Half a second of delay and half a second of movement make one second. The step below stops 2
    // frames short of it, and the one after allows 4 frames beyond the usual settling, to leave
    // room for rounding in the frame times.
    const int tweenFrames = static_cast<int>(1.0 / scene.world.frameTime());
    EXPECT_EQ(step(tweenFrames - 2), std::vector<std::string>{});
    const auto after = step(widgets::PanelScreenshots::kSteadyFrames + 4);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0].ends_with("-Title.png")) << after[0];
    EXPECT_FALSE(shots.entries().back().late);
    EXPECT_NEAR(bar->transform()->localPosition().x, 0.0f, 0.5f);
}

// A one-shot tween of another screen holds a picture only where it can change it: a title
// sliding in along the top (a kits move, as the city's title does) does not hold a tip in the
// middle, which is shot while the title still moves; a part moving over the tip, a fade anywhere
// and a screen sliding as a whole beside it do, up to their ends.
TEST(PanelScreenshots, AnotherScreensTweenHoldsAPictureOnlyWhereItCanChangeIt) {
    Shooting run;
    Scene& scene = run.scene;
    auto step = [&](int n) { return run.Step(n); };
    constexpr int kSteady = widgets::PanelScreenshots::kSteadyFrames;
    ASSERT_EQ(step(kSteady).size(), 1u);  // "Screen"
    const int second = static_cast<int>(1.0 / scene.world.frameTime());
    // Runs one frame at a time and returns how many it took until the named screen was shot, or -1
    // after four seconds. Pictures of other screens taken on the way are passed over and will not
    // come up again in a later call.
    auto framesUntil = [&](const std::string& name) {
        for (int i = 1; i <= 4 * second; ++i)
            for (const std::string& f : step(1))
                if (f.ends_with("-" + name + ".png")) return i;
        return -1;
    };
    GameObject* title = widgettest::AddPanel(scene.camera, "Title", 5);
    widgets::UISprite* bar = Box(title, "Bar", 2000, 250, 300, 40, 0);
    ASSERT_NE(kits::Tween::MoveTo(bar->gameObject(), kits::Hash("islocal", true, "position", Vector3(0, 250, 0),
                                                                  "time", 1.0f)),
              nullptr);
    step(1);
    GameObject* tip = widgettest::AddPanel(scene.camera, "Tip", 6);
    Box(tip, "Plate", 0, 0, 300, 40, 0);
    // The bar slides at height 250 and the tip stands between -20 and 20, so they cannot meet. The
    // tip is expected after exactly the usual number of steady frames, without a single one added
    // for the title's movement.
    EXPECT_EQ(framesUntil("Tip"), kSteady);
    EXPECT_GT(bar->transform()->localPosition().x, 500.0f);  // still on its way
    // Waits until the title has been shot too, so that its first move is over before the cases
    // below start theirs.
    EXPECT_GT(framesUntil("Title"), 0);
    tip->SetActive(false);
    step(1);

    // Each starts a one-second tween; the tip is shot once it can no longer change the tip.
    struct Case {
        const char* what;
        // `start` sets the tween going and `passed` tells whether it can still change the tip. For
        // the part moving down, that is a height below -40: the bar and the tip's plate each reach
        // 20 from their centres, so they are then clear of each other.
        std::function<void()> start;
        std::function<bool()> passed;
    };
    // Kept outside the table because two cases share it: the third creates this fade and the
    // fourth switches its object off. The cases also hand on the bar's position, so they work just
    // in this order.
    widgets::TweenAlpha* fade = nullptr;
    const Case cases[] = {
        {"a part moving down over it",
         [&] { widgets::TweenPosition::Begin(bar->gameObject(), 1.0f, Vector3(0, -250, 0)); },
         [&] { return bar->transform()->localPosition().y < -40; }},
        {"a part fading out elsewhere",
         [&] { widgets::TweenAlpha::Begin(Box(title, "Glow", 0, 250, 100, 40, 1)->gameObject(), 1.0f, 0.0f); },
         [&] { return !title->transform()->Find("Glow")->gameObject()->GetComponent<widgets::TweenAlpha>()->enabled(); }},
        {"a cover fading out over it",
         [&] { fade = widgets::TweenAlpha::Begin(Cover(title, "Fade", "black", 0, 0, kW, kH, 1)->gameObject(), 1.0f, 0.0f); },
         [&] { return !fade->enabled(); }},
        {"a screen sliding away beside it",
         [&] {
             fade->gameObject()->SetActive(false);  // the bar, below the tip, moves left only
             widgets::TweenPosition::Begin(title, 1.0f, Vector3(-2000, 0, 0));
         },
         [&] { return title->transform()->localPosition().x < -1999; }},
    };
    for (const Case& c : cases) {
        c.start();
        tip->SetActive(true);
        bool shot = false;
        // Two seconds is twice the length of each tween, so a picture that is held for good fails
        // the check below instead of looping forever.
        for (int i = 0; i < 2 * second && !shot; ++i) {
            const std::vector<std::string> files = step(1);
            shot = std::any_of(files.begin(), files.end(), [](const std::string& f) { return f.ends_with("-Tip.png"); });
        }
        EXPECT_TRUE(shot) << c.what;
        // The loop ends on the very frame that gave the picture, so this sees the state at that
        // moment. A tip shot too early, with the tween still able to change it, fails here.
        EXPECT_TRUE(c.passed()) << c.what;  // when the picture was taken
        // Hiding the tip and running a frame makes its next showing a new one, for which a new
        // picture is due.
        tip->SetActive(false);
        step(1);
    }
}

// A rule for something that moves holds only while the widget it names moves: a tip over a
// caption is reviewed while it rises, not while it stands, nor once it has stopped, nor where it
// comes into view; one that comes into view carried by its rise is moving from its first frame.
TEST(PanelScreenshots, AMovingRuleHoldsWhileTheWidgetItNamesMoves) {
    Shooting run;
    Label(run.scene.panel, "Caption", "Gold 100", 0, 0, 0);
    widgets::UISprite* tip = Box(run.scene.panel, "Tip", 0, 0, 40, 40, 1);
    engine::Transform* t = tip->transform();
    auto list = widgets::ScreenExceptions::Parse("covered Screen/Caption under moving Screen/Tip: the tip rises over it\n");
    ASSERT_TRUE(list);
    run.shots.SetExceptions(std::move(*list));
    // Whether the picture's finding on the caption is reviewed ("" when there is none).
    auto reviewed = [&](const char* name) -> std::string {
        // Takes the picture at once instead of waiting for the screen to settle, since the point
        // is to catch the tip while it is moving. A finding without a reason was not excused by
        // the rule, so it is returned as "fault".
        if (!run.shots.Shoot(run.frame, name)) return "no picture";
        for (const auto& f : run.shots.entries().back().findings)
            if (f.finding.kind == "covered" && f.finding.path == "Screen/Caption") return f.reason.empty() ? "fault" : "reviewed";
        return "";
    };
    run.Step(3);
    EXPECT_EQ(reviewed("standing"), "fault");
    for (int i = 1; i <= 3; ++i) {
        // One pixel a frame for three frames, set by hand and not by a tween. The motion therefore
        // has to be noticed by comparing the widget's place from frame to frame.
        t->set_localPosition(Vector3(0, static_cast<float>(i), 0));
        run.Step(1);
    }
    EXPECT_EQ(reviewed("rising"), "reviewed");
    // A widget counts as moving for a short time after its last step. Two frames more than that
    // time have to pass before the standing tip is a fault again.
    run.Step(static_cast<int>(widgets::WidgetMotion::kSeconds / run.scene.world.frameTime()) + 2);
    EXPECT_EQ(reviewed("stopped"), "fault");
    tip->gameObject()->SetActive(false);
    run.Step(1);
    // The tip is moved while it is hidden and then appears 6 pixels away. A change of place that
    // nobody saw is not a movement, so the rule does not hold on its first frame.
    t->set_localPosition(Vector3(6, 0, 0));
    tip->gameObject()->SetActive(true);
    run.Step(1);
    EXPECT_EQ(reviewed("appeared"), "fault");
    tip->gameObject()->SetActive(false);
    run.Step(1);
    tip->gameObject()->SetActive(true);
    // The tip comes back where it was and a tween starts in the same frame. It has hardly moved
    // yet, so it is the running tween that makes it count as moving from the start.
    widgets::TweenPosition::Begin(tip->gameObject(), 0.7f, Vector3(6, 4, 0));
    run.Step(1);
    EXPECT_EQ(reviewed("rise-begun"), "reviewed");
}

}  // namespace

}  // namespace screen_check_test
