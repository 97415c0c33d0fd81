/*
 * Flips through the sprite names of an atlas by writing them to the sprite on the same object. The
 * shared base loads the names, decides on which frames to change and guards the index; the derived
 * components differ in how they step that index. Start must succeed in taking the sprite before
 * frames are shown, and the patrol version also tracks elapsed time and position.
 */
#include "battle/render/SpriteAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SpriteAnimation);
ENGINE_REGISTER_COMPONENT(SpriteAnimationBack);
ENGINE_REGISTER_COMPONENT(PatrolController);

// ---- the shared flip-book ----

void AtlasFlipBook::Deserialize(const engine::Properties& p) {
    if (p.Has("atlas")) atlas = widgets::UIAtlas::Load(p.GetString("atlas"));
    interval = p.GetInt("interval", interval);
}

bool AtlasFlipBook::TakeSprite() {
    sprite = GetComponent<widgets::UISprite>();
    if (!sprite || !atlas) return false;
    spriteList = atlas->GetListOfSprites();
    // Kept apart from the list size because PatrolController halves it, while Show still checks
    // against the full list.
    count = static_cast<int>(spriteList.size());
    return count > 0;
}

// The test for a positive interval comes first and prevents a modulo by zero. With 5, the sprite
// changes on frames 5, 10, 15 and so on.
bool AtlasFlipBook::ChangeFrame() const { return interval > 0 && engine::Time::frameCount() % interval == 0; }

void AtlasFlipBook::Show(int i) {
    if (sprite && i >= 0 && i < static_cast<int>(spriteList.size())) sprite->set_spriteName(spriteList[static_cast<size_t>(i)]);
}

// ---- SpriteAnimation ----

void SpriteAnimation::Deserialize(const engine::Properties& p) {
    AtlasFlipBook::Deserialize(p);
    IsLoop = p.GetBool("IsLoop", IsLoop);
}

void SpriteAnimation::Start() { ready_ = TakeSprite(); }

void SpriteAnimation::Update() {
    if (!ready_ || isEnd || !ChangeFrame()) return;
    // Tested before showing, so the last sprite stays up for a full interval before the wrap or
    // stop.
    if (index >= count) {
        if (IsLoop) {
            isEnd = true;
            return;
        }
        index = 0;
    }
    Show(index);
    ++index;
}

// ---- SpriteAnimationBack ----

void SpriteAnimationBack::Start() { ready_ = TakeSprite(); }

void SpriteAnimationBack::Update() {
    if (!ready_ || !ChangeFrame()) return;
    Show(index);
    // Three sprites run 0, 1, 2, 2, 1, 0, 0, 1: each turn puts the index back on the end sprite
    // just shown.
    if (!back) {
        if (++index >= count) {
            back = true;
            index = count - 1;
        }
    } else if (--index < 0) {
        back = false;
        index = 0;
    }
}

// ---- PatrolController ----

void PatrolController::Deserialize(const engine::Properties& p) {
    AtlasFlipBook::Deserialize(p);
    isMove = p.GetBool("isMove", isMove);
    From = p.GetVector3("From", From);
    To = p.GetVector3("To", To);
    time1 = p.GetFloat("time1", time1);
    time2 = p.GetFloat("time2", time2);
}

void PatrolController::Start() {
    ready_ = TakeSprite();
    // Integer division: 7 sprites give 3, so 0 to 2 walk out, 3 to 5 walk back and 6 is not shown.
    count /= 2;  // the first half walks out, the second half walks back
    if (isMove) {
        Pos = From;
        Dis_X = To.x - From.x;
        Dis_Y = To.y - From.y;
        // A leg with no positive duration keeps its speeds at 0 instead of dividing by zero.
        if (time1 > 0) disX_1 = Dis_X / time1, disY_1 = Dis_Y / time1;
        if (time2 > 0) disX_2 = Dis_X / time2, disY_2 = Dis_Y / time2;
        if (sprite) sprite->transform()->set_localPosition(Pos);
    }
    if (auto* tween = GetComponent<widgets::UITweener>()) tween->PlayForward();
}

void PatrolController::Update() {
    timeFlag = isFoward ? time1 : time2;
    if (time > timeFlag) {
        time = 0.0f;
        isFoward = !isFoward;
        // The way back starts one past its range on purpose: with count 3 the index is 6, which
        // the wrap below turns into 3 at the next change.
        index = isFoward ? 0 : 2 * count;
        return;
    }
    const float dt = engine::Time::deltaTime();
    time += dt;
    if (isMove) {
        if (isFoward) {
            Pos.x += disX_1 * dt;
            Pos.y += disY_1 * dt;
        } else {
            // Both speeds are measured from From towards To, so the return leg subtracts. From x 0
            // to 10 with time2 5, x falls by 2 per second.
            Pos.x -= disX_2 * dt;
            Pos.y -= disY_2 * dt;
        }
        transform()->set_localPosition(Pos);
    }
    // Stands after the movement, so the object still moves when there are no sprites to flip
    // through.
    if (!ready_ || count <= 0 || !ChangeFrame()) return;
    if (isFoward) {
        if (index >= count) index = 0;
    } else if (index >= 2 * count) {
        index = count;
    }
    Show(index);
    ++index;
}

}  // namespace game
