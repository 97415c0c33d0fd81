#include "sdk/stats/AutoLayoutUtil.h"

#include <cmath>

#include "platform/device/DeviceFacts.h"

namespace sdk {

namespace {

// Truncated toward zero, kept in range.
int Whole(double v) {
    if (!(v > -2e9 && v < 2e9)) return 0;
    return static_cast<int>(std::trunc(v));
}

float F(double v) { return static_cast<float>(v); }

}  // namespace

float AutoLayoutUtil::getUIview_X(const View* v) { return v ? F(v->frame.x) : 0; }
float AutoLayoutUtil::getUIview_Y(const View* v) { return v ? F(v->frame.y) : 0; }
float AutoLayoutUtil::getUIview_W(const View* v) { return v ? F(v->frame.width) : 0; }
float AutoLayoutUtil::getUIview_H(const View* v) { return v ? F(v->frame.height) : 0; }
void AutoLayoutUtil::setUIview_X(View* v, int value) { if (v) v->frame.x = value; }
void AutoLayoutUtil::setUIview_Y(View* v, int value) { if (v) v->frame.y = value; }
void AutoLayoutUtil::setUIview_W(View* v, int value) { if (v) v->frame.width = value; }
void AutoLayoutUtil::setUIview_H(View* v, int value) { if (v) v->frame.height = value; }

void AutoLayoutUtil::marginLeftView(View* v, const View* t, int value) {
    if (v) v->frame.x = Whole(getUIview_X(t)) - value - Whole(getUIview_W(v));
}
void AutoLayoutUtil::marginRightView(View* v, const View* t, int value) {
    if (v) v->frame.x = Whole(getUIview_X(t)) + value + Whole(getUIview_W(t));
}
void AutoLayoutUtil::marginTopView(View* v, const View* t, int value) {
    if (v) v->frame.y = Whole(getUIview_Y(t)) - value - Whole(getUIview_H(v));
}
void AutoLayoutUtil::marginBootomView(View* v, const View* t, int value) {
    if (v) v->frame.y = Whole(getUIview_Y(t)) + value + Whole(getUIview_H(t));
}

void AutoLayoutUtil::autoLayoutTopView(View* v, int value, const View*) { if (v) v->frame.y = value; }
void AutoLayoutUtil::autoLayoutLeftView(View* v, int value, const View*) { if (v) v->frame.x = value; }

void AutoLayoutUtil::autoLayoutBottomView(View* v, int value, const View* other) {
    if (!v) return;
    // The other view's bounds, else the superview's frame.
    const float h = other ? F(other->bounds().height) : (v->superview() ? F(v->superview()->frame.height) : 0.0f);
    v->frame.y = h - value - F(v->frame.height);
}

void AutoLayoutUtil::autoLayoutRightView(View* v, int value, const View* other) {
    if (!v) return;
    const float w = other ? F(other->bounds().width) : (v->superview() ? F(v->superview()->bounds().width) : 0.0f);
    v->frame.x = Whole(w) - F(v->frame.width) - value;
}

void AutoLayoutUtil::autoLayoutSizeWithTopAndBottom(View* v, int top, int bottom, const View* other) {
    if (!v) return;
    const float h = other ? F(other->bounds().height) : 0.0f;
    v->frame = {v->frame.x, static_cast<double>(top), v->frame.width, h - top - bottom};
}

void AutoLayoutUtil::autoLayoutSizeWithLeftAndRight(View* v, int left, int right, const View* other) {
    if (!v) return;
    const float w = other ? F(other->bounds().width) : 0.0f;
    v->frame = {static_cast<double>(left), v->frame.y, w - left - right, v->frame.height};
}

void AutoLayoutUtil::autoLayoutSizeWithTBLR(View* v, int top, int bottom, int left, int right, const View* other) {
    if (!v) return;
    const float w = other ? F(other->bounds().width) : 0.0f, h = other ? F(other->bounds().height) : 0.0f;
    v->frame = {static_cast<double>(left), static_cast<double>(top), w - left - right, h - top - bottom};
}

void AutoLayoutUtil::centerViewTo(View* v, const View* t) {
    horizonCenterViewTo(v, t);
    verticalCenterViewTo(v, t);
}

void AutoLayoutUtil::horizonCenterViewTo(View* v, const View* t) {
    if (v) v->frame.x = Whole((getUIview_W(t) - getUIview_W(v)) * 0.5);
}

void AutoLayoutUtil::verticalCenterViewTo(View* v, const View* t) {
    if (v) v->frame.y = Whole((getUIview_H(t) - getUIview_H(v)) * 0.5);
}

std::shared_ptr<device::UILabel> AutoLayoutUtil::createAutoSizeLabel(const std::string& text, int width,
                                                                     const std::optional<device::UIFont>& font) {
    auto label = std::make_shared<device::UILabel>(device::CGRect{0, 0, static_cast<double>(width), 20});
    if (font) label->font = *font;
    label->text = text;
    label->backgroundColor = "clear";
    label->numberOfLines = 0;
    label->lineBreakMode = device::NSLineBreakMode::WordWrap;
    const device::CGSize size = device::TextMeasure::sizeWithFont(
        text, label->font, {static_cast<double>(width), 2000}, device::NSLineBreakMode::WordWrap);
    label->frame = {0, 0, size.width, size.height};
    return label;
}

int AutoLayoutUtil::getViewOrientation() {
    switch (device::UIApplication::statusBarOrientation()) {
        case device::UIInterfaceOrientation::Portrait: return 0;
        case device::UIInterfaceOrientation::PortraitUpsideDown: return 1;
        case device::UIInterfaceOrientation::LandscapeRight: return 3;
        case device::UIInterfaceOrientation::LandscapeLeft: return 2;
    }
    return -1;
}

void AutoLayoutUtil::putViewUp(int distance, View* v) {
    if (!v) return;
    const int code = getViewOrientation();
    if (device::DeviceFacts::systemVersionNumber() < 8 && code != 0) {
        if (code == 1) v->frame.y = Whole(v->frame.y + distance);
        else if (code == 2) v->frame.x = Whole(v->frame.x - distance);
        else v->frame.x = Whole(v->frame.x + distance);
        return;
    }
    v->frame.y = Whole(v->frame.y - distance);
}

}  // namespace sdk
