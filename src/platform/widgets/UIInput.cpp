/*
 * Holds the text of an input field and keeps the label, the on-screen keyboard and the selection
 * in step with it. Key presses go through Insert and keyboard text is polled in KitUpdate; both
 * end in set_value, which validates, redraws the label and runs onChange. Selecting, deselecting
 * and updating go to an installed strategy or, without one, to the Kit methods. The statics
 * selection, current and mKeyboard are shared by all inputs, so one field at a time has the focus.
 */
#include "platform/widgets/UIInput.h"

#include "platform/device/DeviceViews.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Utf8.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIInput);

bool TouchScreenKeyboard::hideInput = false;
UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;
std::shared_ptr<TouchScreenKeyboard> UIInput::mKeyboard;

namespace {
// A plain pointer that is not owned here: the installer must keep the strategy alive until it
// installs another or nullptr.
UIInputKeyboardStrategy* g_strategy = nullptr;
}  // namespace

void UIInput::InstallKeyboardStrategy(UIInputKeyboardStrategy* strategy) {
    g_strategy = strategy;
}
UIInputKeyboardStrategy* UIInput::keyboardStrategy() {
    return g_strategy;
}

// The object is plain data that KitUpdate polls for text and done. The two unnamed flags have no
// effect.
std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, Type type, bool, bool multiline,
                                                               bool secure, bool, std::string placeholder) {
    auto kb = std::make_shared<TouchScreenKeyboard>();
    kb->text = std::move(text);
    kb->type = type;
    kb->multiline = multiline;
    kb->secure = secure;
    kb->placeholder = std::move(placeholder);
    // KitDeselectEvent reports the matching close when it drops a keyboard that is still held.
    device::SystemKeyboard::Instance().EngineKeyboardOpened();
    return kb;
}

// Clears the shared state directly: no deselect handling runs and no label is redrawn. The
// installed strategy stays.
void UIInput::ResetKeyboard() {
    mKeyboard.reset();
    selection = nullptr;
    current = nullptr;
    TouchScreenKeyboard::hideInput = false;
}

namespace {
// One character through the built-in validations: the character to keep, or 0.
char32_t ValidateChar(UIInput::Validation v, const std::u32string& text, size_t pos, char32_t ch) {
    // text holds the characters kept so far and pos is its length, so each rule judges cleaned
    // text and not raw input. Under Float, "1-2.5.1" becomes "12.51": the minus is not first and
    // the second point is a repeat.
    switch (v) {
        case UIInput::Validation::None: return ch;
        case UIInput::Validation::Integer:
            if (ch >= '0' && ch <= '9') return ch;
            if (ch == '-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            return 0;
        case UIInput::Validation::Float:
            if (ch >= '0' && ch <= '9') return ch;
            if (ch == '-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            if (ch == '.' && text.find(U'.') == std::u32string::npos) return ch;
            return 0;
        case UIInput::Validation::Alphanumeric:
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return ch;
            return 0;
        case UIInput::Validation::Username:
            // Capitals are lowered and not refused, so "Bob_1" becomes "bob_1".
            if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
            if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_') return ch;
            return 0;
        case UIInput::Validation::Name: {
            // The start counts as following a space, so the first letter is capitalised. "john
            // o'neil" becomes "John O'neil": the second space is dropped and the n after the
            // apostrophe stays small, though a typed capital there is kept.
            char32_t last = pos > 0 ? text[pos - 1] : U' ';
            if (ch >= 'a' && ch <= 'z') return last == U' ' ? ch - 'a' + 'A' : ch;
            if (ch >= 'A' && ch <= 'Z') return last != U' ' && last != U'\'' ? ch - 'A' + 'a' : ch;
            if (ch == ' ' && last != U' ' && pos > 0) return ch;
            if (ch == '\'' && last != U' ' && last != U'\'' && text.find(U'\'') == std::u32string::npos) return ch;
            return 0;
        }
    }
    return ch;
}
}  // namespace

// Code points from 0x10000 take two units, so a letter and an emoji count 1 + 2 = 3. DecodeUtf8
// advances i.
int Utf16Length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) n += NGUIText::DecodeUtf8(text, i) >= 0x10000 ? 2 : 1;
    return n;
}

