#pragma once
// ViewDriver: the device views as a player's finger and eyes see them, for tests and play
// scripts.
//
// A target is "#<tag>", a layout id, or a shown text (a label's, a button's title, a field's
// text or placeholder, an alert's buttons), tried in that order among the visible views (not
// hidden, not faded out, every ancestor visible, in a shown window). When several match, the
// top-most (windows by level, later subviews above earlier ones) is taken and that is logged;
// a target matching none fails with its text.
//
// Touches go where a finger's would: to the top-most view under the point that takes touches
// (hit testing), so an overlay takes a tap meant for the button under it and hidden or
// touch-off views let it through. A touch that no device view takes (the main window and its
// root view are the game's) reaches the game's event camera (widgets::UICamera).
//
// Main thread.
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

class ViewDriver {
public:
    static UIView* Find(std::string_view target);
    // Every match, top-most first.
    static std::vector<UIView*> FindAll(std::string_view target);

    // A finger down and up at the centre of the target (through hit testing); false (the reason
    // in *error) when no view matches.
    static bool Tap(std::string_view target, std::string* error = nullptr);
    // A finger at a window point; true when a device view took it, false when it went to the game.
    static bool TouchDown(CGPoint point);
    // The device view a finger at a window point would touch; nullptr when it would reach the game.
    static UIView* ViewAt(CGPoint point);
    static void TouchMove(CGPoint point);
    static void TouchUp(CGPoint point);
    // Taps the field, then types through the system keyboard (and presses return when asked);
    // false when no field matches or the tap gave it no focus; the reason then names the text
    // fields shown ("text fields shown: view:#1325 UITextField ...", or that none is).
    static bool Type(std::string_view target, const std::string& text, bool pressReturn = true,
                     std::string* error = nullptr);
    // A drag from the target's centre by a delta in `steps` moves.
    static bool Drag(std::string_view target, CGPoint delta, int steps = 8, std::string* error = nullptr);
    // Swipes the target's table row to the left and taps the delete button that shows; false
    // (the reason in *error) when no view matches, it is in no table, or no button showed.
    static bool SwipeDelete(std::string_view target, std::string* error = nullptr);

    // The target that names the view ("#<tag>", else its layout id, else its shown text); "" for
    // a view nothing names.
    static std::string NameOf(const UIView& view);
    // The visible views a target names, top-most first, one line each: "view:<target> <class>"
    // and its shown text in quotes (a secure field's masked); the main window and the game's
    // root view are left out.
    struct Listed {
        const UIView* view;
        std::string line;
    };
    static std::vector<Listed> Listing();

    // The target's shown text ("" when none matches).
    static std::string Text(std::string_view target);
    // The visible tree of every shown window: class, id, tag, frame, alpha and the shown text,
    // a secure field's text and a secure label's (UILabel::secureText) masked.
    static std::string Dump();
    static std::string Dump(const UIView& view);
    // The URLs opened through UIApplication::openURL, in order.
    static std::vector<std::string> OpenedURLs();
    // Completes every running animation now.
    static void FinishAnimations();
    // The top-most loading web view's page finishes (with a title), fails, or is redirected;
    // false when no shown web view is loading.
    static bool FinishWebLoad(const std::string& title = {});
    static bool FailWebLoad(const std::string& error);
    static bool RedirectWebLoad(const std::string& url);
    // Every visible view, top-most first.
    static std::vector<UIView*> FindAllVisible();
    // The window centre of a view.
    static CGPoint CenterOf(const UIView& view);
    // Whether the view and every ancestor are shown in a shown window.
    static bool IsVisible(const UIView& view);
};

}  // namespace device
