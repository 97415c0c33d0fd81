#pragma once
// NativeKeyboardInput: how the game's input fields take typing on the phone platforms. The
// field opens the on-screen keyboard with its own line hidden and hands the native input bar
// (IOSKeyBoard) its starting text, the password flag and the keyboard; the bar's text becomes
// the value (validated, the change event run) and is submitted once; deselecting hides the bar.
//
// Installed into every widgets::UIInput when the game library loads. On other platforms the
// field keeps the toolkit's steps but opens no on-screen keyboard.
//
// Choices that keep typing whole:
//   - While no bar is shown for the open keyboard (the keyboard component comes with the first
//     channel-login result), the on-screen keyboard's own text is taken, so the login screen
//     takes typing; once the bar is shown its text is taken.
//   - The text handed to the bar counts as already taken: only a text the bar sends becomes the
//     value, so a field whose label shows its default text does not take that text as its value
//     when it opens, and text typed before the bar showed is not undone.
//   - A password field hands over its value, not the mask its label shows.
//   - When the on-screen keyboard and the bar both report done in one frame, the field submits
//     once. Finishing either way drops the bar's keyboard too, so the next field shows it again.
//
// Main thread.
#include "platform/widgets/UIInput.h"

namespace game {

class NativeKeyboardInput : public widgets::UIInputKeyboardStrategy {
public:
    static NativeKeyboardInput& Instance();

    void OnSelectEvent(widgets::UIInput& input) override;
    void OnDeselectEvent(widgets::UIInput& input) override;
    void OnValueValidated(widgets::UIInput& input, const std::string& validated) override;
    void Update(widgets::UIInput& input) override;

private:
    std::string lastOut_;  // the bar's text last taken (the starting text on select)
};

}  // namespace game
