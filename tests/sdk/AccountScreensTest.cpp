// The account operation screens (e-mail and phone binding, password change, contact) and the
// facade that opens them, against the passport peer, through the view driver.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <sstream>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "peers/PassportScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/WebView.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/usercenter/UserOperateViewController.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace account_screens_test {

namespace {

using device::ViewDriver;
using sdk::KVCPToolConstants;
using sdk::KvComPlatform;
using Screen = sdk::UserOperateViewController;

// The view driver's name of the view with this tag ("#7").
std::string Tagged(int tag) { return std::string("#").append(std::to_string(tag)); }

// Yields the 32-character digest of the text. Password checks wrap it in Hex as well, so a
// password goes out as 64 characters: the hex codes of the digest's own letters and digits.
std::string Md5Upper(const std::string& text) {
    return peers::Md5Hex(text, true);
}

// Two upper-case digits per byte: "S0" becomes "5330". The loop variable is unsigned char because
// a negative char would be sign-extended on its way to %02X and print more than two digits; the
// buffer holds two digits and the terminator.
std::string Hex(const std::string& s) {
    std::string out;
    char two[3];
    for (unsigned char c : s) {
        std::snprintf(two, sizeof two, "%02X", c);
        out += two;
    }
    return out;
}

// The signature as the service computes it: every posted value before it, then the seed.
std::string Signature(const kittest::Pairs& fields, const std::string& seed) {
    // Only values go in, not keys, and in the order they were posted, so reordering the form's
    // fields changes the signature. Values count in their posted form: a session that went out as
    // "5330" is signed as "5330", not as "S0".
    std::string text;
    for (const auto& [k, v] : fields)
        if (k != "sVerifyStr") text += v;
    // The seed is appended once, after the last value, and is itself never posted as a field.
    return Md5Upper(text + seed);
}

// Each test gets fresh singletons, a local passport peer and a signed-in user "ann" whose password
// matches the peer's. A test changes the peer's state or the user record, opens a screen with
// Open, fills it with Set, taps a button, lets WaitIdle settle the reply, and then reads the
// toast, the posted fields and the result notifications.
class AccountScreens : public ::testing::Test {
protected:
    // The body depends on its order: the singletons are recreated first, because recreating them
    // later would throw away the user record written below. The peer's handlers share the state
    // object, so a change made by a test shows in the next reply.
    AccountScreens() : state(std::make_shared<peers::passport::State>()) {
        // Inside this class the plain name means the static function below, so this line is a call
        // and not a temporary of sdk::DataCenter; the class itself needs its namespace here.
        DataCenter();
        peers::passport::Serve(http, state);
        peers::passport::ServeAccountOperations(http, state);
        // Both families of settings point at the same local peer, so the debug switch can change
        // ids and seeds while the requests still arrive here.
        for (const char* p : {"popupProduction.passportHost", "popupSandbox.passportHost"})
            sdk::SdkSettings::Set(p, http.Url(""));
        // The values the screens fall back on. The e-mail requests take their session and uuid
        // from this record, while the phone requests take the session given to the screen and the
        // device's own id.
        sdk::KVCPUserInfo user;
        user.token = "T1";
        user.UUID = "dev-uuid";
        user.aid = "10001";
        user.appid = "7";
        user.passport = "ann";
        // Equal to the peer's password, so the screen's own comparison and the peer's both accept
        // it until a test changes one of them.
        user.passwd = state->password;
        // With "1" the password screen asks for the old password; with "0" that row is left out.
        user.m_flag = "1";
        KVCPToolConstants::getInstance().userInfo = user;
        KVCPToolConstants::getInstance().payGameId = "7";
        // Records the result notifications the screens post; made last, so nothing from the setup
        // is in it.
        seen = std::make_unique<kittest::Seen>(std::vector<std::string>{Screen::kCallback});
    }
    // Undoes what outlives a fixture object: the kept screen, the record file on disk, the device
    // idiom and the data centre. The members are still alive while this body runs, so the screen
    // goes before the world and the peer do.
    ~AccountScreens() override {
        KvComPlatform::ForgetKeptOperateScreen();
        sdk::FileUtil::deleteFile("fastIn.plist");
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        sdk::DataCenter::Recreate();
    }
    // Also forgets the kept screen, so that bindPhoneWithView starts without one that carries an
    // earlier test's texts.
    static void DataCenter() {
        sdk::DataCenter::Recreate();
        KVCPToolConstants::Recreate();
        KvComPlatform::ForgetKeptOperateScreen();
    }
    // A reference into the shared constants, so an assignment through it is seen by the screens.
    // It dangles once the constants are recreated, and it needs the record that the constructor
    // stored.
    sdk::KVCPUserInfo& User() { return *KVCPToolConstants::getInstance().userInfo; }

