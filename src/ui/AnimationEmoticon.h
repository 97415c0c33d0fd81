#pragma once
// AnimationEmoticon: sits on every emoticon sprite object (prefab "UI/Emoticon/Emoticon", a
// UISprite of the emoticon atlas) and shows one emoticon row at the row's size: a still row's
// sprite, or an animated row's frames stepped on the game clock.
//
// Frame step, once per frame while the row is animated: when the current frame has stayed its
// time since the last change, the next frame (looping) is shown and the change time becomes the
// time of this check, so a late frame is not caught up. Show does not reset the change time, so
// a new object normally moves on at its first frame: the cycle shows frame 1 first (frame 0 of
// a one-frame animation).
#include "core/ObjectPool.h"
#include "platform/engine/Object.h"

namespace widgets {
class UISprite;
}

namespace game {

class Emoticon;

class AnimationEmoticon : public RecyclableMonoBehaviour {
public:
    // Shows a row; the same row again changes nothing (its frame and time run on). Lays the
    // sprite out from its left middle at the row's width and height; a still row sets the sprite
    // name at once, an animated one at the next frame step. The Show that first parses a broken
    // frame list stops before setting a sprite name; later ones go on with the frames kept.
    void Show(const Emoticon* config);
    void SetDepth(int depth);
    // The sprite widget on this object, looked up again when the cached one is gone.
    widgets::UISprite* GetSprite();
    // A row is shown, it is animated and its frame list has at least one frame.
    bool HasAnimation() const;
    // Steps the frames (see above); returns true.
    bool AnimationUpdate();

    void Update() override;
    void Recycle() override {}

    const Emoticon* config = nullptr;
    int currentFrame = 0;
    float currentTime = 0.0f;

private:
    engine::Ref<widgets::UISprite> sprite;
};

}  // namespace game
