// The log-in screen's own account areas: the direct account area's check, the registration
// form's checks on submit, and the two registrations through the bridge with their results.
#include <cwctype>
#include <locale.h>
#include <unordered_map>

#include "bridge/VeskoPluginsUtils.h"
#include "core/LocalStoreManager.h"
#include "login/LoginUIPanel.h"
#include "net/GlobalConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/ScreenFit.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Passed unchanged to the bridge by both registrations, AKeyButton and RegisAndLoginButton.
constexpr const char* kProductId = "7";
// Sprite names for the "Background" child of a form input: GetErrorLable picks one of the two by
// the result of the check, and ClearCommonRegister puts the normal one back.
constexpr const char* kNormalBackground = "denglu_07";
constexpr const char* kRefusedBackground = "denglu_077";

// ---- code points --------------------------------------------------------------------------

// Decodes UTF-8; false for a malformed sequence (such a value matches no pattern).
bool Decode(std::string_view text, std::vector<char32_t>& out) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; 4 marks a byte that cannot start
        // a character. For 0xC3 0xA9 the lead gives 0xC3 >> 5 == 6, so one more byte, and the
        // result is (3 << 6) | 0x29 = 0xE9.
        const size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // A multi-byte sequence must end inside the text, or the loop below would read past it.
        // The added 1 keeps a plain ASCII byte at the very end from being refused.
        if (extra == 4 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Each length has a smallest code point it may encode, so overlong forms are refused: 0xC0
        // 0x80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are no characters
        // either.
        const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : extra == 3 ? 0x10000 : 0;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// Letters and the marks of their scripts, and the digits of every script, as the C library's
// Unicode character classes know them.
locale_t UnicodeLocale() {
    // Created on the first call and kept for the life of the program, so a failure is also
    // remembered and logged just once. The result may be null, which IsWordChar has to check
    // before using it.
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!l) engine::Debug::LogWarning("LoginUIPanel: no Unicode character classes; only ASCII word characters");
        return l;
    }();
    return locale;
}