// Cuts only between whole characters. For a letter followed by an emoji and a limit of 2, the
// emoji would reach 3, so only the letter is returned and kept is 1.
std::string Utf16Prefix(std::string_view text, int units, int* kept) {
    int n = 0;
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        const int width = NGUIText::DecodeUtf8(text, i) >= 0x10000 ? 2 : 1;
        if (n + width > units) break;
        n += width;
        end = i;
    }
    if (kept) *kept = n;
    return std::string(text.substr(0, end));
}

// Filters character by character: the built-in rule first, then onValidate, which does not see
// what that rule refused. Either step may replace a character, or drop it by giving 0.
std::string UIInput::Validate(const std::string& text) const {
    std::u32string kept;
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t ch = NGUIText::DecodeUtf8(text, i);
        if (validation != Validation::None) ch = ValidateChar(validation, kept, kept.size(), ch);
        if (ch != 0 && onValidate) {
            // The callback gets the text kept so far as UTF-8, but its position counts code
            // points, not bytes.
            std::string sofar;
            for (char32_t c : kept) engine::AppendUtf8(sofar, c);
            ch = onValidate(sofar, static_cast<int>(kept.size()), ch);
        }
        if (ch == 0) continue;
        int w = ch >= 0x10000 ? 2 : 1;
        // The limit counts UTF-16 units, and 0 means none. The loop stops at the first character
        // that does not fit, so a narrower one further on is not pulled forward into the gap.
        if (characterLimit > 0 && units + w > characterLimit) break;
        units += w;
        kept.push_back(ch);
    }
    std::string out;
    for (char32_t c : kept) engine::AppendUtf8(out, c);
    return out;
}

// Records the label's own text and colour as the placeholder look. It must run before anything
// writes to the label, which is why the methods that change it call Init first. A default text set
// explicitly is not overwritten.
void UIInput::Init() {
    if (mInitDone) return;
    mInitDone = true;
    if (UILabel* l = label.get()) {
        if (!mHasDefaultText) mDefaultText = l->text();
        mDefaultColor = l->color();
    }
}

// Init goes first so that the label's colour is captured before UpdateLabel writes to it.
void UIInput::set_defaultText(const std::string& text) {
    Init();
    mDefaultText = text;
    mHasDefaultText = true;
    UpdateLabel();
}

void UIInput::set_value(const std::string& text) {
    Init();
    std::string v = Validate(text);
    // The strategy is told of each validated value, even one equal to the current value.
    if (g_strategy) g_strategy->OnValueValidated(*this, v);
    // Corrects the keyboard before the equality test below. If "12" is the value and the user
    // types "12a" under Integer, the result is again "12", yet the keyboard must still lose the
    // "a". Updating mCached as well keeps KitUpdate from taking this write for typing.
    if (isSelected() && mKeyboard && mCached != v) {
        mKeyboard->text = v;
        mCached = v;
    }
    // An unchanged value leaves the caret alone and does not run onChange.
    if (v == mValue) return;
    mValue = v;
    mSelectionStart = mSelectionEnd = Utf16Length(mValue);
    UpdateLabel();
    // While a handler of some input is running, the value still changes but onChange is not run,
    // which keeps a handler that sets a value from recursing.
    if (current == nullptr && !onChange.empty()) {
        CurrentScope scope(current, this);
        EventDelegate::Execute(onChange);
    }
}

// With "abcd" selected from 1 to 3, inserting "X" splits it into "a" and "d", validates "aX", sets
// "aXd" and leaves the caret at 2.
void UIInput::Insert(const std::string& text) {
    // The selection is replaced; positions count UTF-16 units, mapped back to code points.
    std::u32string cur;
    for (size_t i = 0; i < mValue.size();) cur.push_back(NGUIText::DecodeUtf8(mValue, i));
    // Walks the characters and adds up their units: in an emoji followed by "b", position 2 gives
    // index 1.
    auto toIndex = [&](int units) {
        size_t k = 0;
        for (int u = 0; k < cur.size() && u < units; ++k) u += cur[k] >= 0x10000 ? 2 : 1;
        return k;
    };
    size_t a = toIndex(std::min(mSelectionStart, mSelectionEnd));
    size_t b = toIndex(std::max(mSelectionStart, mSelectionEnd));
    std::string before, after;
    for (size_t k = 0; k < a; ++k) engine::AppendUtf8(before, cur[k]);
    for (size_t k = b; k < cur.size(); ++k) engine::AppendUtf8(after, cur[k]);
    // The front part is validated by itself to find the caret, so refused characters do not move
    // it. The whole text is then validated again in set_value, which puts the caret at the end;
    // hence the caret is set once more afterwards, limited to the final length.
    std::string merged = Validate(before + text);
    int caret = Utf16Length(merged);
    set_value(merged + after);
    mSelectionStart = mSelectionEnd = std::min(caret, Utf16Length(mValue));
}

