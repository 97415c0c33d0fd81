#pragma once
// Interface flip-books over the sprites of an atlas, in the atlas's order, changing on every frame
// whose number is a multiple of `interval` (frame-rate dependent, as the art was made for):
//
//   SpriteAnimation      forward through the sprites; at the end it starts again, or with
//                        `IsLoop` set it stops for good on the last sprite (`isEnd`).
//   SpriteAnimationBack  forward then backward, for ever; the first and last sprites are shown
//                        twice in a row at the turns.
//   PatrolController     a sprite walking between `From` and `To`: out in `time1` seconds with
//                        the first half of the sprites, back in `time2` with the second half.
//                        With `isMove` it moves the sprite's local position; an NGUI tween on its
//                        object is played forward on Start.
//
// Each takes the UISprite of its own object on Start; without a sprite or an atlas it does nothing.
// Prefab properties: "atlas" (atlas name), "IsLoop", "interval"; PatrolController also "isMove",
// "From", "To", "time1", "time2".
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIAtlas;
class UISprite;
}  // namespace widgets

namespace game {

// What the three share: the atlas, the sprite and the sprite names.
class AtlasFlipBook : public engine::Behaviour {
public:
    std::shared_ptr<widgets::UIAtlas> atlas;
    int index = 0;
    int interval = 5;
    engine::Ref<widgets::UISprite> sprite;
    std::vector<std::string> spriteList;
    int count = 0;

    void Deserialize(const engine::Properties& properties) override;

protected:
    bool TakeSprite();      // the own sprite and the atlas's names; false without them
    bool ChangeFrame() const;  // this frame's number is a multiple of interval
    void Show(int i);
};

class SpriteAnimation : public AtlasFlipBook {
public:
    bool IsLoop = false;  // set: play once and stop; clear: repeat
    bool isEnd = false;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    bool ready_ = false;
};

class SpriteAnimationBack : public AtlasFlipBook {
public:
    bool IsLoop = false;  // not used: it always turns
    bool isEnd = false;   // not used
    bool back = false;

    void Start() override;
    void Update() override;

private:
    bool ready_ = false;
};

class PatrolController : public AtlasFlipBook {
public:
    bool isMove = false;
    engine::Vector3 From = engine::Vector3::zero;
    engine::Vector3 To = engine::Vector3::zero;
    float time1 = 1.0f;  // seconds of the way out
    float time2 = 1.0f;  // seconds of the way back
    float time = 0.0f;
    float timeFlag = 0.0f;
    bool isFoward = true;
    bool flag = true;
    float Dis_X = 0, Dis_Y = 0, disX_1 = 0, disY_1 = 0, disX_2 = 0, disY_2 = 0;
    engine::Vector3 Pos = engine::Vector3::zero;
    float testTime = 0.0f;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    bool ready_ = false;
};

}  // namespace game
