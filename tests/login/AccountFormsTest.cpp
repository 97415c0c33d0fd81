// The log-in screen's own account areas as typed and submitted: the form's checks, the direct
// area's check, and both registrations through the native side with the results' effects on
// the inputs, the preferences and the protected credential store.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LoginFixture.h"
#include "core/LocalStoreManager.h"
#include "platform/widgets/UIInput.h"

namespace logintest::account_forms_test {
namespace {

using game::LoginUIPanel;
using game::native::NativeSide;

// Each test starts with the panel already open on a server list that holds one server, id 7. That
// id and its name S7 reappear in the expectations for registering and logging in.
class Forms : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        SetServers({Server("7")});
        // The list is set before the panel opens, so the panel starts with server 7 available. A
        // failed assertion here stops the test body from running, so the tests use panel_ without
        // a null check.
        panel_ = Open();
        ASSERT_TRUE(panel_);
    }
    // Gives null when the path or the component is missing. The callers dereference the result at
    // once, so a wrong path ends in a crash rather than a failed expectation.
    widgets::UIInput* Input(const std::string& path) const {
        engine::GameObject* go = world.FindAny(Path(path));
        return go ? go->GetComponent<widgets::UIInput>() : nullptr;
    }
    // Types a fresh value into a form input and submits it.
    void Submit(const std::string& input, const std::string& text) {
        // Clearing first keeps a case independent of whether typing appends to the old text or
        // replaces it.
        Input("Registration/" + input)->set_value("");
        // The assertion returns from this helper only; the calling test carries on after a
        // failure.
        ASSERT_TRUE(world.Type(Path("Registration/" + input), text, true));
    }
    // An input's error label is its sibling, named after it: "AccountInput" has its message in
    // "Registration/AccountInputError".
    std::string Error(const std::string& input) const { return Label("Registration/" + input + "Error"); }
    bool ErrorShown(const std::string& input) const { return world.IsVisible(Path("Registration/" + input + "Error")); }
    std::string Background(const std::string& input) const {
        return world.SpriteName(Path("Registration/" + input + "/Background"));
    }
    // The native side answers the entry with the message and these pairs, a frame later.
    static void Answer(const char* entry, const char* message, game::native::KeyValues pairs) {
        // The handler holds copies of the pairs but only the pointer to the message name, so
        // callers must pass a string that outlives it, such as a literal. The empty return value
        // means the entry itself answers nothing; the result travels as a message.
        NativeSide::Instance().SetHandler(entry, [message, pairs](const game::native::NativeCall&) {
            NativeSide::Instance().SendKeyValues(game::native::Plugin::ComPlugin, message, pairs);
            return std::optional<game::native::NativeValue>();
        });
    }
    std::string PreferencesFile() const {
        // Preferences still held in memory must reach the disk before the files are read.
        engine::PlayerPrefs::Save();
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(world.dataPath())) {
            // The credential store's files are left out, so a password found in the returned text
            // has leaked into ordinary storage.
            if (!e.is_regular_file() || e.path().string().find("Keychain") != std::string::npos) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }

    LoginUIPanel* panel_ = nullptr;
};

// The rows share one panel and run in order, so later rows depend on earlier ones. The
// SurePassWordInput rows are compared with the "Secret1" accepted just before them, and the last
// two rows show an error being raised and then cleared.
TEST_F(Forms, SubmittedInputsAreCheckedOneByOne) {
    struct Case {
        const char* input;
        std::string text;
        const char* error;  // nullptr: accepted
    };
    // Eighteen letters is the longest account accepted. One more letter makes 19 and is refused,
    // as are the five of "abcde", while six pass.
    const std::string s18(18, 'a');
    // A phone number may be left empty, but one that is given needs eleven digits and an accepted
    // prefix: 138 passes, while 128 and 198 fail.
    const Case cases[] = {
        {"AccountInput", "abcde", "Register_Error_5"},
        {"AccountInput", "abcdef", nullptr},
        {"AccountInput", s18, nullptr},
        {"AccountInput", s18 + "b", "Register_Error_5"},
        {"AccountInput", "玩家名字六个", nullptr},          // another script's letters
        {"AccountInput", "Жуков_1", nullptr},
        {"AccountInput", "cafe\xCC\x81xy", nullptr},        // a combining accent counts
        {"AccountInput", "abc-def", "Register_Error_5"},  // a hyphen does not
        {"PassWordInput", "12345", "Register_Error_3"},
        {"PassWordInput", "Secret1", nullptr},
        {"SurePassWordInput", "secret1", "Register_Error_4"},  // differs in case
        {"SurePassWordInput", "", "Register_Error_4"},
        {"SurePassWordInput", "Secret1", nullptr},
        {"PhoneNumInput", "", nullptr},
        {"PhoneNumInput", "13812345678", nullptr},
        {"PhoneNumInput", "12812345678", "Register_Error_1"},
        {"PhoneNumInput", "1381234567", "Register_Error_1"},
        {"PhoneNumInput", "19812345678", "Register_Error_1"},
        {"AccountInput", "abcde", "Register_Error_5"},
        {"AccountInput", "abcdefg", nullptr},  // corrected: the error goes, the background returns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        Submit(c.input, c.text);
        // Text, visibility and background are checked together, because a corrected input has to
        // lose all three signs of the error.
        EXPECT_EQ(Error(c.input), c.error ? Text(c.error) : std::string());
        EXPECT_EQ(ErrorShown(c.input), c.error != nullptr);
        EXPECT_EQ(Background(c.input), c.error ? "denglu_077" : "denglu_07");
    }
    // If a key had no text, an empty label would match it and the checks above would pass without
    // proving anything.
    for (const char* key : {"Register_Error_1", "Register_Error_3", "Register_Error_4", "Register_Error_5"})
        EXPECT_FALSE(Text(key).empty()) << key;
}

