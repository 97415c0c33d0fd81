#include "city/MainUIPanel.h"

#include <charconv>
#include <string>

#include "core/GoldPurchase.h"
#include "features/shop/GoldBuySender.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "tables/ItemRows.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainUIPanel);

namespace {

constexpr int32_t kBuyStamina = 2;

const GoldPurchaseKind& StaminaPurchase() {
    static const GoldPurchaseKind kind{
        kBuyStamina,
        VIP::VipFuncType::VipFuncType_SPBuy,
        [] {
            const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
            return info ? int32_t(info->getBuySpTime()) : 0;
        },
        [] {
            const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
            return detail ? detail->getSp() : 0;
        },
        "buy_thew_tip2",
        "buy_thew_tip1",
        true,
        &MainUIPanel::DoBuyThew,
        &MainUIPanel::OkHandler,
        &MainUIPanel::DoCancel};
    return kind;
}

MainUIPanel* gInstance = nullptr;

void Open(std::string_view name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(name, true);
}

}  // namespace

MainUIPanel* MainUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void MainUIPanel::SetVipInfo() {
    shownVipLevel_ = ShopPaymentData::get_CURRENT_VIP_LEVEL();
}

void MainUIPanel::Awake() {
    gInstance = this;
    if (engine::Transform* t = transform()->Find("TopLeft/Head/FightValue/Num")) m_traFightValue = t;
}

void MainUIPanel::ShowFightValue() {
    if (!m_traFightValue) return;
    const std::string text = std::to_string(HeroData::Instance().GetAllFightHeroFightValue());
    for (int i = 0; i < m_traFightValue->childCount(); ++i) {
        engine::Transform* cell = m_traFightValue->Find(std::to_string(i + 1));
        if (!cell) continue;
        const bool shown = static_cast<size_t>(i) < text.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (auto* sprite = cell->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(std::string(1, text[static_cast<size_t>(i)]));
    }
    m_traFightValue->gameObject()->set_name(text);
}

int32_t MainUIPanel::GetLastFightValue() const {
    if (!m_traFightValue) return 0;
    int32_t value = 0;
    const std::string& name = m_traFightValue->gameObject()->name();
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : 0;
}

void MainUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void MainUIPanel::OnHerosHandler(engine::GameObject*) {
    Open("NewHerosUIPanel");
}

void MainUIPanel::OnForgingHandler(engine::GameObject*) {
    Open("NewEquipBuildUIPanel");
}

void MainUIPanel::OnMagicHandler(engine::GameObject*) {
    Open("MagicPanel");
}

void MainUIPanel::AddSpHandler(int32_t quickOpen) {
    OfferGoldPurchase(StaminaPurchase(), quickOpen);
}

void MainUIPanel::DoBuyThew(std::any) {
    ConfirmGoldPurchase(StaminaPurchase());
}

void MainUIPanel::OkHandler(std::any param) {
    const int32_t* buyType = std::any_cast<int32_t>(&param);
    if (!buyType) return;
    GoldBuyInfo::set_CanBuy(false);
    GoldBuySender::GoldBuy(static_cast<uint8_t>(*buyType), 0);
}

void MainUIPanel::DoCancel(std::any) {}

void MainUIPanel::OnAddSilverHandler(engine::GameObject*) {
    Open("AddSilverUIPanel");
}

void MainUIPanel::OnAddSpHandler(engine::GameObject*) {
    AddSpHandler(0);
}

}  // namespace game
