#pragma once
// What the pop-up SDK's pushed screens share: loading a screen's layout for the device, the
// panel's looks, popping a screen and closing its whole navigation stack, and the masked
// forms of a bound number and address. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {
struct AttributedRun;
}

namespace sdk {

class PopupScreens {
public:
    // Loads the screen's layout "<nib>" ("<nib>_Ipad" on a pad); null when it does not, logged as
    // `failure` (a line naming the layout when empty).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& nib, const std::string& failure = {}) {
        auto screen = std::make_shared<T>();
        if (!LoadLayout(*screen, nib, failure)) return nullptr;
        return screen;
    }
    static bool LoadLayout(device::UIViewController& screen, const std::string& nib, const std::string& failure = {});
    // The first view of the layout "<nib>" ("<nib>_Ipad" on a pad) as a T (a table row's cell);
    // null when the layout does not load (the loader logs it) or, logged as `notFirst`, when its
    // first view is none or no T.
    template <class T>
    static std::shared_ptr<T> LoadFirst(const std::string& nib, const std::string& notFirst) {
        std::shared_ptr<device::UIView> first;
        if (!LoadFirstView(nib, first)) return nullptr;
        auto view = std::dynamic_pointer_cast<T>(first);
        if (!view) LogNotFirst(notFirst);
        return view;
    }
    // The SDK panel: the shadow background, corner radius 3, clipped.
    static void SetUpPanel(device::UIView* panel);
    // Pushes onto the screen's navigation controller, no animation; false (logged) when the
    // screen is on none or `next` is null.
    static bool Push(device::UIViewController& from, std::shared_ptr<device::UIViewController> next);
    // Pops the screen off its navigation controller, no animation.
    static void Pop(device::UIViewController& screen);
    // Removes the screen's navigation controller's view from its superview and the navigation
    // controller from its parent: every screen of the stack goes.
    static void CloseStack(device::UIViewController& screen);

    // A bound number: more than 6 UTF-16 units, the units from the fourth on, at most five,
    // become "*****"; a shorter one stays whole.
    static std::string MaskedMobile(const std::string& mobile);
    // A bound address: a part before the first "@" longer than 3 units keeps its first three and
    // then "***"; "<part>@<rest>". An address without "@" stays whole.
    static std::string MaskedEmail(const std::string& email);
    // The text in one colour, the first occurrence of each non-empty value in red (a value found
    // inside an earlier red range is left in it), all in one font.
    static std::vector<device::AttributedRun> Highlighted(const std::string& text, const std::vector<std::string>& values,
                                                          const device::UIFont& font, const device::UIColor& colour);

private:
    // False when the layout does not load or holds no view.
    static bool LoadFirstView(const std::string& nib, std::shared_ptr<device::UIView>& first);
    static void LogNotFirst(const std::string& message);
};

}  // namespace sdk
