#pragma once
// UIInput: a text field drawn by a label. Selecting it (a tap) opens the on-screen keyboard
// stand-in with the current value; the keyboard's text becomes the value (validated, limited
// to `characterLimit` UTF-16 units, onChange run) and its done key submits (onSubmit run) and
// deselects. An empty field that is not selected shows `defaultText` in the label's own
// colour. Keys sent to the selected object (Return, Backspace) edit and submit as well.
//
// Prefab properties: "label" (reference to an object with a UILabel), "value",
// "defaultText" (else the label's text), "characterLimit", "inputType" ("Standard",
// "AutoCorrect", "Password"), "validation" ("None", "Integer", "Float", "Alphanumeric",
// "Username", "Name"), "activeTextColor", "hideInput".
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UILabel;
class UIInput;

// Four steps of every input that an application may replace (to type through a keyboard of
// its own): selecting, deselecting, the step the value setter adds after validation, and the
// per-frame update. The toolkit's own steps stay callable (UIInput::Kit...), so a strategy
// runs them around its additions.
class UIInputKeyboardStrategy {
public:
    virtual ~UIInputKeyboardStrategy() = default;
    virtual void OnSelectEvent(UIInput& input) = 0;
    virtual void OnDeselectEvent(UIInput& input) = 0;
    // Runs inside set_value with the validated text, before the toolkit hands it to the open
    // keyboard and stores it.
    virtual void OnValueValidated(UIInput& input, const std::string& validated) = 0;
    virtual void Update(UIInput& input) = 0;
};

// The engine's on-screen keyboard, headless: a text that a test or the platform fills, and the
// flags the keyboard would set.
class TouchScreenKeyboard {
public:
    enum class Type { Default = 0, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, Type type = Type::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     std::string placeholder = {});
    static bool hideInput;  // the keyboard's own input line is hidden
    std::string text;
    std::string placeholder;
    Type type = Type::Default;
    bool multiline = false;
    bool secure = false;
    bool active = true;
    bool done = false;
    bool wasCanceled = false;
};

class UIInput : public engine::Behaviour, public UIEventHandler {
public:
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5 };

    static UIInput* current;    // the input whose onSubmit / onChange is running
    static UIInput* selection;  // the input being edited
    static std::shared_ptr<TouchScreenKeyboard> mKeyboard;  // the open keyboard (one for all inputs)
    // Closes the keyboard and forgets the selection (tests).
    static void ResetKeyboard();
    // The installed strategy (null: the toolkit's own steps); it must outlive every input.
    static void InstallKeyboardStrategy(UIInputKeyboardStrategy* strategy);
    static UIInputKeyboardStrategy* keyboardStrategy();

    engine::Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    TouchScreenKeyboard::Type keyboardType = TouchScreenKeyboard::Type::Default;
    Validation validation = Validation::None;
    int characterLimit = 0;  // 0: no limit
    engine::Color activeTextColor = engine::Color::white;
    // Custom validation: the character to insert (0 to refuse it).
    std::function<char32_t(const std::string& text, int pos, char32_t ch)> onValidate;
    EventDelegateList onSubmit;
    EventDelegateList onChange;

    // ---- value ----
    const std::string& value() const { return mValue; }
    // Validates and stores the text; refreshes the label and runs onChange when it changed.
    virtual void set_value(const std::string& text);
    const std::string& defaultText() const { return mDefaultText; }
    void set_defaultText(const std::string& text);
    // The text after validation and the character limit.
    std::string Validate(const std::string& text) const;
    // Inserts text at the cursor (replacing the selection), validated.
    void Insert(const std::string& text);
    int selectionStart() const { return mSelectionStart; }
    int selectionEnd() const { return mSelectionEnd; }
    void set_selectionStart(int v);
    void set_selectionEnd(int v);
    int cursorPosition() const { return mSelectionEnd; }

    // ---- selection and submit ----
    bool isSelected() const { return selection == this; }
    void set_isSelected(bool v);
    void RemoveFocus() { set_isSelected(false); }
    // Runs onSubmit with `current` set.
    void Submit();
    // Shows the value (or the default text) in the label.
    void UpdateLabel();

    // ---- events ----
    void OnSelect(bool selected) override;
    void OnKey(KeyCode key) override;

    // ---- the toolkit's own steps, for a keyboard strategy ----
    // Selecting up to the label refresh: the selection, the active colour, and (when
    // `openKeyboard`) the on-screen keyboard with the value.
    void KitSelectStart(bool openKeyboard = true);
    void KitSelectEvent();  // KitSelectStart, then the label refresh
    void KitDeselectEvent();
    void KitUpdate();
    const std::string& cachedText() const { return mCached; }  // the keyboard text last taken
    void set_cachedText(std::string text) { mCached = std::move(text); }
    void Initialize() { Init(); }

    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneContext& context) override;

protected:
    virtual void OnSelectEvent();
    virtual void OnDeselectEvent();
    void Init();

    std::string mValue;
    std::string mDefaultText;
    std::string mCached;
    engine::Color mDefaultColor = engine::Color::white;
    bool mInitDone = false;
    bool mHasDefaultText = false;
    int mSelectionStart = 0;
    int mSelectionEnd = 0;
};

// Length of a UTF-8 text in UTF-16 code units, as character limits count.
int Utf16Length(std::string_view text);
// The first `units` UTF-16 code units of a UTF-8 text, never splitting a character (one beyond
// the basic plane that does not fit whole is left out); `kept` gets the units kept.
std::string Utf16Prefix(std::string_view text, int units, int* kept = nullptr);

}  // namespace widgets
