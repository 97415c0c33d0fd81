#include "sdk/popup/usercenter/PopUserCenterViewController.h"

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/AccountUpgradeScreens.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/core/SdkService.h"
#include "sdk/popup/service/PopCustomerServiceViewController.h"
#include "sdk/popup/service/PopMyquestionViewController.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/popup/usercenter/PopBindEmailViewController.h"
#include "sdk/popup/usercenter/PopBindMobileViewController.h"
#include "sdk/popup/usercenter/PopPhoneChangeViewControllers.h"
#include "sdk/stats/MobileVeskoKit.h"

namespace sdk {

namespace {

using Screen = PopUserCenterViewController;
using Cell = PopSettingTableViewCell;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("mainview", &Screen::mainview, true)
         .outlet("mainTable", &Screen::mainTable, true)
         .action("dismiss", &Screen::dismiss)
         .action("setenable", &Screen::setenable),
     device::NibClass<Cell>(Cell::kNib, "UIView")
         .outlet("myimage", &Cell::myimage, true)
         .outlet("name", &Cell::name, true)
         .outlet("detail", &Cell::detail, true),
     true);

constexpr const char* kNetworkError = "网络异常，请稍后再试";

struct Row {
    const char* icon;
    const char* title;
};
constexpr Row kPassportRows[] = {{"第二批图标_19.png", "手机"},
                                 {"第二批图标_30.png", "邮箱"},
                                 {"第二批图标_25.png", "修改密码"},
                                 {"第二批图标_27.png", "在线提问"},
                                 {"第二批图标_22.png", "联系客服"}};
constexpr Row kQuickRows[] = {{"veskobilling_uc_account.png", "升级为维柯通行证"},
                              {"第二批图标_27.png", "在线提问"},
                              {"第二批图标_22.png", "联系客服"}};

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

device::NotificationCenter& Centre() {
    return device::NotificationCenter::defaultCenter();
}

// A binding of the details' "info": the text of `key`, or "" (logged) when it is of another kind.
std::string Binding(const nlohmann::json& info, const char* key) {
    auto it = info.find(key);
    if (it == info.end() || it->is_null()) return {};
    if (!it->is_string()) {
        engine::Debug::LogWarning(std::string("pop-up SDK: the binding details' \"") + key +
                                  "\" is no text; it shows as unbound");
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

std::shared_ptr<Cell> PopSettingTableViewCell::Load() {
    return PopupScreens::LoadFirst<Cell>(kNib, "pop-up SDK: the user centre's row layout holds no setting cell first");
}

PopUserCenterViewController::~PopUserCenterViewController() {
    Centre().removeObserver(this);
    if (auto notice = notice_.lock()) notice->delegate = nullptr;
    if (mainTable) {
        mainTable->dataSource = nullptr;
        mainTable->delegate = nullptr;
    }
}

std::shared_ptr<Screen> PopUserCenterViewController::Create() {
    return PopupScreens::Load<Screen>(kNib);
}

std::shared_ptr<device::UINavigationController> PopUserCenterViewController::OpenOver(device::UIViewController* host) {
    if (host == nullptr || host->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the user centre does not open");
        return nullptr;
    }
    auto centre = Create();
    if (!centre) return nullptr;
    auto nav = std::make_shared<device::UINavigationController>(centre);
    nav->setNavigationBarHidden(true, false);
    nav->view->frame = host->view->bounds();
    centre->view->frame = nav->view->bounds();
    host->addChildViewController(nav);
    host->view->addSubview(nav->view);
    engine::Debug::Log("pop-up SDK: the user centre opens");
    return nav;
}

bool PopUserCenterViewController::QuickAccount() {
    const auto& login = DataCenter::getInstance().logininfo;
    return login && login->isfast == "1";
}

void PopUserCenterViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
    mainTable->separatorInset = {0, 0, 0, 0};
    mainTable->setTableHeaderView(std::make_shared<device::UIView>());
    mainTable->setTableFooterView(std::make_shared<device::UIView>());
    Centre().addObserver(this, "BindSuccess", [this](const device::Notification&) { refreshInfo(); });
    mainTable->dataSource = this;
    mainTable->delegate = this;
    mainTable->reloadData();
    doLoginRequest();
}

void PopUserCenterViewController::SetTableTouches(bool on) {
    mainTable->userInteractionEnabled = on;
}

void PopUserCenterViewController::Send(std::shared_ptr<device::FormRequest> request) {
    if (!request) {
        // No host: as a request that got no reply.
        PopBoxUtil::showToast(kNetworkError);
        state = false;
        PopBoxUtil::stopLoading(mainTable.get());
        return;
    }
    request->setTimeOutSeconds(10);
    // The request keeps the screen alive until one of its handlers ran.
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    request->setCompletionBlock([self](device::FormRequest& r) { self->requestFinished(r); });
    request->setFailedBlock([self](device::FormRequest& r) { self->requestFailed(r); });
    request->startAsynchronous();
}

void PopUserCenterViewController::doLoginRequest() {
    PopBoxUtil::startLoading(mainTable.get());
    DataCenter& dc = DataCenter::getInstance();
    dc.sourceUUID = MobileVeskoKit::getDeviceId();
    const PassportProfile profile = PassportProfile::FromDataCenter();
    const UserLoginInfo login = dc.logininfo.value_or(UserLoginInfo{});
    Send(MakePassportRequest(profile.host, "/passport/generalLogin.do",
                             LoginFields(profile, login.username, login.password, dc.sourceUUID, dc.gameId)));
}

void PopUserCenterViewController::doGetBindingInfo() {
    SetTableTouches(false);
    request_flag = 2;
    DataCenter& dc = DataCenter::getInstance();
    dc.mobile.clear();
    dc.email.clear();
    const PassportProfile profile = PassportProfile::FromDataCenter();
    Send(MakePassportRequest(profile.host, "/passport/login/getValidateInfo.do",
                             EnvelopeA(profile, {}, SignDigits::Upper)));
}

void PopUserCenterViewController::refreshInfo() {
    PopBoxUtil::startLoading(mainTable.get());
    mainTable->reloadData();
    relogged_ = false;
    doGetBindingInfo();
}

void PopUserCenterViewController::requestFinished(device::FormRequest& request) {
    if (request_flag == 2)
        DetailsReply(request);
    else
        LoginReply(request);
}

void PopUserCenterViewController::LoginReply(device::FormRequest& request) {
    const PassportReply reply = ReadPassportReply(request);
    if (reply.ok() && !reply.sessionId.empty()) {
        DataCenter& dc = DataCenter::getInstance();
        dc.aid = reply.Text("aid");
        dc.sessionId = reply.sessionId;
        doGetBindingInfo();
        return;
    }
    if (reply.ok())
        PopBoxUtil::showToast("用户名或密码错误");
    else if (reply.status == 200)
        PopBoxUtil::showToast(reply.Text("message"));
    else
        PopBoxUtil::showToast(kNetworkError);
    engine::Debug::LogWarning("pop-up SDK: the user centre's login was refused (status " + std::to_string(reply.status) +
                              ", msgcode " + std::to_string(reply.msgcode) + ")");
    PopBoxUtil::stopLoading(mainTable.get());
    SetTableTouches(false);
}

void PopUserCenterViewController::DetailsReply(device::FormRequest& request) {
    PopBoxUtil::stopLoading(mainTable.get());
    const PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200) {
        PopBoxUtil::showToast(kNetworkError);
        SetTableTouches(false);
        return;
    }
    if (reply.sessionDropped()) {
        if (relogged_) {
            engine::Debug::LogWarning("pop-up SDK: the session was dropped again after a re-login; no binding details");
            return;
        }
        relogged_ = true;
        auto self = std::static_pointer_cast<Screen>(shared_from_this());
        SdkService::loginService([self](bool ok) {
            if (ok) self->doGetBindingInfo();
        });
        return;
    }
    if (reply.msgcode != 1) {
        engine::Debug::LogWarning("pop-up SDK: the binding details were refused (msgcode " +
                                  std::to_string(reply.msgcode) + ")");
        SetTableTouches(false);
        return;
    }
    relogged_ = false;
    SetTableTouches(true);
    state = true;
    DataCenter& dc = DataCenter::getInstance();
    dc.sessionId = reply.sessionId;  // none when the reply has none
    auto info = reply.body.find("info");
    if (info == reply.body.end() || !info->is_object()) {
        engine::Debug::LogWarning("pop-up SDK: the binding details hold no \"info\"; both show as unbound");
    } else {
        PassportReply inner;
        inner.body = *info;
        if (inner.body.contains("isMobileAuthed") && !inner.IsNull("isMobileAuthed"))
            dc.mobile = inner.Integer("isMobileAuthed") == 1 ? Binding(*info, "mobile") : std::string();
        if (inner.body.contains("isEmailAuthed") && !inner.IsNull("isEmailAuthed"))
            dc.email = inner.Integer("isEmailAuthed") == 1 ? Binding(*info, "email") : std::string();
    }
    mainTable->reloadData();
}

void PopUserCenterViewController::requestFailed(device::FormRequest& request) {
    engine::Debug::LogWarning("pop-up SDK: the user centre's request got no reply (" + request.error() + ")");
    PopBoxUtil::showToast(kNetworkError);
    state = false;
    PopBoxUtil::stopLoading(mainTable.get());
}

int PopUserCenterViewController::numberOfRowsInSection(device::UITableView&, int) {
    return QuickAccount() ? 3 : 5;
}

std::shared_ptr<device::UITableViewCell> PopUserCenterViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                           device::NSIndexPath path) {
    auto cell = Cell::Load();
    if (!cell) return std::make_shared<device::UITableViewCell>();
    const bool quick = QuickAccount();
    const int count = quick ? 3 : 5;
    if (path.row < 0 || path.row >= count) return cell;
    const Row& row = quick ? kQuickRows[path.row] : kPassportRows[path.row];
    cell->myimage->image = VeskoUtil::imagesNamedFromCustomBundle(row.icon);
    cell->name->text = row.title;
    cell->detail->text.clear();
    if (!quick && path.row < 2) {
        const DataCenter& dc = DataCenter::getInstance();
        const std::string& bound = path.row == 0 ? dc.mobile : dc.email;
        cell->detail->text = bound.empty()          ? kUnbound
                             : path.row == 0 ? PopupScreens::MaskedMobile(bound)
                                             : PopupScreens::MaskedEmail(bound);
    }
    return cell;
}

double PopUserCenterViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return Pad() ? 70 : 35;
}

void PopUserCenterViewController::willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) {
    cell.separatorInset = {0, 0, 0, 0};
}

void PopUserCenterViewController::OpenPassword() {
    PopupScreens::Push(*this, PopModifyPasswordViewController::Create());
}

void PopUserCenterViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    const DataCenter& dc = DataCenter::getInstance();
    if (QuickAccount()) {
        switch (path.row) {
            case 0:
                if (auto upgrade = UpdateToVeskoPassportViewController::Create()) {
                    upgrade->way = "usercenter";
                    PopupScreens::Push(*this, upgrade);
                }
                break;
            case 1: PopupScreens::Push(*this, PopMyquestionViewController::Create()); break;
            case 2: PopupScreens::Push(*this, PopCustomerServiceViewController::Create()); break;
            default: break;
        }
        return;
    }
    switch (path.row) {
        case 0:
            if (!state) return;
            if (!dc.mobile.empty())
                PopupScreens::Push(*this, PopMyBindPhoneViewController::Create());
            else
                PopupScreens::Push(*this, PopBindMobileViewController::Create());
            break;
        case 1:
            if (!state) return;
            if (!dc.email.empty()) {
                auto alert = std::make_shared<device::UIAlertView>("提示", "该账号已绑定邮箱", nullptr, "确定");
                alert->show();
            } else {
                PopupScreens::Push(*this, PopBindEmailViewController::Create());
            }
            break;
        case 2:
            if (!dc.mobile.empty() || !dc.email.empty()) {
                OpenPassword();
            } else {
                auto alert = std::make_shared<device::UIAlertView>("提示", kPasswordNotice, this, "确定");
                notice_ = alert;
                alert->show();
            }
            break;
        case 3: PopupScreens::Push(*this, PopMyquestionViewController::Create()); break;
        case 4: PopupScreens::Push(*this, PopCustomerServiceViewController::Create()); break;
        default: break;
    }
}

void PopUserCenterViewController::alertViewClickedButtonAtIndex(device::UIAlertView&, int buttonIndex) {
    if (buttonIndex == 0) OpenPassword();
}

void PopUserCenterViewController::dismiss(device::UIView&) {
    Centre().post("shrinktimestart", "");
    Centre().post("close", "");
    if (auto& floating = DataCenter::getInstance().foatview) floating->hidden = false;
    PopupScreens::CloseStack(*this);
    engine::Debug::Log("pop-up SDK: the user centre closes");
}

}  // namespace sdk
