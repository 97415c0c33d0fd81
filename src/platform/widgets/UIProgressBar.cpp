/*
 * Turns a value from 0 to 1 into the visible part of a widget and the place of a thumb, and for
 * sliders turns a touch back into a value. Changes go through set_value, which redraws with the
 * virtual ForceUpdate and then notifies onChange. The scroll bar overrides that step to show a
 * window of fixed size instead of a growing bar. Deserialize only stores the value, and Start does
 * the first drawing.
 */
#include "platform/widgets/UIProgressBar.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIProgressBar);
ENGINE_REGISTER_COMPONENT(UISlider);
ENGINE_REGISTER_COMPONENT(UIScrollBar);

UIProgressBar* UIProgressBar::current = nullptr;

float UIProgressBar::value() const {
    // Steps are counted with both ends, so 5 steps give 0, 0.25, 0.5, 0.75 and 1: a stored 0.6
    // becomes 2.4, rounds to 2 and reads as 0.5. With 1 step or fewer there is no rounding, which
    // also avoids dividing by zero.
    if (numberOfSteps > 1) return std::nearbyint(mValue * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return mValue;
}

void UIProgressBar::set_value(float v) {
    float before = value();
    mValue = engine::Mathf::Clamp01(v);
    // The rounded values are compared. With 5 steps, going from 0.5 to 0.55 stores 0.55 but still
    // reads 0.5, so nothing is redrawn or notified.
    if (before == value()) return;
    ForceUpdate();
    // `current` is shared by all bars: a value set from inside an onChange callback is drawn but
    // sends no notification of its own, which stops two linked bars from calling each other
    // endlessly.
    if (current == nullptr && !onChange.empty()) {
        CurrentScope scope(current, this);
        EventDelegate::Execute(onChange);
    }
}

float UIProgressBar::alpha() const {
    if (UIWidget* w = foregroundWidget.get()) return w->alpha();
    if (UIWidget* w = backgroundWidget.get()) return w->alpha();
    return 1.0f;
}

void UIProgressBar::set_alpha(float a) {
    if (UIWidget* w = foregroundWidget.get()) w->set_alpha(a);
    if (UIWidget* w = backgroundWidget.get()) w->set_alpha(a);
}

void UIProgressBar::ForceUpdate() {
    const float v = value();
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        // A filled sprite cuts itself by its fill amount; other widgets are cut through their draw
        // region.
        if (sprite != nullptr && sprite->type() == UISprite::Type::Filled) {
            sprite->set_fillAmount(v);
            sprite->invert = isInverted();
        } else if (isHorizontal()) {
            // The region is given as left, bottom, right, top in fractions of the widget. A value
            // of 0.25 shows (0, 0, 0.25, 1), or (0.75, 0, 1, 1) when inverted.
            fg->set_drawRegion(isInverted() ? engine::Vector4(1.0f - v, 0, 1, 1) : engine::Vector4(0, 0, v, 1));
        } else {
            fg->set_drawRegion(isInverted() ? engine::Vector4(0, 1.0f - v, 1, 1) : engine::Vector4(0, 0, 1, v));
        }
    }
    if (engine::Transform* th = thumb.get()) {
        if (UIWidget* w = (foregroundWidget ? foregroundWidget.get() : backgroundWidget.get())) {
            std::vector<engine::Vector3> c = w->worldCorners();
            float f = isInverted() ? 1.0f - v : v;
            // The thumb slides between the midpoints of two opposite edges: corners 0-1 to 2-3
            // when horizontal, 0-3 to 1-2 when vertical. World corners keep it on the bar when the
            // bar is rotated or scaled.
            engine::Vector3 p = isHorizontal() ? engine::Vector3::Lerp(engine::Vector3::Lerp(c[0], c[1], 0.5f),
                                                                       engine::Vector3::Lerp(c[2], c[3], 0.5f), f)
                                               : engine::Vector3::Lerp(engine::Vector3::Lerp(c[0], c[3], 0.5f),
                                                                       engine::Vector3::Lerp(c[1], c[2], 0.5f), f);
            th->set_position(p);
        }
    }
}

void UIProgressBar::Start() { ForceUpdate(); }

