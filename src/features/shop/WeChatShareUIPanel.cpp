/*
 * Runs the share window with its two rewards, the first share and the daily one. Start registers
 * three reply handlers and asks the server for the states; each successful reply ends in
 * ShowAwardButton, which sets the button and stamp, stores the state and recounts the red dot.
 * Share hands text and picture to the platform bridge, while a claim goes to the server and is
 * shown by ShowPrize once confirmed. Both rewards share the same code, with the award type
 * choosing the entry of rewards_ and states_.
 */
#include "features/shop/WeChatShareUIPanel.h"

#include <algorithm>

#include "bridge/VeskoPluginsUtils.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/stages/PanelChildren.h"
#include "model/CommonData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RoleRecords.h"
#include "net/records/SaleShareRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WeChatShareUIPanel);

namespace {

// The window that woke last; the pointer is not owning and is read through get_Instance.
WeChatShareUIPanel* gInstance = nullptr;
using Listener = widgets::UIEventListener;
using M = ServerMessage;
constexpr const char* kPanelName = "WeChatShareUIPanel";
constexpr int32_t kPrizeCellDepth = 6;

// Accepts null and objects without a label, so callers can pass on the result of a failed lookup.
void SetLabel(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

void SetCaption(engine::GameObject* button, const std::string& text) {
    engine::Transform* l = button ? button->transform()->Find("Label") : nullptr;
    SetLabel(l ? l->gameObject() : nullptr, text);
}

// Two lookups lead to the bag: the Base row's Amount holds the name of a PropBag row, and that row
// holds the items. A missing row, an empty name and an empty bag all give null.
const std::vector<PropBagInfo::Item>* BagOf(const char* baseNo) {
    XmlFile& xml = XmlFile::Instance();
    const BaseInfo* base = xml.GetBaseInfo(baseNo);
    if (!base || base->Amount.empty()) return nullptr;
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(base->Amount);
    return items && !items->empty() ? items : nullptr;
}

}  // namespace

WeChatShareUIPanel* WeChatShareUIPanel::get_Instance() {
    // The destroyed check covers an object that is already marked as destroyed while the pointer
    // is still set.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WeChatShareUIPanel::Awake() {
    gInstance = this;
}

void WeChatShareUIPanel::FindParts() {
    engine::Transform* root = transform();
    m_ShareButton = panel::Child(root, "RealPanel/Info/ShareButton");
    m_CloseButton = panel::Child(root, "RealPanel/Info/CloseButton");
    const char* rows[2] = {"RealPanel/Info/Prize/FirstSharePrizeItem/", "RealPanel/Info/Prize/DailySharePrizeItem/"};
    const char* buttons[2] = {"GetFirstButton", "GetDailyButton"};
    // Index 0 is the first share and index 1 the daily one, the same order that RewardOf and
    // states_ use. The row prefix ends in a slash, so the first button's path becomes
    // "RealPanel/Info/Prize/FirstSharePrizeItem/GetFirstButton".
    for (int i = 0; i < 2; ++i) {
        const std::string row = rows[i];
        rewards_[i].button = panel::Child(root, row + buttons[i]);
        rewards_[i].grid = panel::Child(root, row + "Grid");
        rewards_[i].flag = panel::Child(root, row + "Flag");
        rewards_[i].tip = panel::Child(root, row + "Tips/Label");
    }
}

void WeChatShareUIPanel::Start() {
    mGetRewardCount = 0;
    FindParts();
    XmlFile& xml = XmlFile::Instance();
    using Handler = Listener::VoidDelegate::Handler;
    // Both buttons begin with the caption of the claimable state; ShowAwardButton replaces it when
    // a reply says otherwise.
    for (Reward& r : rewards_) SetCaption(r.button.get(), xml.GetFixedText("SettingsPanel_36"));
    if (m_ShareButton) Listener::Get(m_ShareButton.get())->onClick = Handler(this, &WeChatShareUIPanel::Share);
    if (m_CloseButton) Listener::Get(m_CloseButton.get())->onClick = Handler(this, &WeChatShareUIPanel::Close);
    if (Reward& r = rewards_[0]; r.button)
        Listener::Get(r.button.get())->onClick = Handler(this, &WeChatShareUIPanel::GetFirstPrize);
    if (Reward& r = rewards_[1]; r.button)
        Listener::Get(r.button.get())->onClick = Handler(this, &WeChatShareUIPanel::GetDailyPrize);
    SetLabel(rewards_[0].tip.get(), xml.GetFixedText("SettingsPanel_34"));
    SetLabel(rewards_[1].tip.get(), xml.GetFixedText("SettingsPanel_35"));

    // The handlers are registered before the request at the end goes out, so that its reply finds
    // them in place.
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_STATE_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatShareState));
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatShareStateResult));
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_AWARD_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatPrizeResult));
    // OnDestroy removes the handlers only when this is set.
    registered_ = true;
    Client::SendMessageOnlyHead(M::SERVER_WECHAT_SHARE_STATE_REQ);
}