    // Returns a screen that is presented and at rest, with session "S0", which differs from the
    // user's token "T1" so that a test can tell which of the two was posted. EXPECT is used
    // because a fatal ASSERT cannot sit in a function that returns a value; hence the separate
    // null check.
    std::shared_ptr<Screen> Open(unsigned flag, const std::string& title = "标题") {
        auto screen = Screen::initWithNibName(Screen::NibNameForDevice(), "kvBundle.bundle");
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        // Flag, title and session are set before presenting, so the screen already has them when
        // it is shown.
        screen->operate_flag = flag;
        screen->myTitle = title;
        screen->m_sessionId = "S0";
        screen->m_aid = "10001";
        device::UIApplication::rootViewController()->presentViewController(screen, true);
        ViewDriver::FinishAnimations();
        return screen;
    }
    // The presenter is cleared by a dismissal, so run the animations to their end before asking;
    // WaitIdle does this itself.
    bool Shown(const Screen& s) const { return s.presentingViewController() != nullptr; }
    // Null both when no view has the tag and when the view found is not a text field.
    device::UITextField* Field(int tag) {
        return dynamic_cast<device::UITextField*>(ViewDriver::Find(Tagged(tag)));
    }
    // Writes the property directly instead of typing, so tests that need the reaction to a
    // keystroke use ViewDriver::Type. A failed ASSERT here leaves only this helper; the calling
    // test goes on.
    void Set(int tag, const std::string& text) {
        auto* f = Field(tag);
        ASSERT_NE(f, nullptr) << tag;
        f->text = text;
    }
    // The newest toast's text and top ("" when none).
    std::string Toast(double* top = nullptr) { return kittest::ToastText(top); }
    // Moves the test clock past the current toast. Without it a later Toast() could read the
    // previous step's message and pass or fail for the wrong reason.
    void ToastsGone() { w.world.Advance(2.8f); }
    bool Tap(const std::string& target) {
        const bool ok = ViewDriver::Tap(target);
        return ok;
    }
    // The return value tells only whether the requests ended in time. The extra steps and the
    // finished animations let the reply's effects, such as a dismissal, complete before the test
    // looks.
    bool WaitIdle() {
        const bool ok = w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
        w.world.Step(2);
        ViewDriver::FinishAnimations();
        return ok;
    }
    // Fields of the newest request in posted order, or an empty list when the peer has received
    // nothing.
    kittest::Pairs Last() const {
        const auto got = http.received();
        return got.empty() ? kittest::Pairs{} : kittest::FieldsOf(got.back().body);
    }
    // The JSON texts of the posted results, oldest first. Comparing the whole list also catches a
    // result that was posted twice.
    std::vector<std::string> Results() const {
        std::vector<std::string> out;
        for (const auto& n : seen->all) out.push_back(n.object);
        return out;
    }
    // Stores a quick-login record for the account. Whether it equals the user's passport "ann"
    // decides how binding and password change treat the record.
    void WriteFast(const std::string& account) {
        sdk::PlistDictionary d;
        d["account"] = sdk::PlistValue{account};
        ASSERT_TRUE(sdk::FileUtil::writeToFile(d, "fastIn.plist"));
    }

