#include "features/shop/WeChatShareUIPanel.h"

#include "core/Logger.h"
#include "model/RedDotData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SaleShareRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WeChatShareUIPanel);

namespace {

WeChatShareUIPanel* gInstance = nullptr;
using Listener = widgets::UIEventListener;
using M = ServerMessage;

const char* RowOf(uint8_t awardType) {
    return awardType == WeChatShareUIPanel::kFirstShare ? "RealPanel/First" : "RealPanel/Daily";
}

void SetShareDot(bool on) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::WECHAT_SHARE_REWARD),
                                                               on ? 1 : 0);
}

}  // namespace

WeChatShareUIPanel* WeChatShareUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WeChatShareUIPanel::Awake() {
    gInstance = this;
    for (uint8_t type : {kFirstShare, kDailyShare}) {
        engine::Transform* button = transform()->Find(std::string(RowOf(type)) + "/GetButton");
        if (!button) continue;
        Listener::Get(button->gameObject())->onClick +=
            Listener::VoidDelegate::Handler(this, type == kFirstShare ? &WeChatShareUIPanel::GetFirstPrize
                                                                      : &WeChatShareUIPanel::GetDailyPrize);
    }
    if (engine::Transform* close = transform()->Find("RealPanel/BtnClose"))
        Listener::Get(close->gameObject())->onClick += Listener::VoidDelegate::Handler(this, [](engine::GameObject*) {
            if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("WeChatShareUIPanel");
        });
}

void WeChatShareUIPanel::Start() {
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_STATE_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatShareState));
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatShareStateResult));
    Client::NetMessageRegist(M::SERVER_WECHAT_SHARE_AWARD_RESP,
                             EventDispatcher::EventHandler(this, &WeChatShareUIPanel::OnRespWeChatPrizeResult));
    registered_ = true;
    Client::SendMessageOnlyHead(M::SERVER_WECHAT_SHARE_STATE_REQ);
}

void WeChatShareUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
    if (!registered_) return;
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_RESP);
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_STATE_RESP);
    Client::NetMessageRemove(M::SERVER_WECHAT_SHARE_AWARD_RESP);
}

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
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    ShowStates(resp->getFirstFlag(), resp->getDailyFlag());
}

void WeChatShareUIPanel::OnRespWeChatShareStateResult(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<ShareWeiXinResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    ShowStates(resp->getFirstFlag(), resp->getDailyFlag());
}

void WeChatShareUIPanel::OnRespWeChatPrizeResult(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<WeiXinGetAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    const uint8_t type = resp->getAwardType();
    if (type != kFirstShare && type != kDailyShare) {
        Logger::LogWarning("WeChatShareUIPanel: award reply of type " + std::to_string(type) + " ignored");
        return;
    }
    ShowReward(type, 2);
    XmlFile& xml = XmlFile::Instance();
    const BaseInfo* base = xml.GetBaseInfo(type == kFirstShare ? "Condition275" : "Condition276");
    const std::vector<PropBagInfo::Item>* items = base ? xml.GetPropBagItemList(base->Amount) : nullptr;
    if (!items) {
        Logger::LogError("WeChatShareUIPanel: the share reward's bag is not in Base and PropBag");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
    if (PackageGainPanel* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
        gain->Init(type, *items, "分享奖励", "确定", true, PackageGainPanel::OnConfirmBtnClick());
}

int WeChatShareUIPanel::ClaimableCount() const {
    return (states_[0] == 1 ? 1 : 0) + (states_[1] == 1 ? 1 : 0);
}

void WeChatShareUIPanel::ShowStates(uint8_t first, uint8_t daily) {
    ShowReward(kFirstShare, first);
    ShowReward(kDailyShare, daily);
}

void WeChatShareUIPanel::ShowReward(uint8_t awardType, uint8_t state) {
    if (state > 2) {
        Logger::LogWarning("WeChatShareUIPanel: share reward state " + std::to_string(state) + " ignored");
        return;
    }
    const bool wasClaimable = ClaimableCount() > 0;
    states_[awardType == kFirstShare ? 0 : 1] = state;
    const std::string row = RowOf(awardType);
    engine::Transform* button = transform()->Find(row + "/GetButton");
    engine::Transform* taken = transform()->Find(row + "/Taken");
    if (button) {
        button->gameObject()->SetActive(state != 2);
        if (auto* b = button->gameObject()->GetComponent<widgets::UIButton>()) b->set_isEnabled(state == 1);
        if (engine::Transform* l = button->Find("Label"))
            if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>())
                label->set_text(XmlFile::Instance().GetFixedText(state == 1 ? "SettingsPanel_36" : "SettingsPanel_40"));
    }
    if (taken) taken->gameObject()->SetActive(state == 2);
    if (ClaimableCount() > 0 || wasClaimable) SetShareDot(ClaimableCount() > 0);
}

}  // namespace game
