#pragma once
// widgets::testing::UIWorld: the headless test world with a finger. It extends the engine's
// World with the toolkit's input (taps, presses, long presses, drags, typing, pointer down and
// up at screen points, all through the event camera, as a player's touches would arrive) and
// queries of what a player sees (label texts, sprite names, visibility, screen rectangles, the
// dump of the visible widget tree).
//
// Paths are those of engine::GameObject::Find ("Panel/Button"). An input helper aimed at an
// object that cannot be found fails the current test and returns false.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/PixelImage.h"
#include "support/World.h"

namespace widgets::testing {

class UIWorld : public engine::testing::World {
public:
    UIWorld();
    explicit UIWorld(Options options);
    ~UIWorld() override;

    // A UI root ("UI Root", UIRoot scaling to the screen height) with its event camera
    // ("UI Root/Camera"); one UI unit is one pixel on the default 1136 x 640 screen.
    engine::GameObject* CreateUIRoot();

    // ---- input at objects (the centre of the object's collider, else of its widget) ----
    bool Tap(std::string_view path);                      // down, a frame, up, a frame
    bool Press(std::string_view path);                    // down, a frame
    bool Release(std::string_view path);                  // up at the object, a frame
    bool LongPress(std::string_view path, float seconds); // down, held for seconds, up
    // Drags from one object to another (or by a delta in screen pixels) in `steps` moves,
    // one frame each, then releases there.
    bool Drag(std::string_view fromPath, std::string_view toPath, int steps = 8);
    bool Drag(std::string_view fromPath, const engine::Vector2& delta, int steps = 8);
    // Taps an input field and types the text into it through the on-screen keyboard.
    bool Type(std::string_view path, std::string_view text, bool submit = false);

    // ---- input at screen points (one frame each) ----
    void PointerDown(const engine::Vector2& screen, int id = 0);
    void PointerMove(const engine::Vector2& screen, int id = 0);
    void PointerUp(const engine::Vector2& screen, int id = 0);

    // ---- queries ----
    std::string LabelText(std::string_view path) const;   // "" when there is no label
    std::string SpriteName(std::string_view path) const;  // "" when there is no sprite
    // Active in the hierarchy, and its widget (if any) visible and not clipped out.
    bool IsVisible(std::string_view path) const;
    // The widget's rectangle on screen (zero when the object has no widget).
    engine::Rect ScreenRect(std::string_view path) const;
    // Screen point at the centre of what a tap on the object would hit.
    bool CenterOf(std::string_view path, engine::Vector2& out) const;
    // The dump of the visible widget tree below path (all trees for an empty path).
    std::string Dump(std::string_view path = {}) const;

    // ---- pictures ----
    // The screen as the renderer draws it through the main UI camera (engine::Screen size);
    // nullopt (and a test failure) when it cannot be drawn.
    std::optional<engine::PixelImage> Render() const;
    // Render() written as a PNG file; false (and a test failure) when it cannot be.
    bool Screenshot(const std::filesystem::path& path) const;

    // Any object by path, inactive ones included (GameObject::Find sees active ones only).
    engine::GameObject* FindAny(std::string_view path) const;
};

}  // namespace widgets::testing
