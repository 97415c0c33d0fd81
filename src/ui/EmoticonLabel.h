#pragma once
// Emoticon drawing in labels: a label with its "emoticon" switch on prints its text with the
// emoticon printer (codes keep their room, invisible) and then, at the end of every fill while
// the engine plays, lays one pooled sprite object (prefab "UI/Emoticon/Emoticon") per code over
// that room, as a child of the label at the label's depth + 1.
//
// Position of a sprite (local to the label, z 0; the sprite's pivot is its left middle), from
// the corners of the code (lt, lb: its first character's left top and bottom; rt, rb: its last
// character's right top and bottom, in the printer's layout), w the row's width,
// cx = lb.x + (rt.x - lt.x - w) / 2, off = -label width for pivot TopRight or Right with
// ClampContent (else 0), lines = label height / font size (0 for size 0):
//   the code wraps (lb.y != rb.y)          (off + lb.x, lt.y)
//   Left, ResizeHeight                     (off + cx, lines < 2 ? lt.y : (lt.y + lb.y + height) / 2)
//   Left or Right, ClampContent            (off + cx, lt.y)
//   BottomLeft, any                        (off + cx, printed.y - (|lb.y| + |lt.y|) / 2), printed:
//                                          the printed size of the label's raw text
//   TopLeft, ResizeHeight                  (off + cx, (lt.y + lb.y) / 2)
//   TopRight, ResizeHeight                 (off + cx - printedSize.x, (lt.y + lb.y) / 2)
//   every other pivot and overflow         (off + cx, lt.y): over the code's corners
#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "platform/widgets/UILabel.h"
#include "ui/EmoticonText.h"

namespace game {

class EmoticonLabel : public widgets::UILabelExtension {
public:
    // Makes every label able to draw emoticons (called once at start-up; idempotent).
    static void Install();

    void Print(widgets::UILabel& label, std::string_view text, std::vector<engine::Vector3>& verts,
               std::vector<engine::Vector2>* uvs, std::vector<engine::Color>* cols) override;
    void AfterFill(widgets::UILabel& label) override { DrawEmoticons(label); }
    void DepthChanged(widgets::UILabel& label, int depth) override;
    void SwitchedOff(widgets::UILabel& label) override;
    void Destroyed(widgets::UILabel& label) override;

    // The sprite pass: takes every sprite back, then lays one per code of the text just printed.
    void DrawEmoticons(widgets::UILabel& label);
    // The local position of a code's sprite (table above).
    static engine::Vector3 SpritePosition(widgets::UILabel& label, const Emoticon& row, const engine::Vector2& lt,
                                          const engine::Vector2& rb, const engine::Vector2& lb,
                                          const engine::Vector2& rt);

    GameObjectObjectPool* pool() const { return emoticonPool.get(); }
    // The sprite prefab's resource path (a setting: tests point it elsewhere).
    static std::string prefabPath;

private:
    std::unique_ptr<GameObjectObjectPool> emoticonPool;
    std::vector<EmoticonText::EmoticonMatch> emoticonMatches;
    std::vector<const Emoticon*> emoticonConfigs;
    bool prefabMissing = false;
};

}  // namespace game