TEST_F(Forms, PatternsMatchWholeValues) {
    EXPECT_TRUE(LoginUIPanel::RegExp("13812345678", LoginUIPanel::RegExp_Phone_Number));
    // One extra character in front, or one behind as in the next line, must spoil the match;
    // finding a valid number inside a longer value is not enough.
    EXPECT_FALSE(LoginUIPanel::RegExp("x13812345678", LoginUIPanel::RegExp_Phone_Number));
    EXPECT_FALSE(LoginUIPanel::RegExp("138123456789", LoginUIPanel::RegExp_Phone_Number));
    // The literal is split because a hex escape takes in every hex digit that follows, so "def"
    // would otherwise become part of \xFF.
    EXPECT_FALSE(LoginUIPanel::RegExp("abc\xFF" "def", LoginUIPanel::RexExp_Account));  // not UTF-8
    // The unclosed parenthesis must give a plain false, not an exception that reaches the caller.
    EXPECT_FALSE(LoginUIPanel::RegExp("abcdef", "abc(def"));                          // unsupported
    EXPECT_TRUE(LoginUIPanel::RegExp("a_b", "^[a-c_]{3}$"));
}

TEST_F(Forms, TheDirectAreaChecksBothInputs) {
    // Both inputs are still empty here, and the tip is the one for the account, so the account is
    // checked before the password.
    ASSERT_TRUE(TapPanel("InputAccAndPsw/LoginButton"));
    world.Step();
    EXPECT_EQ(Tip(), Text("login_13"));
    ASSERT_TRUE(world.Type(Path("InputAccAndPsw/AccountInput"), "player1"));
    // The first tip is closed so that the next one read must come from the second tap.
    world.mgr().CloseUI("SystemInfoWordTipsPanel");
    ASSERT_TRUE(TapPanel("InputAccAndPsw/LoginButton"));
    world.Step();
    EXPECT_EQ(Tip(), Text("login_14"));
    ASSERT_TRUE(world.Type(Path("InputAccAndPsw/PassWordInput"), "pw1234"));
    // Emptied first, so the "S7" expected below can only have been written by this tap.
    game::GlobalConfig::GAME_SERVER_NAME_EX = "";
    ASSERT_TRUE(TapPanel("InputAccAndPsw/LoginButton"));
    EXPECT_EQ(game::GlobalConfig::GAME_SERVER_NAME_EX, "S7");
    EXPECT_EQ(NativeSide::Instance().CallsOf("U3DCommondRegisternew").size(), 0u);
}

TEST_F(Forms, RegisteringByTheFormFillsTheDirectAreaAndStoresTheAccount) {
    // The ten expected arguments all differ from one another, so two of them passed in the wrong
    // order would show in the comparison.
    game::GlobalData::accessId = "16";
    game::GlobalData::accessPassword = "ACCESS-SECRET";
    game::GlobalData::accessType = "1";
    game::GlobalData::seed = "SEED-SECRET";
    game::GlobalData::gameId = "23";
    game::GlobalData::channelId = "9";
    // Nothing goes out while the form is incomplete or shows an error.
    ASSERT_TRUE(TapPanel("Registration/RegisAndLoginButton"));
    // Three letters are below the minimum of six. The error this leaves on the account blocks the
    // next tap although the password is accepted.
    Submit("AccountInput", "abc");
    Submit("PassWordInput", "Secret1");
    ASSERT_TRUE(TapPanel("Registration/RegisAndLoginButton"));
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DCommondRegisternew"), 0u);

    // A valid account replaces the short one and clears the error that held the form back.
    Submit("AccountInput", "newhero1");
    Submit("PhoneNumInput", "13812345678");
    Answer("U3DCommondRegisternew", "commonRegisterFinished", {{"msgcode", "1"}, {"message", "ok"}});
    // The first tap sends; a second one while the result is pending is ignored.
    ASSERT_TRUE(TapPanel("Registration/RegisAndLoginButton"));
    EXPECT_TRUE(panel_->mIsClick);
    ASSERT_TRUE(TapPanel("Registration/RegisAndLoginButton"));
    auto calls = NativeSide::Instance().CallsOf("U3DCommondRegisternew");
    // Asserted rather than expected, because the next lines read calls[0].
    ASSERT_EQ(calls.size(), 1u);
    std::vector<std::string> args;
    for (const auto& a : calls[0].args) args.push_back(a.text);
    EXPECT_EQ(args, (std::vector<std::string>{"newhero1", "Secret1", "16", "ACCESS-SECRET", "1", "SEED-SECRET", "23", "9",
                                              "7", "13812345678"}));
    // The answer arrives a frame after the call, so the flag and the inputs are read only after
    // stepping.
    world.Step(2);
    EXPECT_FALSE(panel_->mIsClick);
    EXPECT_EQ(Input("InputAccAndPsw/AccountInput")->value(), "newhero1");
    EXPECT_EQ(Input("InputAccAndPsw/PassWordInput")->value(), "Secret1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Account"), "newhero1");
    EXPECT_EQ(LoginUIPanel::GetPassWord(), "Secret1");
    const std::string prefs = PreferencesFile();
    EXPECT_NE(prefs.find("newhero1"), std::string::npos);  // the preferences file is the one read
    // The search for the account name above proves that the right files were read, which gives
    // this absence its meaning.
    EXPECT_EQ(prefs.find("Secret1"), std::string::npos);
    EXPECT_EQ(Input("Registration/AccountInput")->value(), "");
    EXPECT_EQ(Input("Registration/PhoneNumInput")->value(), "");
    // Emptying the form after success must not count as submitting an account that is too short.
    EXPECT_FALSE(ErrorShown("AccountInput"));
}