    // Declaration order matters: members are destroyed from the bottom up, so the log and the
    // recorder go first and the world outlives the peer.
    kittest::KitWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::passport::State> state;
    std::unique_ptr<kittest::Seen> seen;
    // Constructed before the constructor's body runs, so the log checks at the end of a test cover
    // the setup too.
    testsupport::LogCapture log;
};

// Opens each kind of screen in both idioms and checks its title, controls and one frame. Flags 531
// to 533 replace the given title with their own; 535 and the unknown 600 keep it, and 600 builds
// none of the listed controls.
TEST_F(AccountScreens, EachFlagBuildsItsScreenOnPhoneAndPad) {
    struct Case {
        unsigned flag;
        const char* m_flag;
        const char* title;
        std::vector<int> tags, absent;
        // Zero means that no frame is checked.
        int probe;         // a control whose frame is checked
        device::CGRect phone, pad;  // its row's frame (the button's own for buttons)
    };
    // The two 533 rows show the effect of the old-password row: with it the new-password row sits
    // at 170 on a phone, without it at 100; on a pad 210 and 120.
    const std::vector<Case> cases = {
        {531, "1", "绑定邮箱", {5799, 5800}, {5099}, 5800, {25, 120, 270, 50}, {34, 200, 700, 60}},
        {532, "1", "绑定手机", {5099, 5100, 6099}, {5799}, 6099, {25, 200, 270, 50}, {34, 380, 700, 50}},
        {533, "1", "修改密码", {7099, 7112, 7110, 7111, 6100}, {}, 7110, {25, 170, 270, 45}, {34, 210, 700, 60}},
        {533, "0", "修改密码", {7099, 7110, 7111, 6100}, {7112}, 7110, {25, 100, 270, 45}, {34, 120, 700, 60}},
        {535, "1", "我的标题", {8099, 8100}, {}, 8100, {25, 100, 270, 45}, {34, 120, 700, 60}},
        {600, "1", "我的标题", {}, {5099, 5799, 7110, 8099}, 0, {}, {}},
    };
    for (bool pad : {false, true}) {
        // Set before Open, because the nib name is chosen for the device at that point.
        device::DeviceFacts::set_idiom(pad ? device::DeviceFacts::Idiom::Pad : device::DeviceFacts::Idiom::Phone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.flag) + " m_flag " + c.m_flag + (pad ? " pad" : " phone"));
            User().m_flag = c.m_flag;
            auto s = Open(c.flag, "我的标题");
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->titleName->text, c.title);
            EXPECT_EQ(s->headView->frame.height, pad ? 70 : 45);
            for (int tag : c.tags) EXPECT_NE(ViewDriver::Find(Tagged(tag)), nullptr) << tag;
            // Searched under this screen's view, so a control with the same tag elsewhere cannot
            // spoil the check.
            for (int tag : c.absent) EXPECT_EQ(s->view->viewWithTag(tag), nullptr) << tag;
            if (c.probe != 0) {
                device::UIView* v = s->view->viewWithTag(c.probe);
                ASSERT_NE(v, nullptr);
                // A text field lies inside its row, so the row is its superview; a button or a
                // contact line is measured itself.
                const device::UIView* row = dynamic_cast<device::UITextField*>(v) ? v->superview() : v;
                EXPECT_EQ(row->frame, pad ? c.pad : c.phone);
                // The container starts 20 below the head bar's height: 45 gives 65 on a phone, 70
                // gives 90 on a pad.
                EXPECT_EQ(row->superview()->frame.y, pad ? 90 : 65) << "the container below the head bar";
                if (c.flag == 535) {
                    // The contact row's phone icon: one place on both, a larger picture on a pad.
                    ASSERT_FALSE(row->subviews().empty());
                    EXPECT_EQ(row->subviews().front()->frame, pad ? (device::CGRect{15, 13, 33, 25})
                                                                  : (device::CGRect{15, 13, 20, 22}));
                    // Grey captions; the hot-line number brown, the complaint line blue.
                    for (const auto& [tag, colour] : {std::pair{8099, "brown"}, std::pair{8100, "blue"}}) {
                        device::UIView* line = s->view->viewWithTag(tag);
                        ASSERT_NE(line, nullptr);
                        // The order is icon, caption, value; the casts below rely on these
                        // positions.
                        ASSERT_EQ(line->subviews().size(), 3u);
                        auto* left = dynamic_cast<device::UILabel*>(line->subviews()[1].get());
                        auto* right = dynamic_cast<device::UILabel*>(line->subviews()[2].get());
                        ASSERT_TRUE(left && right);
                        EXPECT_EQ(left->textColor, "gray") << tag;
                        EXPECT_EQ(right->textColor, colour) << tag;
                    }
                }
            }
            if (c.flag == 533) {
                auto* account = Field(7099);
                ASSERT_NE(account, nullptr);
                // The account name is shown as the placeholder of a disabled field, so it can be
                // read but not edited.
                EXPECT_EQ(account->placeholder, "ann");
                EXPECT_FALSE(account->enabled);
                if (auto* pwd = Field(7110)) {
                    EXPECT_TRUE(pwd->secureTextEntry);
                }
            }
            // Closes the screen before the next case, whose lookups by tag would otherwise have
            // two screens to choose from.
            ASSERT_TRUE(ViewDriver::Tap("back"));
            ViewDriver::FinishAnimations();
            EXPECT_FALSE(Shown(*s));
        }
    }
}