// ASCII digits only. Besides \d, ReadCount depends on this, since it turns the character into a
// number by subtracting U'0'.
bool IsDecimalDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// \w: a letter or combining mark of any script, a decimal digit, or connector punctuation.
bool IsWordChar(char32_t c) {
    // ASCII is settled here without the Unicode locale, so plain letters, digits and the
    // underscore still match when that locale could not be created.
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == U'_';
    // Combining marks shared by every script (the library files them under no class).
    const bool combining = (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
                           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
                           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
    const bool connector = c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 ||
                           (c >= 0xFE4D && c <= 0xFE4F) || c == 0xFF3F;
    if (combining || connector) return true;
    locale_t l = UnicodeLocale();
    // Without the locale, a non-ASCII character outside the ranges above is no word character.
    return l && iswalnum_l(static_cast<wint_t>(c), l);
}

// ---- patterns -------------------------------------------------------------------------------

struct Atom {
    // One element of a compiled pattern with its repeat count. The ranges are read for Set alone,
    // where a plain character is a range of one; min and max stay 1 when the pattern gives no
    // count.
    enum class Kind { Word, Digit, Set } kind = Kind::Set;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // Set
    int min = 1;
    int max = 1;
    bool Matches(char32_t c) const {
        if (kind == Kind::Word) return IsWordChar(c);
        if (kind == Kind::Digit) return IsDecimalDigit(c);
        for (const auto& [lo, hi] : ranges)
            if (c >= lo && c <= hi) return true;
        return false;
    }
};

// Reads a decimal count at i and moves i past it; false when there is no digit, so {,5} and {3,}
// are refused. Reading stops once the value reaches 100000, which keeps the int from overflowing.
// For {1234567} it stops at 123456, and Compile then finds 7 where it needs '}' or ',' and refuses
// the pattern.
bool ReadCount(const std::vector<char32_t>& p, size_t& i, int& out) {
    size_t start = i;
    int value = 0;
    while (i < p.size() && IsDecimalDigit(p[i]) && value < 100000) value = value * 10 + static_cast<int>(p[i++] - U'0');
    out = value;
    return i > start;
}

// Anchored patterns of atoms: \w, \d, [..] with ranges, a plain character; each with {n} or
// {m,n}. Nullopt for anything else.
std::optional<std::vector<Atom>> Compile(std::string_view pattern) {
    std::vector<char32_t> p;
    // Both anchors are required because MatchFrom matches the whole text and has no way to search
    // inside it.
    if (!Decode(pattern, p) || p.size() < 2 || p.front() != U'^' || p.back() != U'$') return std::nullopt;
    std::vector<Atom> atoms;
    // The bound i + 1 < p.size() keeps the closing '$' out of the atoms.
    for (size_t i = 1; i + 1 < p.size();) {
        Atom a;
        if (p[i] == U'\\') {
            // The character after the backslash must come before the closing '$', so a pattern
            // ending in a lone backslash and '$' is refused.
            if (i + 2 >= p.size()) return std::nullopt;
            if (p[i + 1] == U'w') a.kind = Atom::Kind::Word;
            else if (p[i + 1] == U'd') a.kind = Atom::Kind::Digit;
            else return std::nullopt;
            i += 2;
        } else if (p[i] == U'[') {
            ++i;
            while (i + 1 < p.size() && p[i] != U']') {
                char32_t lo = p[i++];
                char32_t hi = lo;
                // A '-' forms a range only when a character other than ']' follows it. In [a-z]
                // the pair becomes a to z, while in [a-] the '-' is stored as a character of its
                // own on the next pass.
                if (i + 2 < p.size() && p[i] == U'-' && p[i + 1] != U']') {
                    hi = p[i + 1];
                    i += 2;
                }
                if (hi < lo) return std::nullopt;
                a.ranges.emplace_back(lo, hi);
            }
            // Reached without a ']' before the final '$', or with nothing between the brackets;
            // neither gives a usable set.
            if (i + 1 >= p.size() || a.ranges.empty()) return std::nullopt;
            ++i;  // ']'
        } else if (p[i] == U'{' || p[i] == U'}' || p[i] == U'^' || p[i] == U'$' || p[i] == U'*' || p[i] == U'+' ||
                   p[i] == U'?' || p[i] == U'(' || p[i] == U')' || p[i] == U'|' || p[i] == U'.') {
            return std::nullopt;
        } else {
            a.ranges.emplace_back(p[i], p[i]);
            ++i;
        }
        // An optional count belongs to the atom just read. {4} sets min and max to 4, {4,12} sets
        // them to 4 and 12, and a reversed pair such as {12,4} is refused below.
        if (i + 1 < p.size() && p[i] == U'{') {
            ++i;
            if (!ReadCount(p, i, a.min)) return std::nullopt;
            a.max = a.min;
            if (i < p.size() && p[i] == U',') {
                ++i;
                if (!ReadCount(p, i, a.max)) return std::nullopt;
            }
            if (i >= p.size() || p[i] != U'}' || a.max < a.min) return std::nullopt;
            ++i;
        }
        atoms.push_back(std::move(a));
    }
    return atoms;
}

// Greedy with backtracking over the counts; the patterns and values are short.
bool MatchFrom(const std::vector<Atom>& atoms, size_t a, const std::vector<char32_t>& text, size_t t) {
    if (a == atoms.size()) return t == text.size();
    const Atom& atom = atoms[a];
    int taken = 0;
    while (taken < atom.max && t + static_cast<size_t>(taken) < text.size() && atom.Matches(text[t + static_cast<size_t>(taken)]))
        ++taken;
    // When fewer than min characters matched, the loop body never runs and the atom fails. The
    // recursion goes one level deeper per atom, not per character.
    for (int n = taken; n >= atom.min; --n) {
        if (MatchFrom(atoms, a + 1, text, t + static_cast<size_t>(n))) return true;
    }
    return false;
}

const std::string& ValueOf(const engine::Ref<widgets::UIInput>& input) {
    // Static, so that a missing input still yields a reference that stays valid after the return.
    // Callers can therefore treat a missing input like an empty one.
    static const std::string empty;
    return input ? input->value() : empty;
}

}  // namespace