TEST_F(Forms, AFailedRegistrationShowsTheMessageAndStoresNothing) {
    // Older credentials are put in place so that "stores nothing" can be checked as values left
    // unchanged.
    ASSERT_TRUE(game::LocalStoreManager::Instance().SetPassword("OldPass1"));
    engine::PlayerPrefs::SetString("Account", "oldhero");
    {  // the form: the message, the form kept
        Submit("AccountInput", "newhero1");
        Submit("PassWordInput", "Secret1");
        // In these tests the code "1" means success; "2" and "3" stand for refusals whose message
        // is shown to the player.
        Answer("U3DCommondRegisternew", "commonRegisterFinished", {{"msgcode", "3"}, {"message", "taken"}});
        ASSERT_TRUE(TapPanel("Registration/RegisAndLoginButton"));
        world.Step(2);
        EXPECT_EQ(Tip(), "taken");
        EXPECT_EQ(Input("Registration/AccountInput")->value(), "newhero1");
        EXPECT_EQ(Input("InputAccAndPsw/AccountInput")->value(), "");
    }
    world.mgr().CloseUI("SystemInfoWordTipsPanel");
    world.Step();
    {  // one key: the returned values fill the inputs, nothing is stored
        // No handler answers this entry yet, so the request stays pending until the test sends the
        // result by hand below.
        ASSERT_TRUE(TapPanel("InputAccAndPsw/AnchorBottomRight/AKeyButton"));
        ASSERT_TRUE(TapPanel("InputAccAndPsw/AnchorBottomRight/AKeyButton"));  // pending: ignored
        EXPECT_EQ(NativeSide::Instance().CountOf("U3DOnekeyRegisternew"), 1u);
        NativeSide::Instance().SendKeyValues(game::native::Plugin::ComPlugin, "autoRegisterFinished",
                                             {{"msgcode", "2"}, {"message", "busy"}, {"passport", "tmp9"}, {"passwd", "x"}});
        world.Step(2);
        EXPECT_EQ(Tip(), "busy");
        EXPECT_EQ(Input("InputAccAndPsw/AccountInput")->value(), "tmp9");
        EXPECT_EQ(Input("InputAccAndPsw/PassWordInput")->value(), "x");
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("Account"), "oldhero");
    EXPECT_EQ(LoginUIPanel::GetPassWord(), "OldPass1");
    {  // one key that succeeds stores what the service made
        // The tap after this can only send because the refused result released the button again.
        Answer("U3DOnekeyRegisternew", "autoRegisterFinished",
               {{"msgcode", "1"}, {"message", "ok"}, {"passport", "auto77"}, {"passwd", "AutoPw9"}});
        ASSERT_TRUE(TapPanel("InputAccAndPsw/AnchorBottomRight/AKeyButton"));
        world.Step(2);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Account"), "auto77");
        EXPECT_EQ(LoginUIPanel::GetPassWord(), "AutoPw9");
        EXPECT_EQ(PreferencesFile().find("AutoPw9"), std::string::npos);
    }
}

TEST_F(Forms, AResultReachingADestroyedScreenDoesNothing) {
    Answer("U3DOnekeyRegisternew", "autoRegisterFinished",
           {{"msgcode", "1"}, {"message", "ok"}, {"passport", "late1"}, {"passwd", "LatePw1"}});
    ASSERT_TRUE(TapPanel("InputAccAndPsw/AnchorBottomRight/AKeyButton"));
    // The screen goes away between the tap and its answer. From here on panel_ dangles and must
    // not be used.
    engine::DestroyImmediate(panel_->gameObject());
    // One frame more than the other tests need for a result to take effect, so a late one would
    // have been handled by now.
    world.Step(3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Account"));
    EXPECT_EQ(LoginUIPanel::GetPassWord(), "");
}

}  // namespace
}  // namespace logintest::account_forms_test
