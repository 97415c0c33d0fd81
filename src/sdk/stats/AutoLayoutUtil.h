#pragma once
// AutoLayoutUtil: frame arithmetic with which the SDK screens place their views by hand. A
// frame is read as four floats; "whole" values are truncated toward zero. A nil reference view
// measures 0 (so the result may be negative), as the screens expect; a nil view to place is
// left alone. getViewOrientation has its own codes: portrait 0, upside down 1, landscape left
// 2, landscape right 3. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Controls.h"

namespace sdk {

class AutoLayoutUtil {
public:
    using View = device::UIView;
    static float getUIview_X(const View* v);
    static float getUIview_Y(const View* v);
    static float getUIview_W(const View* v);
    static float getUIview_H(const View* v);
    static void setUIview_X(View* v, int value);
    static void setUIview_Y(View* v, int value);
    static void setUIview_W(View* v, int value);
    static void setUIview_H(View* v, int value);

    static void marginLeftView(View* v, const View* target, int value);
    static void marginRightView(View* v, const View* target, int value);
    static void marginTopView(View* v, const View* target, int value);
    static void marginBootomView(View* v, const View* target, int value);

    static void autoLayoutTopView(View* v, int value, const View* other);
    static void autoLayoutLeftView(View* v, int value, const View* other);
    static void autoLayoutBottomView(View* v, int value, const View* other);
    static void autoLayoutRightView(View* v, int value, const View* other);

    static void autoLayoutSizeWithTopAndBottom(View* v, int top, int bottom, const View* other);
    static void autoLayoutSizeWithLeftAndRight(View* v, int left, int right, const View* other);
    static void autoLayoutSizeWithTBLR(View* v, int top, int bottom, int left, int right, const View* other);

    static void centerViewTo(View* v, const View* target);
    static void horizonCenterViewTo(View* v, const View* target);
    static void verticalCenterViewTo(View* v, const View* target);

    static std::shared_ptr<device::UILabel> createAutoSizeLabel(const std::string& text, int width,
                                                                const std::optional<device::UIFont>& font);
    static int getViewOrientation();
    static void putViewUp(int distance, View* v);
};

}  // namespace sdk
