#include "features/shop/GoldBuyTip.h"

#include "features/shop/VIP.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoldBuyTip);

namespace {

GoldBuyTip* gInstance = nullptr;
constexpr int32_t kBuyStamina = 2;
constexpr int32_t kBuyEnergy = 4;

const char* LabelPath(int index) {
    switch (index) {
        case 1:
            return "Text1";
        case 2:
            return "Text2";
        default:
            return "Text3";
    }
}

}  // namespace

GoldBuyTip* GoldBuyTip::Instance() {
    return gInstance;
}

void GoldBuyTip::Awake() {
    gInstance = this;
    if (engine::Transform* ok = transform()->Find("OkBtn"))
        widgets::UIEventListener::Get(ok->gameObject())->onClick += {this, &GoldBuyTip::OnOk};
    if (engine::Transform* cancel = transform()->Find("CancelBtn"))
        widgets::UIEventListener::Get(cancel->gameObject())->onClick += {this, &GoldBuyTip::OnCancel};
}

void GoldBuyTip::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void GoldBuyTip::Init(int32_t buyType, const std::string& text1, const std::string& text2,
                      const std::string& text3, PromptHandler okHandler, PromptHandler cancleHandler) {
    buyType_ = buyType;
    SetText(1, text1);
    SetText(2, text2);
    SetText(3, text3);
    okHandler_ = std::move(okHandler);
    cancleHandler_ = std::move(cancleHandler);
}

void GoldBuyTip::SetText(int index, const std::string& text) {
    if (engine::Transform* t = transform()->Find(LabelPath(index)))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(text);
}

std::string GoldBuyTip::Text(int index) const {
    if (engine::Transform* t = transform()->Find(LabelPath(index)))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) return label->text();
    return "";
}

void GoldBuyTip::RefreshBuyTimes() {
    const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
    if (!info || (buyType_ != kBuyStamina && buyType_ != kBuyEnergy)) return;
    const bool energy = buyType_ == kBuyEnergy;
    const int32_t made = energy ? info->getBuyEnergyTime() : info->getBuySpTime();
    const int32_t allowance = VIP::get_Instance().GetFuncNum(energy ? VIP::VipFuncType::VipFuncType_EngerBuy
                                                                    : VIP::VipFuncType::VipFuncType_SPBuy);
    const GoldBuyInfo* row = XmlFile::Instance().GetGoldBuyInfo(static_cast<uint8_t>(buyType_));
    if (!row) return;
    const auto next = static_cast<uint8_t>(made + 1);
    for (const auto& entry : row->propertyList) {
        if (entry.no != next) continue;
        const XmlFile& texts = XmlFile::Instance();
        SetText(1, texts.GetText("buy_SpAndEnergy", {std::to_string(entry.gold)}));
        SetText(2, texts.GetText(energy ? "buy_energy_tip2" : "buy_thew_tip2", {std::to_string(entry.gain)}));
        SetText(3, texts.GetText("buy_times_tip", {std::to_string(next), std::to_string(allowance)}));
        return;
    }
}

void GoldBuyTip::ShowGoldBuySuccessTips() {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("GoldBuyTip_Success"));
}

void GoldBuyTip::OnOk(engine::GameObject*) {
    PromptHandler handler = okHandler_;
    if (handler) handler(std::any(buyType_));
}

void GoldBuyTip::OnCancel(engine::GameObject*) {
    PromptHandler handler = cancleHandler_;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("GoldBuyTip");
    if (handler) handler(std::any(buyType_));
}

}  // namespace game
