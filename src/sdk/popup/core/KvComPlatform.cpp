#include "sdk/popup/core/KvComPlatform.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/MyNavigationController.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/SdkService.h"
#include "sdk/popup/pay/PopPayWayViewController.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/popup/usercenter/PopBindMobileViewController.h"
#include "sdk/popup/usercenter/PopUserCenterViewController.h"
#include "sdk/popup/usercenter/UserOperateViewController.h"
#include "sdk/stats/CMVeskoUtil.h"

namespace sdk {

void KvComPlatform::bindMobile(device::UIViewController* view) {
    DataCenter& dc = DataCenter::getInstance();
    dc.setViewcontroller(view);
    PopBoxUtil::startLoading(dc.hostView());
    getBindInfoWithCompletion([](const BindInfo& info) {
        DataCenter& center = DataCenter::getInstance();
        PopBoxUtil::stopLoading(center.hostView());
        auto mobile = info.find("mobile");
        if (mobile != info.end() && !mobile->second.empty()) {
            device::NotificationCenter::defaultCenter().post("MobileIsBind", "");
            return;
        }
        PopBindMobileViewController::OpenInGame();
    });
}

void KvComPlatform::getBindInfoWithCompletion(std::function<void(const BindInfo&)> completion) {
    auto done = std::make_shared<std::function<void(const BindInfo&)>>(std::move(completion));
    SdkService::loginService([done](bool ok) {
        if (!ok) {
            if (*done) (*done)({});
            return;
        }
        const PassportProfile profile = PassportProfile::FromDataCenter();
        auto request = MakePassportRequest(profile.host, "/passport/login/getValidateInfo.do",
                                           EnvelopeA(profile, {}, SignDigits::Upper));
        if (!request) {
            if (*done) (*done)({});
            return;
        }
        request->setCompletionBlock([done](device::FormRequest& r) {
            const PassportReply reply = ReadPassportReply(r);
            BindInfo info;
            if (reply.ok()) {
                DataCenter& dc = DataCenter::getInstance();
                dc.sessionId = reply.sessionId;
                PassportReply inner;
                auto it = reply.body.find("info");
                if (it != reply.body.end() && it->is_object()) inner.body = *it;
                if (!inner.IsNull("isMobileAuthed")) {
                    if (inner.body.contains("mobile") && !inner.IsNull("mobile") && inner.Integer("isMobileAuthed") == 1)
                        info["mobile"] = inner.Text("mobile");
                    else
                        dc.mobile.clear();
                }
                if (!inner.IsNull("isEmailAuthed")) {
                    if (inner.Integer("isEmailAuthed") == 1)
                        info["email"] = inner.Text("email");
                    else
                        dc.email.clear();
                }
            } else {
                engine::Debug::LogWarning("pop-up SDK: the binding information was refused (status " +
                                          std::to_string(reply.status) + ", msgcode " + std::to_string(reply.msgcode) +
                                          ")");
            }
            if (*done) (*done)(info);
        });
        request->setFailedBlock([done](device::FormRequest& r) {
            engine::Debug::LogWarning("pop-up SDK: the binding information got no reply (" + r.error() + ")");
            if (*done) (*done)({});
        });
        request->startAsynchronous();
    });
}

bool KvComPlatform::popgamePayCenter(const std::string& productName, const std::string& order, const std::string& money,
                                     const std::string& backUrl, const std::string& fontUrl, const std::string& ext,
                                     device::UIViewController* view) {
    if (order.empty()) {
        auto alert = std::make_shared<device::UIAlertView>("温馨提示", "订单号不能为空", nullptr, "确定");
        alert->show();
        return false;
    }
    DataCenter& dc = DataCenter::getInstance();
    dc.productName = productName;
    dc.orderid = order;
    dc.money = money;
    dc.backurl = backUrl;
    dc.fonturl = fontUrl;
    dc.ext = ext;
    dc.setViewcontroller(view);
    if (view == nullptr || view->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the payment centre does not open");
        return false;
    }
    auto list = PopPayWayViewController::Create();
    if (!list) return false;
    auto container = std::make_shared<MyNavigationController>(list);
    container->setNavigationBarHidden(true, false);
    container->view->frame = view->view->bounds();
    view->addChildViewController(container);
    view->view->addSubview(container->view);
    engine::Debug::Log("pop-up SDK: the payment centre opens");
    return true;
}

}  // namespace sdk