void WeChatShareUIPanel::OnDestroy() {
    // If a newer window has already taken the pointer in its Awake, the older one must not clear
    // it.
    if (gInstance == this) gInstance = nullptr;
    // A window destroyed before its Start has registered nothing. Removal goes by message id
    // alone, so without this check it could take away handlers that belong to another window.
    if (!registered_) return;
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_RESP);
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_STATE_RESP);
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_AWARD_RESP);
}

void WeChatShareUIPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// Nothing changes on screen here; the button turns to claimed only when OnRespWeChatPrizeResult
// gets a successful reply.
void WeChatShareUIPanel::GetFirstPrize(engine::GameObject*) {
    auto req = std::make_shared<WeiXinGetAwardReq>();
    req->setAwardType(kFirstShare);
    Client::SendMessage(M::SERVER_WECHAT_SHARE_AWARD_REQ, req, Client::ServerName::GameServer);
}

void WeChatShareUIPanel::GetDailyPrize(engine::GameObject*) {
    auto req = std::make_shared<WeiXinGetAwardReq>();
    req->setAwardType(kDailyShare);
    Client::SendMessage(M::SERVER_WECHAT_SHARE_AWARD_REQ, req, Client::ServerName::GameServer);
}

void WeChatShareUIPanel::OnRespWeChatShareState(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<QueryWeiXinResp>(body);
    if (!resp) return;
    // Result 1 is success. On another result the error is reported and both rewards stay as they
    // were drawn.
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    ShowFirstSharePrize(resp->getFirstFlag());
    ShowDailySharePrize(resp->getDailyFlag());
}

// The reply to a share carries the flags of both rewards, so the window is redrawn without asking
// for the states again.
void WeChatShareUIPanel::OnRespWeChatShareStateResult(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<ShareWeiXinResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    ShowFirstSharePrize(resp->getFirstFlag());
    ShowDailySharePrize(resp->getDailyFlag());
}

void WeChatShareUIPanel::OnRespWeChatPrizeResult(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<WeiXinGetAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // The award type comes from the reply and not from the button last clicked, so two claims in
    // quick succession each mark their own reward.
    ShowPrize(resp->getAwardType());
}

void WeChatShareUIPanel::ShowFirstSharePrize(uint8_t state) { ShowSharePrize(kFirstShare, state); }
void WeChatShareUIPanel::ShowDailySharePrize(uint8_t state) { ShowSharePrize(kDailyShare, state); }

// Draws the bag's cells first and the button last. Without a bag it returns before the button, so
// the stored state and the red dot also stay unchanged.
void WeChatShareUIPanel::ShowSharePrize(uint8_t type, uint8_t state) {
    Reward& reward = RewardOf(type);
    const std::vector<PropBagInfo::Item>* items = BagOf(reward.base);
    if (!items) {
        Logger::LogError(std::string(kPanelName) + ": the share reward's bag (Base \"" + reward.base +
                         "\") is missing or empty");
        return;
    }
    if (reward.grid) {
        // Every state reply draws the cells again, so the old ones are cleared first to keep them
        // from piling up.
        CommonUtilsDisplay::ClearAllChildBut(reward.grid->transform(), "OOXX", [](engine::GameObject* go) { engine::Destroy(go); });
        for (const PropBagInfo::Item& item : *items)
            CommonItemShow::Create(reward.grid->transform(), kPrizeCellDepth, item.GetPropNo(), item.maxNum,
                                   item.GetPropNo(), true, -1, false, false, nullptr);
        if (auto* grid = reward.grid->GetComponent<widgets::UIGrid>()) grid->Reposition();
    }
    ShowAwardButton(type, state);
}

