/*
 * Turns a tween's progress factor into a property of an object: position, rotation, scale, alpha,
 * colour, width or height. Begin gets its component from UITweener::Begin, stores the present
 * value as from and the wanted one as to, and finishes at once when the duration is not positive.
 * OnUpdate blends the two by the factor it is given and writes the result through set_value.
 * Scale, width and height can also ask the layout above the object to reposition after each step.
 * Deserialize loads the end values and flags from saved properties.
 */
#include "platform/widgets/Tweens.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(TweenPosition);
ENGINE_REGISTER_COMPONENT(TweenRotation);
ENGINE_REGISTER_COMPONENT(TweenScale);
ENGINE_REGISTER_COMPONENT(TweenAlpha);
ENGINE_REGISTER_COMPONENT(TweenColor);
ENGINE_REGISTER_COMPONENT(TweenWidth);
ENGINE_REGISTER_COMPONENT(TweenHeight);

namespace {
// Call it last in a Begin, once from and to are set, because Sample applies them. A positive
// duration passes through untouched and leaves the tween to run.
template <class T>
void FinishAtOnce(T* comp, float duration) {
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->set_enabled(false);
    }
}
// Climbs from the parent, so a table or grid on the object itself is not asked. The nearest one
// found takes the request and the climb stops there, so layouts further out are not told; on an
// object with both, the table wins. Without either, nothing happens.
void AskTableToReposition(engine::Transform* t) {
    for (engine::Transform* p = t != nullptr ? t->parent() : nullptr; p != nullptr; p = p->parent()) {
        if (UITable* table = p->gameObject()->GetComponent<UITable>()) {
            table->set_repositionNow(true);
            return;
        }
        if (UIGrid* grid = p->gameObject()->GetComponent<UIGrid>()) {
            grid->set_repositionNow(true);
            return;
        }
    }
}
}  // namespace

// ---- TweenPosition ----
Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }
void TweenPosition::set_value(const Vector3& v) {
    if (worldSpace) transform()->set_position(v);
    else transform()->set_localPosition(v);
}
// The factor is not clamped here, so one outside 0 to 1 overshoots: from 0 to 100 at f = 1.2 gives
// 120.
void TweenPosition::OnUpdate(float f, bool) { set_value(from * (1.0f - f) + to * f); }
// Leaves worldSpace as the component has it, and both the start value and pos are taken in that
// space. Use the overload with the world argument to choose it.
TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, const Vector3& pos) {
    TweenPosition* comp = UITweener::Begin<TweenPosition>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = pos;
    FinishAtOnce(comp, duration);
    return comp;
}
TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, const Vector3& pos, bool world) {
    TweenPosition* comp = UITweener::Begin<TweenPosition>(go, duration);
    if (comp == nullptr) return nullptr;
    // Must come before value(), which reads the world or the local position by this flag;
    // otherwise from and to could be in different spaces.
    comp->worldSpace = world;
    comp->from = comp->value();
    comp->to = pos;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenPosition::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    // The current value is passed as the default, so a property that is not saved leaves the field
    // as it was.
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
    worldSpace = p.GetBool("worldSpace", worldSpace);
}

// ---- TweenRotation ----
Quaternion TweenRotation::value() const { return transform()->localRotation(); }
void TweenRotation::set_value(const Quaternion& q) { transform()->set_localRotation(q); }
void TweenRotation::OnUpdate(float f, bool) {
    // The two ways take different paths. Blending each angle follows the numbers: 350 to 10 passes
    // 180 at f = 0.5, and 0 to 720 turns twice. Slerp sees only the two orientations, so 0 to 720
    // does not turn at all.
    if (quaternionLerp) {
        set_value(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), f));
    } else {
        set_value(Quaternion::Euler(Vector3(engine::Mathf::LerpUnclamped(from.x, to.x, f),
                                            engine::Mathf::LerpUnclamped(from.y, to.y, f),
                                            engine::Mathf::LerpUnclamped(from.z, to.z, f))));
    }
}
TweenRotation* TweenRotation::Begin(engine::GameObject* go, float duration, const Quaternion& rot) {
    TweenRotation* comp = UITweener::Begin<TweenRotation>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value().eulerAngles();
    // A quaternion holds no count of whole turns, so a target given here cannot ask for a full
    // spin; that takes from and to set as angles, with quaternionLerp off.
    comp->to = rot.eulerAngles();
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenRotation::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
    quaternionLerp = p.GetBool("quaternionLerp", quaternionLerp);
}