// Positions are held within the current value. Start may lie after end, since Insert orders the
// two itself.
void UIInput::set_selectionStart(int v) { mSelectionStart = std::clamp(v, 0, Utf16Length(mValue)); }
void UIInput::set_selectionEnd(int v) { mSelectionEnd = std::clamp(v, 0, Utf16Length(mValue)); }

// The placeholder shows only for an empty field without focus; a selected empty field shows
// nothing. Only that branch sets a colour, so a field with text keeps the label's present one.
void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (l == nullptr) return;
    if (mValue.empty() && !isSelected()) {
        l->set_text(mDefaultText);
        l->set_color(mDefaultColor);
        return;
    }
    if (inputType == InputType::Password) {
        // One star per UTF-16 unit, so an emoji shows as two.
        l->set_text(std::string(static_cast<size_t>(Utf16Length(mValue)), '*'));
    } else {
        l->set_text(mValue);
    }
}

// Does nothing while a handler of some input is running, so a submit handler cannot submit again.
void UIInput::Submit() {
    if (current != nullptr) return;
    CurrentScope scope(current, this);
    EventDelegate::Execute(onSubmit);
}

// Asks the camera first. The closing checks test isSelected again, so the events are not run twice
// when the camera's change has already reached this input.
void UIInput::set_isSelected(bool v) {
    if (v == isSelected()) return;
    if (v) UICamera::set_selectedObject(gameObject());
    else if (UICamera::selectedObject() == gameObject()) UICamera::set_selectedObject(nullptr);
    // An input that is not the camera's selection still follows the request.
    if (v && !isSelected()) OnSelectEvent();
    if (!v && isSelected()) OnDeselectEvent();
}

void UIInput::OnSelect(bool selected) {
    if (selected) OnSelectEvent();
    else OnDeselectEvent();
}

// A strategy takes the place of the default handling: KitSelectEvent is then not called from here.
void UIInput::OnSelectEvent() {
    if (g_strategy) g_strategy->OnSelectEvent(*this);
    else KitSelectEvent();
}

void UIInput::KitSelectEvent() {
    KitSelectStart(true);
    UpdateLabel();
}

void UIInput::KitSelectStart(bool openKeyboard) {
    Init();
    // The previous field is deselected while selection still points at it, because
    // KitDeselectEvent closes the shared keyboard only for the selected field.
    if (selection != nullptr && selection != this) selection->OnDeselectEvent();
    selection = this;
    if (UILabel* l = label.get(); l != nullptr && enabled() && gameObject()->activeInHierarchy()) {
        l->set_color(activeTextColor);
        if (openKeyboard) {
            // Passwords get a single-line, secure keyboard of the default type, whatever
            // keyboardType or the label say.
            const bool password = inputType == InputType::Password;
            mKeyboard = TouchScreenKeyboard::Open(mValue,
                                                  password ? TouchScreenKeyboard::Type::Default : keyboardType,
                                                  inputType == InputType::AutoCorrect, !password && l->multiLine(),
                                                  password, false, mDefaultText);
            // Matches the text the keyboard was opened with, so the first KitUpdate sees no
            // change.
            mCached = mValue;
        }
    }
    mSelectionStart = mSelectionEnd = Utf16Length(mValue);
}

void UIInput::OnDeselectEvent() {
    if (g_strategy) g_strategy->OnDeselectEvent(*this);
    else KitDeselectEvent();
}

