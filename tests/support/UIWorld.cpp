/*
 * Turns object paths into screen points and plays finger and keyboard input there, running frames
 * so that the widgets react. The object helpers resolve a path through Where, which fails the test
 * when nothing is found, and then go through the pointer methods, each of which ends with one
 * frame. The text, sprite and visibility queries look objects up the same way but report a missing
 * one as an empty or false result, without a test failure.
 */
#include "support/UIWorld.h"

#include "platform/device/ViewDriver.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/WidgetDump.h"
#include "platform/widgets/WidgetLog.h"

namespace widgets::testing {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

UIWorld::UIWorld() : UIWorld(Options{}) {}

// The input state is static and outlives a world, so it is reset here as well as in the
// destructor: neither a finger nor a keyboard left over from elsewhere reaches this test.
UIWorld::UIWorld(Options options) : World(std::move(options)) {
    UICamera::ResetInput();
    UIInput::ResetKeyboard();
    ResetLogOnce();
}

UIWorld::~UIWorld() {
    UICamera::ResetInput();
    UIInput::ResetKeyboard();
}

GameObject* UIWorld::CreateUIRoot() {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetParent(root->transform(), false);
    cam->AddComponent<UICamera>();
    return root;
}

// Tries the engine's own lookup first, then walks the root objects by hand to reach inactive ones.
// "UI Root/Camera" splits into the root name "UI Root" and the rest "Camera"; a path without a
// slash leaves the rest empty and yields the root itself.
GameObject* UIWorld::FindAny(std::string_view path) const {
    if (GameObject* go = Find(path)) return go;
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
    engine::Runtime& rt = runtime();
    std::vector<int> scenes = rt.Scenes();
    // Kept objects are searched last, so a match in a loaded scene wins over a kept one with the
    // same path.
    scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
    for (int s : scenes)
        for (GameObject* go : rt.GetRootObjects(s)) {
            if (go->name() != first) continue;
            if (rest.empty()) return go;
            // A miss here does not end the search, as another root of the same name may hold the
            // rest of the path.
            if (engine::Transform* t = go->transform()->Find(rest)) return t->gameObject();
        }
    return nullptr;
}

// Tries the collider, then the widget, then the bare position. Corners 0 and 2 are diagonal
// opposites, so their midpoint is the centre. On false, out is left untouched.
bool UIWorld::CenterOf(std::string_view path, Vector2& out) const {
    GameObject* go = FindAny(path);
    UICamera* cam = UICamera::mainCamera();
    if (go == nullptr || cam == nullptr) return false;
    if (BoxCollider* c = go->GetComponent<BoxCollider>()) {
        Vector3 corners[4];
        c->GetWorldCorners(corners);
        out = cam->WorldToScreenPoint(Vector3::Lerp(corners[0], corners[2], 0.5f));
        return true;
    }
    if (UIWidget* w = go->GetComponent<UIWidget>()) {
        std::vector<Vector3> corners = w->worldCorners();
        out = cam->WorldToScreenPoint(Vector3::Lerp(corners[0], corners[2], 0.5f));
        return true;
    }
    out = cam->WorldToScreenPoint(go->transform()->position());
    return true;
}

namespace {
bool Where(const UIWorld& w, std::string_view path, Vector2& p) {
    if (w.CenterOf(path, p)) return true;
    ADD_FAILURE() << "no object (or no event camera) for " << path;
    return false;
}
}  // namespace

// The first finger goes through the device views' gate, as a player's does: a device view over
// the game takes it, anything else reaches the event camera.
void UIWorld::PointerDown(const Vector2& s, int id) {
    // Screen points count y from the bottom and touches from the top: on a 640 high screen, y 100
    // goes in as 540. Other fingers skip the device views and keep the point as it is.
    if (id == 0) device::ViewDriver::TouchDown({s.x, engine::Screen::height() - s.y});
    else UICamera::InjectPointerDown(id, s);
    Step();
}
void UIWorld::PointerMove(const Vector2& s, int id) {
    if (id == 0) device::ViewDriver::TouchMove({s.x, engine::Screen::height() - s.y});
    else UICamera::InjectPointerMove(id, s);
    Step();
}
void UIWorld::PointerUp(const Vector2& s, int id) {
    if (id == 0) device::ViewDriver::TouchUp({s.x, engine::Screen::height() - s.y});
    else UICamera::InjectPointerUp(id, s);
    Step();
}

// The point is taken once, before the press, so the finger lifts where it went down even if the
// press moves or hides the object.
bool UIWorld::Tap(std::string_view path) {
    Vector2 p;
    if (!Where(*this, path, p)) return false;
    PointerDown(p);
    PointerUp(p);
    return true;
}

bool UIWorld::Press(std::string_view path) {
    Vector2 p;
    if (!Where(*this, path, p)) return false;
    PointerDown(p);
    return true;
}

// Looks the object up anew, so it may differ from the one pressed. If it cannot be found, the
// finger stays down.
bool UIWorld::Release(std::string_view path) {
    Vector2 p;
    if (!Where(*this, path, p)) return false;
    PointerUp(p);
    return true;
}

bool UIWorld::LongPress(std::string_view path, float seconds) {
    Vector2 p;
    if (!Where(*this, path, p)) return false;
    PointerDown(p);
    // This time comes on top of the frame that PointerDown has already run.
    Advance(seconds);
    PointerUp(p);
    return true;
}

bool UIWorld::Drag(std::string_view fromPath, const Vector2& delta, int steps) {
    Vector2 from;
    if (!Where(*this, fromPath, from)) return false;
    // Keeps the division below from dividing by zero and guarantees at least one move.
    if (steps < 1) steps = 1;
    PointerDown(from);
    // Each point is computed from the start, so rounding does not add up: a delta of 80 in 8 steps
    // gives offsets 10, 20 and so on to 80. The last move already reaches the release point.
    for (int i = 1; i <= steps; ++i) PointerMove(from + delta * (static_cast<float>(i) / steps));
    PointerUp(from + delta);
    return true;
}

bool UIWorld::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
    Vector2 from, to;
    // Both ends are resolved before the finger goes down; a target that moves during the drag is
    // not followed.
    if (!Where(*this, fromPath, from) || !Where(*this, toPath, to)) return false;
    return Drag(fromPath, to - from, steps);
}