void UIProgressBar::OnCloned(const engine::CloneContext& context) {
    foregroundWidget = context.Map(foregroundWidget);
    backgroundWidget = context.Map(backgroundWidget);
    thumb = context.Map(thumb);
}

void UIProgressBar::Deserialize(const engine::Properties& p) {
    mValue = engine::Mathf::Clamp01(p.GetFloat("value", mValue));
    numberOfSteps = p.GetInt("numberOfSteps", numberOfSteps);
    if (p.Has("fillDirection")) {
        std::string d = p.GetString("fillDirection");
        if (d == "LeftToRight") fillDirection = FillDirection::LeftToRight;
        else if (d == "RightToLeft") fillDirection = FillDirection::RightToLeft;
        else if (d == "BottomToTop") fillDirection = FillDirection::BottomToTop;
        else if (d == "TopToBottom") fillDirection = FillDirection::TopToBottom;
        else p.LogError("fillDirection", "unknown fill direction " + d);
    }
    if (p.Has("foregroundWidget")) foregroundWidget = p.GetComponent<UIWidget>("foregroundWidget");
    if (p.Has("backgroundWidget")) backgroundWidget = p.GetComponent<UIWidget>("backgroundWidget");
    if (engine::GameObject* t = p.GetGameObject("thumb")) thumb = t->transform();
    // This comes after the widgets are read because set_alpha passes the value straight on to them
    // and stores nothing in the bar.
    if (p.Has("alpha")) set_alpha(p.GetFloat("alpha", 1.0f));
}

// ---- UISlider ----

void UISlider::SetFromScreen(const engine::Vector2& screen) {
    UIWidget* w = foregroundWidget ? foregroundWidget.get() : backgroundWidget.get();
    UICamera* cam = UICamera::mainCamera();
    if (w == nullptr || cam == nullptr) return;
    engine::Vector3 local = w->transform()->InverseTransformPoint(cam->ScreenToWorldPoint(screen));
    std::vector<engine::Vector3> c = w->localCorners();
    // The touch is measured as a fraction of the widget's extent: local x 50 between -100 and 100
    // gives 0.75, or 0.25 once inverted. The lower limit avoids dividing by zero on an empty
    // widget, and set_value clamps touches beyond the ends.
    float f = isHorizontal() ? (local.x - c[0].x) / std::max(1e-5f, c[2].x - c[0].x)
                             : (local.y - c[0].y) / std::max(1e-5f, c[1].y - c[0].y);
    set_value(isInverted() ? 1.0f - f : f);
}

void UISlider::OnPress(bool pressed) {
    if (pressed && UICamera::currentTouch() != nullptr) SetFromScreen(UICamera::currentTouch()->pos);
}

void UISlider::OnDrag(engine::Vector2) {
    // The drag delta is ignored in favour of the absolute touch position, so the value follows the
    // finger without accumulating error.
    if (UICamera::currentTouch() != nullptr) SetFromScreen(UICamera::currentTouch()->pos);
}

// ---- UIScrollBar ----

void UIScrollBar::set_barSize(float s) {
    s = engine::Mathf::Clamp01(s);
    if (mSize == s) return;
    mSize = s;
    ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.get();
    if (fg == nullptr) {
        // Without a foreground there is no window to cut, so the base version runs and can still
        // place the thumb along the background.
        UIProgressBar::ForceUpdate();
        return;
    }
    // The thumb part covers barSize of the track, placed by the value.
    float size = engine::Mathf::Clamp01(mSize);
    // The window travels only over the space it does not cover: size 0.25 and value 0.5 start at
    // 0.375 and end at 0.625, and value 1 ends exactly at 1.
    float start = (1.0f - size) * value();
    // Inversion mirrors the window as a whole: with size 0.25, a start of 0.15 becomes 0.6,
    // covering 0.6 to 0.85.
    if (isInverted()) start = 1.0f - size - start;
    if (isHorizontal()) fg->set_drawRegion(engine::Vector4(start, 0, start + size, 1));
    else fg->set_drawRegion(engine::Vector4(0, start, 1, start + size));
}

void UIScrollBar::Deserialize(const engine::Properties& p) {
    UIProgressBar::Deserialize(p);
    mSize = engine::Mathf::Clamp01(p.GetFloat("barSize", mSize));
}

}  // namespace widgets