namespace sdk {

namespace {

std::shared_ptr<UserOperateViewController>& Kept() {
    static std::shared_ptr<UserOperateViewController> kept;
    return kept;
}

std::weak_ptr<device::UIViewController>& KeptInfoView() {
    static std::weak_ptr<device::UIViewController> view;
    return view;
}

device::UIViewController*& KeptInfoViewRaw() {
    static device::UIViewController* view = nullptr;
    return view;
}

bool& KeptInfoViewShared() {
    static bool shared = false;
    return shared;
}

// The UTF-8 text split into its characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::string KvComPlatform::MaskedContact(const std::string& contact) {
    const std::vector<std::string> chars = Characters(contact);
    if (chars.size() <= 3) return contact;
    std::string out;
    for (size_t i = 0; i < 3; ++i) out += chars[i];
    out += "***";
    for (size_t i = std::min<size_t>(chars.size(), 8); i < chars.size(); ++i) out += chars[i];
    return out;
}

void KvComPlatform::bindPhoneWithView(device::UIViewController* presenter, const std::string& session,
                                      const std::string& aid) {
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    if (k.isMobileAuthed && *k.isMobileAuthed == "1") {
        nlohmann::ordered_json object{{"result", "100"},
                                      {"message", "该账号已绑定了" + MaskedContact(k.contact.value_or("")) + "的手机号"}};
        device::NotificationCenter::defaultCenter().post(UserOperateViewController::kCallback, object.dump());
        return;
    }
    if (!Kept()) {
        Kept() = UserOperateViewController::initWithNibName(UserOperateViewController::NibNameForDevice(),
                                                            VeskoUtil::getBundleFromCustomBundle());
        if (!Kept()) return;
    }
    UserOperateViewController& screen = *Kept();
    screen.operate_flag = UserOperateViewController::kMobile;
    screen.myTitle = "绑定手机";
    screen.m_sessionId = session;
    screen.m_aid = aid;
    if (presenter == nullptr) {
        engine::Debug::LogError("pop-up SDK: no view controller to present the phone binding from; it does not open");
        return;
    }
    if (screen.presentingViewController() != nullptr) {
        engine::Debug::LogWarning("pop-up SDK: the phone binding is already shown");
        return;
    }
    presenter->presentViewController(Kept(), true);
    engine::Debug::Log("pop-up SDK: the account screen opens on the phone binding");
}

std::optional<std::map<std::string, std::string>> KvComPlatform::getFastAccountDic(const std::string& fileName) {
    if (!PlainName(fileName)) {
        engine::Debug::LogWarning("pop-up SDK: refused to read a file outside the documents folder");
        return std::nullopt;
    }
    const std::filesystem::path path = FileUtil::getFilePath(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    pugi::xml_document doc;
    pugi::xml_node dict;
    if (doc.load_file(path.c_str())) {
        dict = doc.child("plist").first_child();
        while (dict && dict.type() != pugi::node_element) dict = dict.next_sibling();
    }
    if (!dict || std::string(dict.name()) != "dict") {
        engine::Debug::LogWarning("pop-up SDK: \"" + fileName + "\" is no property-list dictionary; read as absent");
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        const std::string kind = value.name();
        if (kind == "string" || kind == "integer" || kind == "real") out[key.text().get()] = value.text().get();
    }
    return out;
}

void KvComPlatform::saveUserinfo(const std::string& aid, const std::string& fast, const std::string& passport,
                                 const std::string& password, const std::string& gameid, const std::string& isModfiyPwd) {
    DataCenter::getInstance().logininfo = UserLoginInfo{passport, password, fast};
    auto& user = KVCPToolConstants::getInstance().userInfo;
    if (!user) user.emplace();
    user->aid = aid;
    user->passport = passport;
    user->passwd = password;
    user->appid = gameid;
    if (isModfiyPwd == "1") user->setM_flag("1");
}

void KvComPlatform::gameUserInfoCenter(device::UIViewController* view, const std::string&, const std::string&,
                                       const std::string&, const std::string&, int type, bool isDebug) {
    KVCPToolConstants::getInstance().veskoDebug = isDebug;
    DataCenter::getInstance().setIsDebug(isDebug);
    KeptInfoViewRaw() = view;
    KeptInfoView() = view != nullptr ? view->weak_from_this() : std::weak_ptr<device::UIViewController>();
    KeptInfoViewShared() = !KeptInfoView().expired();
    if (type == 1000)
        engine::Debug::LogWarning("pop-up SDK: the user-information login is not part of this SDK; nothing opens");
}

device::UIViewController* KvComPlatform::KeptUserInfoView() {
    if (KeptInfoViewShared() && KeptInfoView().expired()) return nullptr;
    return KeptInfoViewRaw();
}

UserOperateViewController* KvComPlatform::KeptOperateScreen() {
    return Kept().get();
}

void KvComPlatform::ForgetKeptOperateScreen() {
    Kept().reset();
}

}  // namespace sdk

namespace sdk {

bool KvComPlatform::showUserCenter(device::UIViewController* view) {
    if (!DataCenter::getInstance().logininfo) {
        engine::Debug::LogWarning("pop-up SDK: no login record; the user centre does not open");
        return false;
    }
    return PopUserCenterViewController::OpenOver(view) != nullptr;
}

}  // namespace sdk
