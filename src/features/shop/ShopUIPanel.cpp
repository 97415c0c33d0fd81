/*
 * Runs the recharge window: binds its pages and buttons, enters the requested page and keeps the
 * VIP strip in step with ShopPaymentData. Start does the lookups first, then the click handlers,
 * then the pages, and only then enters one. The window keeps no copy of the VIP level, the
 * recharge total or the claimed gifts; they are read from ShopPaymentData whenever needed. A gift
 * claim is sent by GetVIPPrize and takes effect in OnVipPrizeBagAward, when the server has
 * answered.
 */
#include "features/shop/ShopUIPanel.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/shop/VIP.h"
#include "features/shop/VIPUIPanel.h"
#include "features/shop/VipGift.h"
#include "features/shop/recharge/FuliPackage.h"
#include "features/shop/recharge/ShopProductPackage.h"
#include "features/stages/PanelChildren.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopUIPanel);

namespace {

constexpr int32_t kCloseSound = 200004;
constexpr int32_t kVipSound = 200064;
constexpr const char* kPanelName = "ShopUIPanel";
constexpr const char* kCloseButton = "RealPanel/Window/BtnClose";

struct TabPlace {
    const char* tab;
    const char* button;
    const char* redDot;
};
// The position in this table is the page index used by Tab and by the stored opening index, so the
// order must not change. The button path has no "RealPanel/" prefix, unlike the other two; it is
// handed to the page's Init as it stands.
constexpr TabPlace kTabs[ShopUIPanel::kTabCount] = {
    {"RealPanel/Common/0_ChongZhi", "TypeBtns/0_ChongZhi", "RealPanel/TypeBtns/0_ChongZhi/Prompt"},
    {"RealPanel/Common/1_DaoJu", "TypeBtns/1_DaoJu", "RealPanel/TypeBtns/1_DaoJu/Prompt"},
    {"RealPanel/Common/2_Fuli", "TypeBtns/2_Fuli", "RealPanel/TypeBtns/2_Fuli/Prompt"},
};

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(sound);
}

// The one test behind every refusal during a payment: switching pages, closing, opening the VIP
// window and claiming.
bool Paying() { return ShopPaymentData::Instance().get_PaymentPackage_IsInProgress(); }

// Returns false so that a lookup can log the path and fail in a single return statement.
bool Missing(const char* path) {
    Logger::LogError(std::string(kPanelName) + ": no part at \"" + path + "\"");
    return false;
}

}  // namespace

bool ShopUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    m_CloseButton = panel::Child(root, kCloseButton);
    if (!m_CloseButton) return Missing(kCloseButton);
    for (int i = 0; i < kTabCount; ++i) {
        m_Tabs[i] = panel::ChildComponent<BasePackage>(root, kTabs[i].tab);
        if (!m_Tabs[i]) return Missing(kTabs[i].tab);
    }
    // A second loop, so that all pages are bound before a missing red dot can end the lookup.
    for (int i = 0; i < kTabCount; ++i) {
        m_RedDots[i] = panel::Child(root, kTabs[i].redDot);
        if (!m_RedDots[i]) return Missing(kTabs[i].redDot);
    }
    // The VIP parts are optional: none is logged when absent, and the code that uses them tests
    // for null.
    m_VIPButton = panel::Child(root, "RealPanel/Common/VIP/VIP_Button");
    m_VIPLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/Common/VIP/VIP_Level");
    m_VIPExp = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/Common/VIP/VIP_Progress/LabelExp");
    m_VIPExpRatio = panel::ChildComponent<widgets::UIProgressBar>(root, "RealPanel/Common/VIP/VIP_Progress/Sprite/Progress");
    m_VIPNeedLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/Common/VIP/VIP_Progress/LabelDesc");
    m_VIPPrizeButton = panel::Child(root, "RealPanel/Common/VIP/VIP_Package/VIPGetBtn");
    mVIPPackageButton = panel::Child(root, "RealPanel/Common/VIP/VIP_Package/IconBG");
    return true;
}

void ShopUIPanel::Start() {
    // The result is not needed: what was not found stays null, and the wiring below skips it.
    InitUIElements();
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (m_CloseButton) widgets::UIEventListener::Get(m_CloseButton.get())->onClick = Handler(this, &ShopUIPanel::Close);
    for (engine::GameObject* opener : {m_VIPButton.get(), mVIPPackageButton.get()})
        if (opener) widgets::UIEventListener::Get(opener)->onClick = Handler(this, &ShopUIPanel::OpenVIPUI);
    if (m_VIPPrizeButton)
        widgets::UIEventListener::Get(m_VIPPrizeButton.get())->onClick = Handler(this, &ShopUIPanel::GetVIPPrize);
    for (int i = 0; i < kTabCount; ++i)
        if (m_Tabs[i]) m_Tabs[i]->Init(this, kTabs[i].button);

    ShopPaymentData& shop = ShopPaymentData::Instance();
    const int index = shop.get_OpenShopUIPanelTabIndex();
    // The stored index comes from outside the window, so it is checked before it is used on the
    // array.
    if (index >= 0 && index < kTabCount) EnterPackage(m_Tabs[index].get(), true);
    // The request is used up here, so the next opening starts on the recharge page unless another
    // index is set.
    shop.set_OpenShopUIPanelTabIndex(0);
    ShowVIPInfo();
}

