/*
 * Eases an object toward a target a step per Update until it is within 0.1 units, then snaps it
 * there, switches the spring off and runs its callbacks. Begin reuses the spring already on the
 * object or adds one, and Update takes the steps from then on. SpringPanel does the same for a
 * clipped panel and moves its clip offset the opposite way. While callbacks run, the static
 * current names the spring that finished.
 */
#include "platform/widgets/SpringPosition.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/SpringPanel.h"

namespace widgets {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SpringPosition);
ENGINE_REGISTER_COMPONENT(SpringPanel);

SpringPosition* SpringPosition::current = nullptr;
SpringPanel* SpringPanel::current = nullptr;

// An enabled spring writes the position at each Update, so a shift of the position alone would be
// lost as it pulls on to the old target. With dx = 20, a target x of 100 becomes 80.
void SpringPosition::ShiftBack(engine::Transform* t, float dx, float dy) {
    SpringPosition* sp = t->gameObject()->GetComponent<SpringPosition>();
    if (sp != nullptr && sp->enabled()) {
        sp->target.x -= dx;
        sp->target.y -= dy;
    } else {
        engine::Vector3 pos = t->localPosition();
        pos.x -= dx;
        pos.y -= dy;
        t->set_localPosition(pos);
    }
}

SpringPosition* SpringPosition::Begin(engine::GameObject* go, const Vector3& pos, float strength) {
    if (go == nullptr) return nullptr;
    SpringPosition* sp = go->GetComponent<SpringPosition>();
    if (sp == nullptr) sp = go->AddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    // A restart drops the callbacks of the earlier run, so callers add theirs after Begin returns.
    // worldSpace and the other flags keep their values.
    sp->onFinished.Clear();
    if (!sp->enabled()) sp->set_enabled(true);
    return sp;
}

void SpringPosition::Update() {
    const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    engine::Transform* t = transform();
    bool done;
    if (worldSpace) {
        Vector3 p = NGUIMath::SpringLerp(t->position(), target, strength, delta);
        // The distance is squared: below 0.01 means closer than 0.1 units.
        done = (target - p).sqrMagnitude() < 0.01f;
        t->set_position(done ? target : p);
    } else {
        Vector3 p = NGUIMath::SpringLerp(t->localPosition(), target, strength, delta);
        done = (target - p).sqrMagnitude() < 0.01f;
        t->set_localPosition(done ? target : p);
    }
    if (updateScrollView) {
        if (UIPanel* panel = UIPanel::Find(t->parent()))
            if (UIScrollView* sv = panel->gameObject()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
    }
    if (done) {
        // Switched off before the callbacks run, so that a callback calling Begin on this object
        // leaves the spring running.
        set_enabled(false);
        SpringPosition* before = current;
        current = this;
        onFinished.Invoke();
        current = before;
    }
}

SpringPanel* SpringPanel::Begin(engine::GameObject* go, const Vector3& pos, float strength) {
    if (go == nullptr) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (sp == nullptr) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished.Clear();
    if (!sp->enabled()) sp->set_enabled(true);
    return sp;
}

// Unscaled time keeps the panel moving while the game's time scale is 0.
void SpringPanel::Update() { AdvanceTowardsPosition(engine::Time::unscaledDeltaTime()); }

void SpringPanel::AdvanceTowardsPosition(float delta) {
    engine::Transform* t = transform();
    UIPanel* panel = gameObject()->GetComponent<UIPanel>();
    Vector3 before = t->localPosition();
    Vector3 after = NGUIMath::SpringLerp(before, target, strength, delta);
    bool done = (after - target).sqrMagnitude() < 0.01f;
    if (done) after = target;
    t->set_localPosition(after);
    // Taken after the snap, so the clip offset makes up for the whole step: a panel moved by x =
    // -30 gets 30 added to its clip offset.
    Vector3 offset = after - before;
    if (panel != nullptr) {
        engine::Vector2 co = panel->clipOffset();
        co.x -= offset.x;
        co.y -= offset.y;
        panel->set_clipOffset(co);
    }
    if (UIScrollView* sv = gameObject()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(false);
    if (done) {
        set_enabled(false);
        SpringPanel* before2 = current;
        current = this;
        onFinished.Invoke();
        current = before2;
    }
}

// A copy starts without callbacks, so its finish does not run those set on the source.
void SpringPosition::OnCloned(const engine::CloneContext&) { onFinished.Clear(); }
void SpringPanel::OnCloned(const engine::CloneContext&) { onFinished.Clear(); }

}  // namespace widgets