bool LoginUIPanel::RegExp(std::string_view text, std::string_view pattern) {
    // Each pattern is compiled once and kept under its text. A pattern that Compile refuses is
    // kept as nullopt, so it is not compiled again, but the error is logged on every use.
    static std::unordered_map<std::string, std::optional<std::vector<Atom>>> compiled;
    auto it = compiled.find(std::string(pattern));
    if (it == compiled.end()) it = compiled.emplace(std::string(pattern), Compile(pattern)).first;
    if (!it->second) {
        engine::Debug::LogError("LoginUIPanel: unsupported pattern " + std::string(pattern));
        return false;
    }
    std::vector<char32_t> cps;
    // The text is matched as code points, so the counts in a pattern limit characters and not
    // UTF-8 bytes. Malformed text fails the check.
    if (!Decode(text, cps)) return false;
    return MatchFrom(*it->second, 0, cps, 0);
}

bool LoginUIPanel::CheckAccount(std::string_view text) {
    return RegExp(text, RexExp_Account);
}

bool LoginUIPanel::CheckPassword(std::string_view text) {
    return RegExp(text, RexExp_Password);
}

// Compares the two fields as they stand now rather than taking a text, since the answer depends on
// both. An empty repeat fails even when the password is empty too.
bool LoginUIPanel::CheckSurePassword() const {
    const std::string& repeat = ValueOf(mSurePassWordInput);
    return !repeat.empty() && repeat == ValueOf(mPassWordInput);
}

// The phone number is optional: an empty one passes, and RegisAndLoginButton hands it to the
// bridge as it is.
bool LoginUIPanel::CheckMobile(std::string_view text) {
    return text.empty() || RegExp(text, RegExp_Phone_Number);
}

// Looks up the widgets by their path below the panel's transform. A missing object or component
// leaves its member null, and the other methods check for that before use.
void LoginUIPanel::InitializationForms() {
    engine::Transform* root = myTransform;
    auto input = [root](std::string_view path) -> widgets::UIInput* {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<widgets::UIInput>() : nullptr;
    };
    auto label = [root](std::string_view path) -> widgets::UILabel* {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    };
    mFirstAccountInput = input("InputAccAndPsw/AccountInput");
    mFirstPassWordInput = input("InputAccAndPsw/PassWordInput");
    mAccountInput = input("Registration/AccountInput");
    mPassWordInput = input("Registration/PassWordInput");
    mSurePassWordInput = input("Registration/SurePassWordInput");
    mPhoneNumInput = input("Registration/PhoneNumInput");
    mAccountInputError = label("Registration/AccountInputError");
    mPassWordInputError = label("Registration/PassWordInputError");
    mSurePassWordInputError = label("Registration/SurePassWordInputError");
    mPhoneNumInputError = label("Registration/PhoneNumInputError");
    // Only the four registration inputs get the submit check. They share one handler, which tells
    // them apart by object name.
    for (widgets::UIInput* form : {mAccountInput.get(), mPassWordInput.get(), mSurePassWordInput.get(), mPhoneNumInput.get()}) {
        if (form) widgets::EventDelegate::Add(form->onSubmit, widgets::EventDelegate::Callback(this, &LoginUIPanel::OnSubmit));
    }
}

// The first empty field decides the tip, the account before the password. With both filled in,
// GetLastServerInfo also renews mCurServer from the remembered server, and its name goes to the
// label and the global configuration.
void LoginUIPanel::LoginButton() {
    UIMgr* ui = UIMgr::Instance();
    if (ValueOf(mFirstAccountInput).empty()) {
        if (ui) ui->ShowWordTips(XmlFile::Instance().GetText("login_13"));
    } else if (ValueOf(mFirstPassWordInput).empty()) {
        if (ui) ui->ShowWordTips(XmlFile::Instance().GetText("login_14"));
    } else {
        const std::string name = GetLastServerInfo("ServerNameLabel");
        if (mServerNameLabel) mServerNameLabel->set_text(name);
        GlobalConfig::GAME_SERVER_NAME_EX = name;
    }
}