void ShopUIPanel::ShowVIPInfo() {
    const int32_t level = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    if (m_VIPLabel) m_VIPLabel->set_text("VIP" + std::to_string(level));
    // Three kinds of answer: 0 when no threshold is known, -1 at the highest level, otherwise the
    // recharge total the next level needs. On 0 only the level text is updated, and the claim
    // button also stays as it was.
    const int32_t next = VIP::Instance().GetVipNextExp(level);
    if (next == 0) return;
    if (next == -1) {
        const VIPInfo* row = XmlFile::Instance().GetVIPInfo(level);
        if (!row) return;
        // There is no next threshold at the top, so the level's own is shown on both sides, for
        // instance "5000/5000".
        const std::string need = std::to_string(row->m_VipNeedGold);
        if (m_VIPExp) m_VIPExp->set_text(need + "/" + need);
        if (m_VIPExpRatio) m_VIPExpRatio->set_value(1.0f);
        if (m_VIPNeedLabel) m_VIPNeedLabel->gameObject()->SetActive(false);
    } else {
        const int32_t charged = ShopPaymentData::get_CHARGE_NUM();
        if (m_VIPExp) m_VIPExp->set_text(std::to_string(charged) + "/" + std::to_string(next));
        // Zero was ruled out above, so the division is defined. The casts keep the fraction: 300
        // of 1000 gives 0.3, where integer division would give 0.
        if (m_VIPExpRatio) m_VIPExpRatio->set_value(static_cast<float>(charged) / static_cast<float>(next));
        if (m_VIPNeedLabel) {
            // Widened to 64 bits before subtracting, so the difference cannot overflow. At level 2
            // with 300 of 1000 charged, 700 is missing and the text names VIP3.
            const int64_t missing = static_cast<int64_t>(next) - charged;
            m_VIPNeedLabel->set_text("充值" + std::to_string(missing) + "块钱您就成为VIP" + std::to_string(level + 1));
        }
    }
    const std::vector<int32_t> claimed = ParseClaimedLevels(ShopPaymentData::get_VIP_PACKAGE_ISGET());
    // The flag means "already claimed": it is true when the current level is in the parsed list.
    ShowClaimButton(m_VIPPrizeButton.get(), std::find(claimed.begin(), claimed.end(), level) != claimed.end());
}

// Start's own entry passes through this override too, so the refusal also covers the opening page.
void ShopUIPanel::EnterPackage(BasePackage* package, bool isDefault) {
    if (Paying()) return;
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
    Play(kCloseSound);
    if (Paying()) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// The payment test comes before the sound, so a refused press is silent here, while in Close it is
// heard.
void ShopUIPanel::OpenVIPUI(engine::GameObject*) {
    if (Paying()) return;
    Play(kVipSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("VIPUIPanel");
}

void ShopUIPanel::GetVIPPrize(engine::GameObject*) {
    if (Paying()) return;
    // The button is not touched here; it changes only after a successful reply, so a refused claim
    // can be tried again.
    SendVipGiftClaim(ShopPaymentData::get_CURRENT_VIP_LEVEL());
}

void ShopUIPanel::OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<GetVipAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    const int32_t level = resp->getVipNo();
    const std::vector<PropBagInfo::Item>* items = VipGiftItems(level);
    // Leaves before anything is recorded, so a level without a gift bag is not marked as claimed.
    if (!items) {
        Logger::LogWarning(std::string(kPanelName) + ": VIP gift reply for level " + std::to_string(level) +
                           " without a gift bag; nothing changed");
        return;
    }
    ShowVipGiftGain(*items, "确认");
    // The strip's button stands for the current level, which may have changed since the claim was
    // sent; a reply for another level must not alter it.
    if (level == ShopPaymentData::get_CURRENT_VIP_LEVEL()) ShowClaimButton(m_VIPPrizeButton.get(), true);
    RecordClaimedLevel(level);
    // The list is read again after RecordClaimedLevel, so the dot is given the count as it stands
    // after this claim.
    UpdateVipGiftDot(ParseClaimedLevels(ShopPaymentData::get_VIP_PACKAGE_ISGET()).size());
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* vip = ui ? ui->GetOpenUI("VIPUIPanel") : nullptr;
    // The VIP window comes last, when the claim is already recorded. `body` is moved away here and
    // must not be read afterwards.
    if (VIPUIPanel* panel = vip ? vip->gameObject()->GetComponent<VIPUIPanel>() : nullptr)
        panel->OnVipPrizeBagAward(id, sender, std::move(body));
}

}  // namespace game