void WeChatShareUIPanel::ShowAwardButton(uint8_t type, uint8_t state) {
    // States above 2 are turned away before anything is touched. Without this the default branch
    // below would draw them as not earned and they would be stored in states_.
    if (state > WeChatShareState_AlreadyGet) {
        Logger::LogWarning(std::string(kPanelName) + ": share reward " + std::to_string(type) + " in state " +
                           std::to_string(state) + " ignored");
        return;
    }
    Reward& reward = RewardOf(type);
    engine::GameObject* button = reward.button.get();
    // Button, component and stamp may each be missing; the state is still stored and counted, so
    // the red dot does not depend on the widgets.
    auto* b = button ? button->GetComponent<widgets::UIButton>() : nullptr;
    XmlFile& xml = XmlFile::Instance();
    switch (state) {
        case WeChatShareState_CanGet:
            if (button) button->SetActive(true);
            if (b) b->set_isEnabled(true);
            SetCaption(button, xml.GetFixedText("SettingsPanel_36"));
            if (reward.flag) reward.flag->SetActive(false);
            break;
        // The button is hidden here, so its caption and enabled flag need no change; the other two
        // branches set both again when they show it.
        case WeChatShareState_AlreadyGet:
            if (button) button->SetActive(false);
            if (reward.flag) reward.flag->SetActive(true);
            break;
        // Only state 0 gets here, since larger values were rejected above.
        default:
            if (button) button->SetActive(true);
            if (b) b->set_isEnabled(false);
            SetCaption(button, xml.GetFixedText("SettingsPanel_40"));
            if (reward.flag) reward.flag->SetActive(false);
            break;
    }
    // The dot follows the rewards claimable now, recounted from the states shown, so a
    // repeated or mixed reply cannot leave it on or off wrongly.
    states_[type == kFirstShare ? 0 : 1] = state;
    // The starting value 0xFF counts as not claimable. States {1, 0xFF} give 1 and turn the dot
    // on; after the first reward is claimed and the daily one reads 0, {2, 0} gives 0 and turns it
    // off.
    mGetRewardCount = static_cast<int>(std::count(states_.begin(), states_.end(), WeChatShareState_CanGet));
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::WECHAT_SHARE_REWARD),
                                                               mGetRewardCount > 0 ? 1 : 0);
}

void WeChatShareUIPanel::ShowPrize(uint8_t type) {
    // RewardOf maps every type other than the first share to the daily reward, so an unknown type
    // such as 3 would mark the daily one as claimed if it got past this check.
    if (type != kFirstShare && type != kDailyShare) {
        Logger::LogWarning(std::string(kPanelName) + ": award reply of type " + std::to_string(type) + " ignored");
        return;
    }
    // The claim is marked before the bag is looked up, so the button changes even when there is no
    // bag or gain panel to show.
    ShowAwardButton(type, WeChatShareState_AlreadyGet);
    const std::vector<PropBagInfo::Item>* items = BagOf(RewardOf(type).base);
    if (!items) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
    if (PackageGainPanel* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
        gain->Init(type, *items, "分享奖励", "确定", true, PackageGainPanel::OnConfirmBtnClick());
}

// Each of the three parts starts empty and is filled only when its lookup succeeds. The labels are
// sent in either case, so a missing role leaves "角色名：" with nothing after it.
std::string WeChatShareUIPanel::ShareText() {
    XmlFile& xml = XmlFile::Instance();
    std::string server;
    // The stored value is an id, which the server table turns into the name that players see.
    if (engine::PlayerPrefs::HasKey("LastSetverID"))
        if (const auto* servers = xml.get_ServerIpMap())
            if (const ServerIp* row = servers->Find(engine::PlayerPrefs::GetString("LastSetverID"))) server = row->name;
    std::string role;
    if (const auto& info = RoleData::Instance().get_RoleInfoResp()) role = info->getRoleName();
    std::string address;
    if (const auto* infos = xml.get_ResourceInfoMap())
        if (const ResourceInfo* link = infos->Find("Weixin_Link_Url")) address = link->infoValue;
    return "所在服务器：" + server + " 角色名：" + role + "  下载地址：" + address;
}

void WeChatShareUIPanel::Share(engine::GameObject*) {
    // The row serves only as a condition for sharing; the text that is sent comes from ShareText.
    if (!XmlFile::Instance().GetWeChatShareInfo(1)) {
        Logger::LogError(std::string(kPanelName) + ": no share text of type 1 (ShareInfo); nothing shared");
        return;
    }
    // Checked before the bridge is called, so a player without the app gets a dialog and no share
    // is started.
    if (!CommonData::Instance().get_IsInstallWechat()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog("请您先安装微信客户端");
        return;
    }
    const int32_t hero = HeroData::Instance().GetMainHeroNo();
    // A hero number of 0 means no main hero and is sent as an empty string rather than as "0".
    VeskoPluginsUtils::get_getInstance().U3DWeChatShareWithImage(hero != 0 ? std::to_string(hero) : std::string(),
                                                                 ShareText());
}

}  // namespace game