// Two passes check the phone requests under each setting of the switch, then one e-mail request is
// sent with the switch on to show that it does not follow it.
TEST_F(AccountScreens, RequestsPostTheirFieldsSignedAndThePhoneFamilyFollowsTheDebugSwitch) {
    const std::string device = sdk::CMVeskoUtil::deviceID();
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "production");
        KVCPToolConstants::getInstance().veskoDebug = debug;
        const std::string p = debug ? "popupSandbox." : "popupProduction.";
        // The peer's seed moves with the switch, since the expected signatures below are computed
        // from it.
        state->seed = sdk::SdkSettings::Get(p + "seed");
        auto s = Open(532);
        Set(5099, "13812345678");
        ASSERT_TRUE(Tap("获取验证码"));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(s->httpFlag, 100);
        kittest::Pairs f = Last();
        // The exact key order is compared, not just the set of keys, because the signature joins
        // the values in this order.
        EXPECT_EQ(kittest::KeysOf(f), (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "sessionId", "uuid",
                                                                 "aid", "gameId", "type", "mobile", "returnType",
                                                                 "sVerifyStr"}));
        EXPECT_EQ(kittest::ValueOf(f, "accessId"), debug ? "33" : "302");
        EXPECT_EQ(kittest::ValueOf(f, "accessPasswd"), sdk::SdkSettings::Get(p + "accessPassword"));
        // The phone family posts session and uuid hex-encoded; "S0" arrives as "5330".
        EXPECT_EQ(kittest::ValueOf(f, "sessionId"), Hex("S0"));
        EXPECT_EQ(kittest::ValueOf(f, "uuid"), Hex(device));
        EXPECT_EQ(kittest::ValueOf(f, "sVerifyStr"), Signature(f, state->seed));
        // The family stays in the shared state.
        const KVCPToolConstants& k = KVCPToolConstants::getInstance();
        EXPECT_EQ(k.payAccessId, debug ? "33" : "302");
        EXPECT_EQ(k.payAccessType, "6");
        EXPECT_EQ(k.access_seed, state->seed);
        EXPECT_EQ(k.webUrl, http.Url(""));
        // The code reply's session signs the bind.
        ToastsGone();
        Set(5100, state->code);
        ASSERT_TRUE(Tap("确认绑定"));
        ASSERT_TRUE(WaitIdle());
        f = Last();
        // No longer "S0": the reply to the code request put its session into the screen, and the
        // bind must carry that one.
        EXPECT_EQ(kittest::ValueOf(f, "sessionId"), Hex(state->session));
        EXPECT_EQ(kittest::ValueOf(f, "validateCode"), state->code);
        EXPECT_EQ(kittest::ValueOf(f, "type"), "2");
        EXPECT_EQ(kittest::ValueOf(f, "sVerifyStr"), Signature(f, state->seed));
        EXPECT_FALSE(Shown(*s));
        // Removes the number just bound, so the debug pass starts from an unbound account again.
        state->mobile.clear();
    }
    // The e-mail family: production whatever the switch says, from the user record.
    KVCPToolConstants::getInstance().veskoDebug = true;
    // Differs from both "302" and "33", so a write by the e-mail request would show in the check
    // at the end.
    KVCPToolConstants::getInstance().payAccessId = "31";
    state->seed = sdk::SdkSettings::Get("popupProduction.seed");
    auto s = Open(531);
    Set(5799, "ann@mail.cn");
    ASSERT_TRUE(Tap("发送验证码"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(s->httpFlag, 104);
    kittest::Pairs f = Last();
    EXPECT_EQ(kittest::KeysOf(f), (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "sessionId", "uuid", "aid",
                                                             "gameId", "type", "email", "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(f, "accessId"), "302");
    // The session is the user's token, not the "S0" given to the screen, and the uuid below goes
    // out as it stands, without hex encoding.
    EXPECT_EQ(kittest::ValueOf(f, "sessionId"), Hex("T1"));
    EXPECT_EQ(kittest::ValueOf(f, "uuid"), "dev-uuid");
    EXPECT_EQ(kittest::ValueOf(f, "gameId"), "7");
    EXPECT_EQ(kittest::ValueOf(f, "sVerifyStr"), Signature(f, state->seed));
    EXPECT_EQ(KVCPToolConstants::getInstance().payAccessId, "31") << "the state is not touched";
    // A successful code request replaces the token in the user record, where the phone family
    // updates the screen's session instead.
    EXPECT_EQ(User().token, state->session);
    EXPECT_EQ(Toast(), "邮件已发送");
}

// Each case fills just enough to pass the earlier checks and fail the one it names, so the table
// also fixes their order. For example, a confirm with a number but no code must ask for the code,
// not the number.
TEST_F(AccountScreens, ChecksRefuseWithTheirMessagesAndSendNothing) {
    struct Case {
        unsigned flag;
        const char* m_flag;
        std::vector<std::pair<int, std::string>> fields;
        const char* button;
        // The operation's number is expected although nothing is sent, so it has to be set before
        // the checks run.
        int httpFlag;
        const char* message;
        // The password screen shows its messages at 150; the binding screens show theirs
        // elsewhere.
        bool top;  // at offset 150
    };
    const std::string old = state->password;
    // Some inputs sit at a limit. "abc def" has seven characters, so it passes the length check
    // and reaches the one for spaces. Addresses ending in one or five letters are refused, while
    // the two and four letters of "cn" and "Info" pass further down.
    const std::vector<Case> cases = {
        {532, "1", {}, "获取验证码", 100, "请输入手机号", false},
        {532, "1", {}, "确认绑定", 101, "请输入手机号", false},
        {532, "1", {{5099, "138"}}, "确认绑定", 101, "请输入验证码", false},
        {531, "1", {}, "发送验证码", 104, "邮箱地址为空", false},
        {531, "1", {}, "绑定", 105, "邮箱地址为空", false},
        {531, "1", {{5799, "a@b.cn"}}, "绑定", 105, "邮箱验证码为空", false},
        {531, "1", {{5799, "a@b.c"}, {5800, "1"}}, "绑定", 105, "邮箱格式不正确", false},
        {531, "1", {{5799, "a@b.abcde"}, {5800, "1"}}, "绑定", 105, "邮箱格式不正确", false},
        {533, "1", {{7110, "abcdef"}, {7111, "abcdef"}}, "提交", 102, "请输入旧密码", true},
        {533, "1", {{7112, old}, {7111, "abcdef"}}, "提交", 102, "请输入新密码", true},
        {533, "1", {{7112, old}, {7110, "abcdef"}}, "提交", 102, "请确认新密码", true},
        {533, "1", {{7112, old}, {7110, "abcde"}, {7111, "abcdefg"}}, "提交", 102, "密码不能少于6位数", true},
        {533, "1", {{7112, old}, {7110, "abc def"}, {7111, "abcdefg"}}, "提交", 102, "不能使用空格作为密码", true},
        {533, "1", {{7112, old}, {7110, "abcdefg"}, {7111, "abcde"}}, "提交", 102, "密码不能少于6位数", true},
        {533, "1", {{7112, "wrong12"}, {7110, "abcdefg"}, {7111, "abcdefg"}}, "提交", 102, "输入的旧密码不一致", true},
        {533, "1", {{7112, old}, {7110, old}, {7111, old}}, "提交", 102, "新密码不能跟旧密码一致", true},
        {533, "1", {{7112, old}, {7110, "abcdefg"}, {7111, "abcdefh"}}, "提交", 102, "输入的密码不一致", true},
        {533, "0", {{7110, "abcdefg"}, {7111, "abcdefh"}}, "提交", 102, "输入的密码不一致", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        User().m_flag = c.m_flag;
        auto s = Open(c.flag);
        for (const auto& [tag, text] : c.fields) Set(tag, text);
        ASSERT_TRUE(Tap(c.button));
        double top = 0;
        EXPECT_EQ(Toast(&top), c.message);
        if (c.top) {
            EXPECT_EQ(top, 150);
        } else {
            EXPECT_NE(top, 150);
        }
        EXPECT_EQ(s->httpFlag, c.httpFlag);
        // The peer's list is never emptied here, so this also proves that none of the earlier
        // cases sent anything.
        EXPECT_TRUE(http.received().empty());
        ToastsGone();
        // A refused check leaves the screen open, so the test closes it before the next case.
        s->goBack();
        ViewDriver::FinishAnimations();
    }
    // The address check is the binding's only: upper case, dot, plus and hyphen pass.
    for (const char* good : {"Ann.B+x@my-mail.Info", "a@b.cn"}) EXPECT_TRUE(Screen::validateEmail(good)) << good;
    // The last case left "0" in the shared record.
    User().m_flag = "1";
    auto s = Open(531);
    // The send button checks only for an empty address; the format is checked by the bind button,
    // so this text is posted unchanged.
    Set(5799, "not-an-address");
    ASSERT_TRUE(Tap("发送验证码"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(kittest::ValueOf(Last(), "email"), "not-an-address");
}

// The code request keeps the screen open and shows a toast, whereas the bind closes it and hands
// the outcome to the notification, without a toast.
TEST_F(AccountScreens, PhoneBindingRepliesPostTheirResultAndClose) {
    auto s = Open(532);
    // A letter is warned at the next change, and still sent.
    ASSERT_TRUE(ViewDriver::Type("#5099", "138a"));
    EXPECT_EQ(Toast(), "");
    ToastsGone();
    // Typing adds to the field, which now holds "138a5". The first call ended with the letter, so
    // no change followed it; this character is that change.
    ASSERT_TRUE(ViewDriver::Type("#5099", "5"));
    EXPECT_EQ(Toast(), "手机号中存在非法字符");
    ViewDriver::FinishAnimations();
    EXPECT_EQ(s->view->frame.y, 0) << "the return key ended the editing";
    ToastsGone();
    // A code reply without a session keeps the old one and still shows its message.
    http.SetReply("/passport/login/mobileAuth.do", {200, R"({"msgcode":1,"message":"已发送"})", "application/json"});
    ASSERT_TRUE(Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(kittest::ValueOf(Last(), "mobile"), "138a5");
    EXPECT_EQ(s->m_sessionId, "S0");
    EXPECT_EQ(Toast(), "已发送");
    ToastsGone();
    // The code request left the screen open; it is closed so the cases below start with a new one.
    s->goBack();
    ViewDriver::FinishAnimations();
    struct Case {
        const char* reply;
        const char* posted;
    };
    // The message is copied only when it is a string, so the number 7 is dropped. The result code
    // may be a number or a string: both 1 and "1" are posted as "1". A session that is not a
    // string is ignored.
    const Case cases[] = {
        {R"({"msgcode":1,"message":"绑定成功","sessionId":"S9"})", R"({"result":"1","message":"绑定成功"})"},
        {R"({"msgcode":0,"message":"验证码错误"})", R"({"result":"0","message":"验证码错误"})"},
        {R"({"msgcode":0,"message":7})", R"({"result":"0"})"},
        {R"({"msgcode":"1"})", R"({"result":"1"})"},
        {R"({"msgcode":1,"sessionId":42})", R"({"result":"1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        seen->all.clear();
        s = Open(532);
        Set(5099, "13812345678");
        Set(5100, "1");
        // A fixed reply stands in for the peer's own handler, so the code "1" typed above is not
        // verified.
        http.SetReply("/passport/login/mobileAuth.do", {200, c.reply, "application/json"});
        ASSERT_TRUE(Tap("确认绑定"));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Results(), std::vector<std::string>{c.posted});
        EXPECT_FALSE(Shown(*s));
        EXPECT_EQ(Toast(), "");
    }
    // This is the last case's screen, opened afresh with "S0"; its reply carried the number 42 as
    // session.
    EXPECT_EQ(s->m_sessionId, "S0") << "a success without a session keeps the old one";
}

// The recorded account equals the user's passport, which makes this a quick login. After the bind
// the same screen turns into a password change without the old-password row, and a successful
// change empties the record.
TEST_F(AccountScreens, AQuickLoginEmailBindingLeadsToAPasswordChangeThatEmptiesTheRecord) {
    WriteFast("ann");
    User().m_flag = "1";
    auto s = Open(531);
    // A refused binding (no session in the reply) changes nothing.
    Set(5799, "ann@mail.cn");
    Set(5800, "000000");
    ASSERT_TRUE(Tap("绑定"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "邮箱验证码错误");
    EXPECT_EQ(User().token, "T1");
    EXPECT_EQ(s->titleName->text, "绑定邮箱");
    ToastsGone();
    // A reported success with an empty session does not count as a binding: neither the token nor
    // the screen changes.
    http.SetReply("/passport/login/emailAuth.do", {200, R"({"msgcode":1,"message":"x","sessionId":""})", "application/json"});
    ASSERT_TRUE(Tap("绑定"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(User().token, "T1");
    EXPECT_EQ(s->titleName->text, "绑定邮箱");
    // Drops the fixed reply; the next line then installs the peer's real handlers again, so the
    // following bind is checked against the code.
    http.ClearFaults();
    peers::passport::ServeAccountOperations(http, state);
    ToastsGone();
    Set(5800, state->emailCode);
    ASSERT_TRUE(Tap("绑定"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(state->email, "ann@mail.cn");
    EXPECT_EQ(User().token, state->session);
    // The binding clears the flag, and that is why field 7112 is missing from the password form
    // below.
    EXPECT_EQ(User().m_flag, "0");
    EXPECT_EQ(s->titleName->text, "修改密码");
    EXPECT_EQ(s->view->viewWithTag(7112), nullptr);
    ASSERT_NE(s->view->viewWithTag(5799), nullptr) << "the e-mail screen stays underneath";
    ToastsGone();
    // 13107 is a success too; the quick-login record empties, the new password is kept.
    state->pwdMsgcode = 13107;
    // Set before the request, so that the token check further down can tell the new session from
    // the one the binding brought.
    state->session = "S2";
    Set(7110, "newpass1");
    Set(7111, "newpass1");
    ASSERT_TRUE(Tap("提交"));
    ASSERT_TRUE(WaitIdle());
    const kittest::Pairs f = Last();
    // No field asked for the old password, so it comes from the user record.
    EXPECT_EQ(kittest::ValueOf(f, "oldpwd"), Hex(Md5Upper("secret1")));
    EXPECT_EQ(kittest::ValueOf(f, "newpwd"), Hex(Md5Upper("newpass1")));
    EXPECT_EQ(kittest::ValueOf(f, "sVerifyStr"), Signature(f, state->seed));
    EXPECT_EQ(state->changedTo, Hex(Md5Upper("newpass1")));
    const auto record = KvComPlatform::getFastAccountDic("fastIn.plist");
    // The file remains and holds an empty dictionary, which differs from a missing or unreadable
    // record, where no value is returned.
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->empty());
    EXPECT_EQ(User().passwd, "newpass1");
    EXPECT_EQ(User().token, "S2");
    // The login data must take the new password as well, together with the user record.
    ASSERT_TRUE(sdk::DataCenter::getInstance().logininfo.has_value());
    EXPECT_EQ(sdk::DataCenter::getInstance().logininfo->username, "ann");
    EXPECT_EQ(sdk::DataCenter::getInstance().logininfo->password, "newpass1");
    double top = 0;
    EXPECT_EQ(Toast(&top), "密码修改成功");
    EXPECT_EQ(top, 150);
    EXPECT_FALSE(Shown(*s));
    // Neither the passwords, nor the digest, the seed, the code or the session may appear in the
    // log, which has been captured since before the setup.
    for (const std::string& secret : {std::string("secret1"), std::string("newpass1"), state->seed, Md5Upper("newpass1"),
                                      state->emailCode, std::string("S2")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// The record names another account, so a successful change must leave it alone. The peer refuses
// first, then accepts the same input.
TEST_F(AccountScreens, APasswordChangeOfAnotherAccountLeavesTheRecordAndARefusalKeepsTheScreen) {
    WriteFast("guest9");
    User().m_flag = "1";
    auto s = Open(533);
    Set(7112, "secret1");
    Set(7110, "newpass1");
    Set(7111, "newpass1");
    // Only the peer's password changes. The old password typed still matches the user record, so
    // the screen's own check passes and the refusal comes from the peer.
    state->password = "other12";
    ASSERT_TRUE(Tap("提交"));
    ASSERT_TRUE(WaitIdle());
    double top = 0;
    EXPECT_EQ(Toast(&top), "旧密码错误");
    EXPECT_EQ(top, 150);
    EXPECT_TRUE(Shown(*s));
    state->password = "secret1";
    ToastsGone();
    // The fields are not filled again: the refusal kept the screen together with its texts.
    ASSERT_TRUE(Tap("提交"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Shown(*s));
    const auto record = KvComPlatform::getFastAccountDic("fastIn.plist");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->at("account"), "guest9");
    // An unreadable record counts as absent, logged.
    {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // written and the file closed before it is read back.
        std::ofstream(sdk::FileUtil::getFilePath("fastIn.plist")) << "not a list";
    }
    EXPECT_FALSE(KvComPlatform::getFastAccountDic("fastIn.plist").has_value());
    EXPECT_TRUE(log.Contains("fastIn.plist"));
    // Without a readable record there is no account to compare, so this is not a quick login.
    EXPECT_FALSE(s->validateIsFastLogin());
    EXPECT_EQ(User().m_flag, "1");
}

// The two failures end differently. A broken connection posts result -100 and closes the screen
// without a toast; an unreadable reply shows a toast and leaves the screen open for another try.
TEST_F(AccountScreens, NetworkFailuresAndUnreadableRepliesAreReported) {
    struct Case {
        unsigned flag;
        const char* path;
        std::vector<std::pair<int, std::string>> fields;
        const char* button;
    };
    const std::vector<Case> cases = {
        {532, "/passport/login/mobileAuth.do", {{5099, "13812345678"}}, "获取验证码"},
        {532, "/passport/login/mobileAuth.do", {{5099, "13812345678"}, {5100, "1"}}, "确认绑定"},
        {531, "/passport/login/emailAuth.do", {{5799, "a@b.cn"}}, "发送验证码"},
        {531, "/passport/login/emailAuth.do", {{5799, "a@b.cn"}, {5800, "1"}}, "绑定"},
        {533, "/passport/login/updatePwd.do", {{7112, "secret1"}, {7110, "newpass1"}, {7111, "newpass1"}}, "提交"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        seen->all.clear();
        http.ResetConnection(c.path);
        auto s = Open(c.flag);
        for (const auto& [tag, text] : c.fields) Set(tag, text);
        ASSERT_TRUE(Tap(c.button));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Results(), std::vector<std::string>{R"({"result":"-100","message":"网络连接错误"})"});
        EXPECT_FALSE(Shown(*s));
        EXPECT_EQ(Toast(), "");
        // A reply that is no JSON object.
        http.ClearFaults();
        // Valid JSON, but an array, so it has none of the keys the screen looks up.
        http.SetReply(c.path, {200, "[1]", "application/json"});
        // Opened and filled again because the connection failure closed the first screen.
        s = Open(c.flag);
        for (const auto& [tag, text] : c.fields) Set(tag, text);
        ASSERT_TRUE(Tap(c.button));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Toast(), "操作失败");
        EXPECT_TRUE(Shown(*s));
        ToastsGone();
        s->goBack();
        ViewDriver::FinishAnimations();
        // Clears the fixed reply and reinstalls the peer's handlers, so the next case on the same
        // path starts from normal behaviour.
        http.ClearFaults();
        peers::passport::Serve(http, state);
        peers::passport::ServeAccountOperations(http, state);
    }
}

// The phone and password screens move up by 90 while a field is being edited; the e-mail screen
// stays in place.
TEST_F(AccountScreens, PhoneAndPasswordFieldsSlideTheScreenAndContactRowsDialTheHotline) {
    struct Case {
        unsigned flag;
        int tag;
        bool slides;
    };
    User().m_flag = "1";
    for (const Case& c : {Case{532, 5099, true}, Case{532, 5100, true}, Case{533, 7112, true}, Case{533, 7111, true},
                          Case{531, 5799, false}, Case{531, 5800, false}}) {
        SCOPED_TRACE(c.tag);
        auto s = Open(c.flag);
        auto* field = Field(c.tag);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(Tap(Tagged(c.tag)));
        EXPECT_EQ(s->view->frame.y, c.slides ? -90 : 0);
        // Tapping outside the field ends the editing, which must also bring the screen back to 0.
        ASSERT_TRUE(ViewDriver::Tap("touchCatcher"));
        EXPECT_FALSE(field->isFirstResponder());
        EXPECT_EQ(s->view->frame.y, 0);
        s->goBack();
        ViewDriver::FinishAnimations();
    }
    auto s = Open(535, "联系我们");
    EXPECT_EQ(s->titleName->text, "联系我们");
    const std::string hotline = sdk::SdkSettings::Get("popupServiceHotline");
    EXPECT_NE(ViewDriver::Find(sdk::SdkSettings::Get("popupComplaintLine")), nullptr);
    // Both rows dial the hotline, the complaint row included, although that one displays a
    // different text.
    for (const char* row : {"#8099", "#8100"}) {
        ASSERT_TRUE(ViewDriver::Tap(row));
        device::UIWebView* dialled = nullptr;
        // The call is started by a web view of zero width that loads a tel address, so it is found
        // among the window's children and not in the screen.
        for (const auto& v : device::UIApplication::keyWindow()->subviews())
            if (auto* web = dynamic_cast<device::UIWebView*>(v.get())) dialled = web;
        ASSERT_NE(dialled, nullptr);
        EXPECT_EQ(dialled->loadingURL(), "tel:" + hotline) << row;
        EXPECT_EQ(dialled->frame.width, 0);
        // Removed so that the search for the second row cannot find the first row's view.
        dialled->removeFromSuperview();
    }
}

// An account already bound gets a notification and no screen. Otherwise one screen is created,
// kept after its dismissal and presented again by the next call.
TEST_F(AccountScreens, BindPhoneWithViewOpensTheKeptScreenOrReportsTheBoundNumber) {
    struct Mask {
        const char* contact;
        const char* shown;
    };
    // The first three characters stay, three stars follow, then whatever comes after the eighth
    // character: "13812345678" keeps "678", while "1381234" has nothing left to add. Up to three
    // characters pass unchanged. The Chinese case shows that characters are counted, not bytes.
    for (const Mask& m : {Mask{"13812345678", "138***678"}, Mask{"1381234", "138***"}, Mask{"1234", "123***"},
                          Mask{"123", "123"}, Mask{"", ""}, Mask{"电话号码一二三四五六", "电话号***五六"}})
        EXPECT_EQ(KvComPlatform::MaskedContact(m.contact), m.shown) << m.contact;
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    k.isMobileAuthed = "1";
    k.contact = "13812345678";
    KvComPlatform::bindPhoneWithView(device::UIApplication::rootViewController(), "SX", "10001");
    // The message carries the masked number, not the full one.
    EXPECT_EQ(Results(), std::vector<std::string>{R"({"result":"100","message":"该账号已绑定了138***678的手机号"})"});
    EXPECT_EQ(KvComPlatform::KeptOperateScreen(), nullptr);
    seen->all.clear();
    // An unbound account: number and code typed, confirmed; the peer saw both signed requests.
    k.isMobileAuthed = "0";
    KvComPlatform::bindPhoneWithView(device::UIApplication::rootViewController(), "SX", "10001");
    ViewDriver::FinishAnimations();
    // A plain pointer: the facade owns the screen, so it stays valid after the dismissal until the
    // kept screen is forgotten in the fixture's destructor.
    Screen* screen = KvComPlatform::KeptOperateScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleName->text, "绑定手机");
    EXPECT_EQ(screen->m_sessionId, "SX");
    ASSERT_TRUE(ViewDriver::Type("#5099", "13812345678"));
    ASSERT_TRUE(Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    ToastsGone();
    ASSERT_TRUE(ViewDriver::Type("#5100", state->code));
    ASSERT_TRUE(Tap("确认绑定"));
    ASSERT_TRUE(WaitIdle());
    const auto got = http.received();
    // Exactly the code request and the bind; the call for the bound account sent nothing.
    ASSERT_EQ(got.size(), 2u);
    for (const auto& r : got) {
        const kittest::Pairs f = kittest::FieldsOf(r.body);
        EXPECT_EQ(kittest::ValueOf(f, "sVerifyStr"), Signature(f, state->seed));
    }
    // The first request uses the session passed to bindPhoneWithView.
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(got[0].body), "sessionId"), Hex("SX"));
    EXPECT_EQ(state->mobile, "13812345678");
    EXPECT_EQ(Results(), std::vector<std::string>{R"({"result":"1","message":"绑定成功"})"});
    // Dismissed but still kept, which is why the pointer can be used here and compared again
    // below.
    EXPECT_EQ(screen->presentingViewController(), nullptr);
    // A second call shows the same screen with its texts and the new session.
    KvComPlatform::bindPhoneWithView(device::UIApplication::rootViewController(), "SY", "10002");
    ViewDriver::FinishAnimations();
    EXPECT_EQ(KvComPlatform::KeptOperateScreen(), screen);
    EXPECT_EQ(screen->m_sessionId, "SY");
    EXPECT_EQ(screen->m_aid, "10002");
    EXPECT_EQ(ViewDriver::Text("#5099"), "13812345678");
    EXPECT_NE(screen->presentingViewController(), nullptr);
    for (const std::string& secret : {state->code, state->seed})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

}  // namespace

}  // namespace account_screens_test