bool UIWorld::Type(std::string_view path, std::string_view text, bool submit) {
    if (!Tap(path)) return false;
    GameObject* go = FindAny(path);
    UIInput* input = go != nullptr ? go->GetComponent<UIInput>() : nullptr;
    // The tap must have selected this very field; otherwise the text would go to another input or
    // nowhere.
    if (input == nullptr || UIInput::selection != input) {
        ADD_FAILURE() << "no selected input at " << path;
        return false;
    }
    // Keys arrive through the on-screen keyboard, as on the device.
    if (TouchScreenKeyboard* kb = UIInput::mKeyboard.get()) {
        // Appends, so text already in the keyboard stays in front of the new text.
        kb->text += std::string(text);
        if (submit) kb->done = true;
    } else {
        input->Insert(std::string(text));
        if (submit) input->Submit();
    }
    // Gives the input a frame to take up what was typed before the caller looks at it.
    Step();
    return true;
}

std::string UIWorld::LabelText(std::string_view path) const {
    GameObject* go = FindAny(path);
    UILabel* l = go != nullptr ? go->GetComponent<UILabel>() : nullptr;
    return l != nullptr ? l->text() : std::string();
}

std::string UIWorld::SpriteName(std::string_view path) const {
    GameObject* go = FindAny(path);
    UISprite* s = go != nullptr ? go->GetComponent<UISprite>() : nullptr;
    return s != nullptr ? s->spriteName() : std::string();
}

// An object without a widget counts as visible as soon as it is active in the hierarchy.
bool UIWorld::IsVisible(std::string_view path) const {
    GameObject* go = FindAny(path);
    if (go == nullptr || !go->activeInHierarchy()) return false;
    UIWidget* w = go->GetComponent<UIWidget>();
    return w == nullptr || w->isVisible();
}

engine::Rect UIWorld::ScreenRect(std::string_view path) const {
    GameObject* go = FindAny(path);
    UIWidget* w = go != nullptr ? go->GetComponent<UIWidget>() : nullptr;
    return w != nullptr ? w->screenRect() : engine::Rect();
}

std::optional<engine::PixelImage> UIWorld::Render() const {
    std::string error;
    auto img = UIRenderer::RenderScreen(&error);
    if (!img) ADD_FAILURE() << error;
    return img;
}

bool UIWorld::Screenshot(const std::filesystem::path& path) const {
    std::string error;
    if (!UIRenderer::Screenshot(path, &error)) {
        ADD_FAILURE() << "screenshot " << path << ": " << error;
        return false;
    }
    return true;
}

std::string UIWorld::Dump(std::string_view path) const {
    if (path.empty()) return DumpAllWidgetTrees();
    return DumpWidgetTree(FindAny(path));
}

}  // namespace widgets::testing