// A field that is no longer the selected one leaves the keyboard alone, as it may by now belong to
// another field.
void UIInput::KitDeselectEvent() {
    Init();
    if (mKeyboard && selection == this) {
        mKeyboard->active = false;
        mKeyboard.reset();
        device::SystemKeyboard::Instance().EngineKeyboardClosed();
    }
    // Cleared before UpdateLabel, which shows the placeholder only when the field is not selected.
    if (selection == this) selection = nullptr;
    UpdateLabel();
}

void UIInput::OnKey(KeyCode key) {
    if (!isSelected()) return;
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) {
        UILabel* l = label.get();
        // Enter submits and gives up focus unless the label has several lines. There it inserts a
        // line break, which passes through validation like other text and is dropped under
        // Integer, for example.
        if (l == nullptr || !l->multiLine()) {
            Submit();
            RemoveFocus();
        } else {
            Insert("\n");
        }
    } else if (key == KeyCode::Backspace && !mValue.empty()) {
        if (mSelectionStart == mSelectionEnd && mSelectionStart > 0) --mSelectionStart;
        Insert("");
    }
}

void UIInput::Update() {
    if (g_strategy) g_strategy->Update(*this);
    else KitUpdate();
}

// Polls the keyboard for typed text. mCached takes the raw text before set_value runs, so that a
// correction made there is seen as a difference and written back to the keyboard.
void UIInput::KitUpdate() {
    if (!mKeyboard || !isSelected()) return;
    if (mKeyboard->text != mCached) {
        mCached = mKeyboard->text;
        set_value(mCached);
    }
    // Submit runs before the focus is given up, so its handlers still find the field selected. A
    // cancelled keyboard skips the submit but keeps the text typed so far.
    if (mKeyboard->done) {
        if (!mKeyboard->wasCanceled) Submit();
        mKeyboard.reset();
        RemoveFocus();
        mCached.clear();
    }
}

// Init must read the label's own text before UpdateLabel replaces it. A value loaded by
// Deserialize first reaches the label here.
void UIInput::Start() {
    Init();
    UpdateLabel();
}

// Keeps the shared selection from staying on a disabled field.
void UIInput::OnDisable() {
    if (isSelected()) RemoveFocus();
}

// The label and the handler targets are looked up through the clone context, so that the copy can
// work with its own objects and not those of the source.
void UIInput::OnCloned(const engine::CloneContext& context) {
    label = context.Map(label);
    for (EventDelegate& d : onSubmit) d.target = context.Map(d.target);
    for (EventDelegate& d : onChange) d.target = context.Map(d.target);
}

void UIInput::Deserialize(const engine::Properties& p) {
    if (p.Has("label")) label = p.GetComponent<UILabel>("label");
    // Written straight to the field: loading neither validates the text nor runs onChange.
    mValue = p.GetString("value", mValue);
    if (p.Has("defaultText")) {
        mDefaultText = p.GetString("defaultText");
        mHasDefaultText = true;
    }
    // Negative limits become 0, which Validate treats as no limit.
    characterLimit = std::max(0, p.GetInt("characterLimit", characterLimit));
    if (p.Has("inputType")) {
        std::string s = p.GetString("inputType");
        if (s == "Standard") inputType = InputType::Standard;
        else if (s == "AutoCorrect") inputType = InputType::AutoCorrect;
        else if (s == "Password") inputType = InputType::Password;
    }
    if (p.Has("validation")) {
        // The position in this list is cast to Validation, so the order must match the enum.
        // Unknown names change nothing.
        static constexpr std::string_view names[] = {"None", "Integer", "Float", "Alphanumeric", "Username", "Name"};
        std::string s = p.GetString("validation");
        for (int i = 0; i < 6; ++i)
            if (names[i] == s) validation = static_cast<Validation>(i);
    }
    activeTextColor = p.GetColor("activeTextColor", activeTextColor);
    // Entries are added to the handlers already present; one without a target or a method name is
    // skipped.
    for (const engine::Properties& e : p.GetObjectArray("onSubmit")) {
        engine::GameObject* target = e.GetGameObject("target");
        std::string method = e.GetString("method");
        if (target != nullptr && !method.empty()) onSubmit.emplace_back(target, method);
    }
}

}  // namespace widgets
