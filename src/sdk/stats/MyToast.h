#pragma once
// MyToast: the SDKs' one toast. A dark translucent box with a thin grey border and rounded
// corners holding the text (measured bold 14 within 280 points, any number of lines, 12 points
// of margin), placed at the key window's centre (turned with the interface on systems up to
// 7), below its top or above its bottom; it fades in over 0.3 s, stays its duration (2 s unless
// given), fades out over 0.3 s and is removed. A touch on it, or a turn of the device, starts
// the fade-out at once. Each call makes a new toast that keeps itself until it has faded.
// Main thread.
#include <memory>
#include <string>

namespace device {
class UIButton;
}

namespace sdk {

class MyToast : public std::enable_shared_from_this<MyToast> {
public:
    static void showWithText(const std::string& text);
    static void showWithText_duration(const std::string& text, double duration);
    static void showWithText_topOffset(const std::string& text, double topOffset);
    static void showWithText_topOffset_duration(const std::string& text, double topOffset, double duration);
    static void showWithText_bottomOffset(const std::string& text, double bottomOffset);
    static void showWithText_bottomOffset_duration(const std::string& text, double bottomOffset, double duration);

    static std::shared_ptr<MyToast> initWithText(const std::string& text);
    ~MyToast();
    void setDuration(double seconds) { duration = seconds; }
    void show();
    void showFromTopOffset(double top);
    void showFromBottomOffset(double bottom);
    void showAnimation();
    void hideAnimation();
    void dismissToast();
    void toastTaped();
    void deviceOrientationDidChanged();

    std::string text;
    std::shared_ptr<device::UIButton> contentView;
    double duration = 2.0;

    MyToast() = default;  // use initWithText

private:
    void Present();
};

}  // namespace sdk
