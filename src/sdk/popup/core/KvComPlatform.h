#pragma once
// The pop-up SDK's facade. As the game reaches it, the phone binding: bindMobile logs in again,
// asks the passport service for the account's binding information and, with no bound number,
// opens the phone binding screen in game mode over the host view controller; with one it posts
// "MobileIsBind". For an opener of the account operation screens: bindPhoneWithView (a bound
// account gets "PAYMENT_BINDPHONE_CALLBACK" with result "100" and a masked number; otherwise
// the one kept account screen opens on the phone binding), the quick-login record
// "fastIn.plist" of the documents folder, and the saved login after a password change (held
// for the run only). Main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "bridge/native/VeskoKit.h"

namespace sdk {

class UserOperateViewController;

class KvComPlatform : public game::native::KvComPlatform {
public:
    using BindInfo = std::map<std::string, std::string>;  // "mobile", "email" when bound
    void bindMobile(device::UIViewController* view) override;
    static void getBindInfoWithCompletion(std::function<void(const BindInfo&)> completion);
    // The payment centre: an empty order number shows the alert "订单号不能为空" and nothing
    // else; otherwise the order goes into DataCenter and the pay-way list opens over the host
    // inside a MyNavigationController. False when nothing opened.
    static bool popgamePayCenter(const std::string& productName, const std::string& order, const std::string& money,
                                 const std::string& backUrl, const std::string& fontUrl, const std::string& ext,
                                 device::UIViewController* view);
    // Kept; no payment step reads it.
    static void setAlipayScheme(const std::string& scheme) { AlipayScheme() = scheme; }
    static std::string& AlipayScheme() {
        static std::string scheme;
        return scheme;
    }

    static void bindPhoneWithView(device::UIViewController* presenter, const std::string& session, const std::string& aid);
    // The contact as the bound-phone message shows it: the characters from the fourth on, at
    // most five, become "***"; three characters or fewer stay whole.
    static std::string MaskedContact(const std::string& contact);
    // The top-level dictionary of a documents property list (texts and numbers as text); none
    // when the file is missing, or unreadable (logged).
    static std::optional<std::map<std::string, std::string>> getFastAccountDic(const std::string& fileName);
    // Keeps the account with its password as the saved login and in the user record.
    static void saveUserinfo(const std::string& aid, const std::string& fast, const std::string& passport,
                             const std::string& password, const std::string& gameid, const std::string& isModfiyPwd);
    // The user-information entry as far as this SDK has it: the debug mode and the kept view
    // controller. Its login and details requests are not part of this SDK (logged for type 1000).
    static void gameUserInfoCenter(device::UIViewController* view, const std::string& account, const std::string& password,
                                   const std::string& uuid, const std::string& gameId, int type, bool isDebug);
    static device::UIViewController* KeptUserInfoView();
    // The kept account screen (null before the first bindPhoneWithView); Forget drops it (tests).
    static UserOperateViewController* KeptOperateScreen();
    static void ForgetKeptOperateScreen();

    // The user centre over the host (the floating menu's entry too): nothing (logged) without a
    // login record or a host. False when nothing opened.
    static bool showUserCenter(device::UIViewController* view);
};

}  // namespace sdk