void LoginUIPanel::OnSubmit() {
    // The handler gets no argument; NGUI sets current to the input whose submit event is running.
    widgets::UIInput* submitted = widgets::UIInput::current;
    if (!submitted) return;
    enum class Row { Account, Password, Repeat, Mobile };
    // These keys must equal the object names at the ends of the paths in InitializationForms. An
    // input renamed in the prefab would no longer be checked, because an unknown name is ignored.
    static const std::unordered_map<std::string, Row> kRows = {
        {"AccountInput", Row::Account},
        {"PassWordInput", Row::Password},
        {"SurePassWordInput", Row::Repeat},
        {"PhoneNumInput", Row::Mobile},
    };
    auto it = kRows.find(submitted->gameObject()->name());
    if (it == kRows.end()) return;
    switch (it->second) {
        case Row::Account:
            CheckInputHandle(CheckAccount(submitted->value()), mAccountInput.get(), "Register_Error_5");
            break;
        case Row::Password:
            CheckInputHandle(CheckPassword(submitted->value()), mPassWordInput.get(), "Register_Error_3");
            break;
        case Row::Repeat:
            // Unlike the other rows this one ignores the submitted value, as CheckSurePassword
            // reads both password fields itself.
            CheckInputHandle(CheckSurePassword(), mSurePassWordInput.get(), "Register_Error_4");
            break;
        case Row::Mobile:
            CheckInputHandle(CheckMobile(submitted->value()), mPhoneNumInput.get(), "Register_Error_1");
            break;
    }
}

void LoginUIPanel::CheckInputHandle(bool ok, widgets::UIInput* input, std::string_view key) {
    widgets::UILabel* error = GetErrorLable(input, ok);
    // Clearing the text on success matters as much as hiding the label: RegisAndLoginButton takes
    // any non-empty error text as a refusal, whether or not the label is visible.
    if (error) error->set_text(ok ? std::string() : XmlFile::Instance().GetText(key));
}