// ---- TweenScale ----
Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::set_value(const Vector3& v) { transform()->set_localScale(v); }
void TweenScale::OnUpdate(float f, bool) {
    set_value(from * (1.0f - f) + to * f);
    // Asked after the new scale is set, and again at each step, so that the neighbours can follow
    // the object as it grows or shrinks.
    if (updateTable) AskTableToReposition(transform());
}
TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, const Vector3& scale) {
    TweenScale* comp = UITweener::Begin<TweenScale>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = scale;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenScale::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
    updateTable = p.GetBool("updateTable", updateTable);
}

// ---- TweenAlpha ----
float TweenAlpha::value() const {
    // Same order as in set_value, widget before panel, so the alpha read is the one written. On an
    // object with both, the panel's own alpha is left alone. With neither, the value reads as 1
    // and writes do nothing.
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) return w->alpha();
    if (UIPanel* p = gameObject()->GetComponent<UIPanel>()) return p->alpha();
    return 1.0f;
}
void TweenAlpha::set_value(float a) {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->set_alpha(a);
    else if (UIPanel* p = gameObject()->GetComponent<UIPanel>()) p->set_alpha(a);
}
void TweenAlpha::OnUpdate(float f, bool) { set_value(engine::Mathf::Lerp(from, to, f)); }
TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    TweenAlpha* comp = UITweener::Begin<TweenAlpha>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = alpha;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenAlpha::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    from = p.GetFloat("from", from);
    to = p.GetFloat("to", to);
}

// ---- TweenColor ----
Color TweenColor::value() const {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) return w->color();
    // White stands in when the object has no widget; a tween started there runs without showing
    // anything, since set_value then does nothing.
    return Color::white;
}
void TweenColor::set_value(const Color& c) {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->set_color(c);
}
void TweenColor::OnUpdate(float f, bool) { set_value(Color::Lerp(from, to, f)); }
TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, const Color& color) {
    TweenColor* comp = UITweener::Begin<TweenColor>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = color;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenColor::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    from = p.GetColor("from", from);
    to = p.GetColor("to", to);
}

// ---- TweenWidth / TweenHeight ----
int TweenWidth::value() const {
    UIWidget* w = gameObject()->GetComponent<UIWidget>();
    // Without a widget the width reads as 0, which SetStartToCurrentValue and SetEndToCurrentValue
    // would store as an end value.
    return w != nullptr ? w->width() : 0;
}
void TweenWidth::set_value(int v) {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->set_width(v);
}
void TweenWidth::OnUpdate(float f, bool) {
    // Rounded before the cast, which alone would drop the fraction: from 100 to 103 at f = 0.9 is
    // 102.7 and gives 103, not 102. In the default rounding mode a half goes to the even number,
    // so 102.5 gives 102.
    set_value(static_cast<int>(std::nearbyint(from * (1.0f - f) + to * f)));
    if (updateTable) AskTableToReposition(transform());
}
TweenWidth* TweenWidth::Begin(UIWidget* widget, float duration, int width) {
    if (widget == nullptr) return nullptr;
    TweenWidth* comp = UITweener::Begin<TweenWidth>(widget->gameObject(), duration);
    // The start comes from the widget passed in, while the later steps look the widget up on its
    // object through GetComponent.
    comp->from = widget->width();
    comp->to = width;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenWidth::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    from = p.GetInt("from", from);
    to = p.GetInt("to", to);
    updateTable = p.GetBool("updateTable", updateTable);
}

int TweenHeight::value() const {
    UIWidget* w = gameObject()->GetComponent<UIWidget>();
    return w != nullptr ? w->height() : 0;
}
void TweenHeight::set_value(int v) {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->set_height(v);
}
void TweenHeight::OnUpdate(float f, bool) {
    set_value(static_cast<int>(std::nearbyint(from * (1.0f - f) + to * f)));
    // The height is already set here, so a layout that measures its children finds the new size.
    if (updateTable) AskTableToReposition(transform());
}
TweenHeight* TweenHeight::Begin(UIWidget* widget, float duration, int height) {
    if (widget == nullptr) return nullptr;
    TweenHeight* comp = UITweener::Begin<TweenHeight>(widget->gameObject(), duration);
    comp->from = widget->height();
    comp->to = height;
    FinishAtOnce(comp, duration);
    return comp;
}
void TweenHeight::Deserialize(const engine::Properties& p) {
    UITweener::Deserialize(p);
    // Read as whole numbers, like the fields; from and to stay at their present values, 100 on a
    // new component, when not saved.
    from = p.GetInt("from", from);
    to = p.GetInt("to", to);
    updateTable = p.GetBool("updateTable", updateTable);
}

}  // namespace widgets
