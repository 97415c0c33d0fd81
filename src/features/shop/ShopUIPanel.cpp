#include "features/shop/ShopUIPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/recharge/FuliPackage.h"
#include "features/shop/recharge/ShopProductPackage.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopUIPanel);
ENGINE_REGISTER_COMPONENT(VIPUIPanel);

namespace {

constexpr int32_t kBuySound = 200068;
constexpr int32_t kCloseSound = 200004;
constexpr const char* kPanelName = "ShopUIPanel";
constexpr const char* kCloseButton = "RealPanel/Window/BtnClose";

struct TabPlace {
    const char* tab;
    const char* button;
};
constexpr TabPlace kTabs[ShopUIPanel::kTabCount] = {
    {"RealPanel/Common/0_ChongZhi", "TypeBtns/0_ChongZhi"},
    {"RealPanel/Common/1_DaoJu", "TypeBtns/1_DaoJu"},
    {"RealPanel/Common/2_Fuli", "TypeBtns/2_Fuli"},
};

}  // namespace

void SendVipGiftClaim(int32_t vipNo) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    auto req = std::make_shared<GetVipAwardReq>();
    req->setVipNo(vipNo);
    if (!Client::SendMessage(ServerMessage::SERVER_VIP_PRIZE_BAG_REQ, req, Client::ServerName::GameServer))
        Logger::LogError("VIP gift: request " + std::to_string(ServerMessage::SERVER_VIP_PRIZE_BAG_REQ) + " not sent");
}

void ApplyVipGiftReply(const std::shared_ptr<MessageBody>& body, bool showPackage) {
    auto resp = RecordCast<GetVipAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) {
        if (showPackage) Client::ResultError(resp->getResult());
        return;
    }
    const int32_t level = resp->getVipNo();
    // The level joins the taken list once.
    std::string taken = ShopPaymentData::get_VIP_PACKAGE_ISGET();
    bool listed = false;
    for (std::string_view part : SplitText(taken, ','))
        if (ParseInt32(part) == level) listed = true;
    if (!listed) {
        taken += (taken.empty() ? "" : ",") + std::to_string(level);
        ShopPaymentData::set_VIP_PACKAGE_ISGET(taken);
    }
    const size_t parts = SplitText(taken, ',').size();
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::SHOP_VIP_PACKAGE),
        parts != static_cast<size_t>(ShopPaymentData::get_CURRENT_VIP_LEVEL()) + 1 ? 1 : 0);
    if (!showPackage) return;
    XmlFile& xml = XmlFile::Instance();
    const VIPInfo* row = xml.GetVIPInfo(level);
    const std::vector<PropBagInfo::Item>* items = row ? xml.GetPropBagItemList(row->m_VipPrizeNo) : nullptr;
    if (!items) {
        Logger::LogError("VIP gift: level " + std::to_string(level) + " has no VIP row or PropBag package");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
    if (PackageGainPanel* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
        gain->Init(level, *items, "VIP" + std::to_string(level) + "礼包", xml.GetFixedText("Common_Ok"), true,
                   PackageGainPanel::OnConfirmBtnClick());
}

void ShopUIPanel::Start() {
    engine::Transform* root = transform();
    if (engine::Transform* close = root->Find(kCloseButton))
        widgets::UIEventListener::Get(close->gameObject())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &ShopUIPanel::Close);
    for (int i = 0; i < kTabCount; ++i) {
        engine::Transform* t = root->Find(kTabs[i].tab);
        BasePackage* tab = t ? t->gameObject()->GetComponent<BasePackage>() : nullptr;
        if (!tab) {
            Logger::LogError(std::string(kPanelName) + ": no tab at \"" + kTabs[i].tab + "\"");
            continue;
        }
        m_Tabs[i] = tab;
        tab->Init(this, kTabs[i].button);
    }
    ShopPaymentData& shop = ShopPaymentData::Instance();
    int index = shop.get_OpenShopUIPanelTabIndex();
    if (index < 0 || index >= kTabCount) index = 0;
    shop.set_OpenShopUIPanelTabIndex(0);
    EnterPackage(m_Tabs[index].get(), true);
}

void ShopUIPanel::EnterPackage(BasePackage* package, bool isDefault) {
    if (ShopPaymentData::Instance().get_PaymentPackage_IsInProgress()) return;
    PackagesUIPanel::EnterPackage(package, isDefault);
}

void ShopUIPanel::OnDestroyEvent() {
    ShopProductPackage::RemoveMessages();
    FuliPackage::RemoveMessages();
    PackagesUIPanel::OnDestroyEvent();
}

BasePackage* ShopUIPanel::Tab(int index) const {
    return index >= 0 && index < kTabCount ? m_Tabs[index].get() : nullptr;
}

void ShopUIPanel::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void ShopUIPanel::GetVipGift(engine::GameObject*) {
    SendVipGiftClaim(ShopPaymentData::get_CURRENT_VIP_LEVEL());
}

void ShopUIPanel::OnVipPrizeBagAward(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    ApplyVipGiftReply(body, true);
    // The open VIP window is refreshed, not shown the package a second time.
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* vip = ui ? ui->GetOpenUI("VIPUIPanel") : nullptr;
    if (VIPUIPanel* panel = vip ? vip->gameObject()->GetComponent<VIPUIPanel>() : nullptr) ++panel->refreshed;
}

void VIPUIPanel::Awake() {
    shownLevel = ShopPaymentData::get_CURRENT_VIP_LEVEL();
}

void VIPUIPanel::GetVipGift(engine::GameObject*) {
    SendVipGiftClaim(shownLevel);
}

void VIPUIPanel::OnVipPrizeBagAward(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    ++refreshed;
    ApplyVipGiftReply(body, true);
}

}  // namespace game