// More than a lookup: it shows or hides the error object and switches the input's background to
// fit the result. The label is found by name beside the input, so AccountInput needs a sibling
// AccountInputError. Without that sibling the background still changes and null is returned.
widgets::UILabel* LoginUIPanel::GetErrorLable(widgets::UIInput* input, bool ok) {
    if (!input) return nullptr;
    engine::Transform* parent = input->transform()->parent();
    engine::Transform* sibling = parent ? parent->Find(input->gameObject()->name() + "Error") : nullptr;
    if (sibling) sibling->gameObject()->SetActive(!ok);
    if (engine::Transform* bg = input->transform()->Find("Background")) {
        if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(ok ? kNormalBackground : kRefusedBackground);
    }
    return sibling ? sibling->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

// To be called after a value is set from code, so that the visible label follows it. A
// FixedTextShow on the label gets DonotAwake here and Reset in ClearCommonRegister, when the field
// is emptied.
void LoginUIPanel::ForceUpdateInput(widgets::UIInput* input) {
    if (!input) return;
    input->UpdateLabel();
    if (input->label) {
        if (auto* fixed = input->label->gameObject()->GetComponent<FixedTextShow>()) fixed->DonotAwake();
    }
}

// The account name goes to the preferences and the password to LocalStoreManager. A password that
// cannot be stored gives only a warning. Both registration handlers call this on success alone.
void LoginUIPanel::StoreAccount(const std::string& account, const std::string& password) {
    engine::PlayerPrefs::SetString("Account", account);
    if (!LocalStoreManager::Instance().SetPassword(password))
        engine::Debug::LogWarning("LoginUIPanel: the registered password could not be stored");
}

void LoginUIPanel::AKeyButton() {
    if (mIsClick) return;
    // One flag covers both registrations, so neither can start while the other waits for its
    // answer. It is set before the bridge call; set afterwards, it would stay on for good if the
    // handler ran during the call.
    mIsClick = true;
    VeskoPluginsUtils::get_getInstance().U3DOnekeyRegisterNew(
        GlobalData::accessId, GlobalData::accessPassword, GlobalData::accessType, GlobalData::seed, GlobalData::gameId,
        GlobalData::channelId, kProductId, GlobalData::registerAccessKey,
        VeskoPluginsUtils::CompleteHandler(this, &LoginUIPanel::OnekeyRegisterHandler));
}

void LoginUIPanel::OnekeyRegisterHandler(const std::optional<RegisterResult>& result) {
    // Released before anything else, so that each way out of the handler lets the player try
    // again.
    mIsClick = false;
    if (!result) {
        engine::Debug::LogWarning("LoginUIPanel: a one-key registration answered without a result");
        return;
    }
    // The bridge supplies both account and password here, as the player typed neither. A missing
    // value becomes an empty string.
    const std::string account = result->passport.value_or("");
    const std::string password = result->passwd.value_or("");
    if (mFirstAccountInput) mFirstAccountInput->set_value(account);
    if (mFirstPassWordInput) mFirstPassWordInput->set_value(password);
    ForceUpdateInput(mFirstAccountInput.get());
    ForceUpdateInput(mFirstPassWordInput.get());
    if (result->IsSuccessful()) {
        // Only a registered account replaces the remembered one: a failed registration's empty
        // account and password would otherwise wipe a working remembered account.
        StoreAccount(account, password);
    } else if (UIMgr* ui = UIMgr::Instance()) {
        ui->ShowDialog(result->message);
    }
}

void LoginUIPanel::RegisAndLoginButton() {
    // The checks themselves ran in OnSubmit; their outcome is read back from the error texts, and
    // one non-empty text stops the registration.
    for (const auto* error : {mAccountInputError.get(), mPassWordInputError.get(), mSurePassWordInputError.get(),
                              mPhoneNumInputError.get()}) {
        if (error && !error->text().empty()) return;
    }
    if (ValueOf(mAccountInput).empty() || ValueOf(mPassWordInput).empty() || mIsClick) return;
    mIsClick = true;
    VeskoPluginsUtils::get_getInstance().U3DCommondRegisterNew(
        ValueOf(mAccountInput), ValueOf(mPassWordInput), GlobalData::accessId, GlobalData::accessPassword,
        GlobalData::accessType, GlobalData::seed, GlobalData::gameId, GlobalData::channelId, kProductId,
        ValueOf(mPhoneNumInput), VeskoPluginsUtils::CompleteHandler(this, &LoginUIPanel::CommonRegisterHandler));
}

void LoginUIPanel::CommonRegisterHandler(const std::optional<RegisterResult>& result) {
    mIsClick = false;
    if (!result) {
        engine::Debug::LogWarning("LoginUIPanel: a registration answered without a result");
        return;
    }
    if (!result->IsSuccessful()) {
        // After a refusal the form keeps its contents, so the player can correct them and send
        // again.
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(result->message);
        return;
    }
    // Taken from the form, not from the result as in the one-key registration. They are copies, so
    // they do not depend on the fields that ClearCommonRegister blanks at the end.
    const std::string account = ValueOf(mAccountInput);
    const std::string password = ValueOf(mPassWordInput);
    if (mFirstAccountInput) mFirstAccountInput->set_value(account);
    if (mFirstPassWordInput) mFirstPassWordInput->set_value(password);
    ForceUpdateInput(mFirstAccountInput.get());
    ForceUpdateInput(mFirstPassWordInput.get());
    StoreAccount(account, password);
    ClearCommonRegister();
}

// Brings the form back to its unchecked state: empty fields, normal backgrounds, and error labels
// both hidden and emptied. A leftover error text would block the next RegisAndLoginButton. Input
// and label of a row are handled separately, so one may be missing.
void LoginUIPanel::ClearCommonRegister() {
    const std::pair<widgets::UIInput*, widgets::UILabel*> rows[] = {
        {mAccountInput.get(), mAccountInputError.get()},
        {mPassWordInput.get(), mPassWordInputError.get()},
        {mSurePassWordInput.get(), mSurePassWordInputError.get()},
        {mPhoneNumInput.get(), mPhoneNumInputError.get()},
    };
    for (const auto& [input, error] : rows) {
        if (input) {
            input->set_value("");
            if (input->label) {
                if (auto* fixed = input->label->gameObject()->GetComponent<FixedTextShow>()) fixed->Reset();
            }
            if (engine::Transform* bg = input->transform()->Find("Background")) {
                if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_spriteName(kNormalBackground);
            }
        }
        if (error) {
            error->set_text("");
            error->gameObject()->SetActive(false);
        }
    }
}

}  // namespace game
