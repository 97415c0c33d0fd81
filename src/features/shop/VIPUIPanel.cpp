/*
 * Shows one VIP level at a time: its privilege text, its gift bag and the state of its claim
 * button. Start finds the widgets, wires the clicks, picks the opening level and loads the claimed
 * levels before it draws the first page. The arrows change m_iCurVipLevel and draw again through
 * ShowVIPInfo, which ends in ShowGetAwardButton. A claim only sends a request; the button,
 * m_GetAwardList, the stored text and the red dot change when OnVipPrizeBagAward gets a successful
 * reply.
 */
#include "features/shop/VIPUIPanel.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "features/shop/VipGift.h"
#include "features/stages/PanelChildren.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPUIPanel);

namespace {

constexpr const char* kPanelName = "VIPUIPanel";
constexpr int32_t kCloseSound = 200068;
constexpr int32_t kGiftCellDepth = 15;

// Grid cells are placed by the grid component, so this has to run after its children or their
// sizes change. A null object or one without a UIGrid is left alone.
void Relayout(engine::GameObject* grid) {
    if (auto* g = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr) g->Reposition();
}

}  // namespace

void VIPUIPanel::FindParts() {
    engine::Transform* root = transform();
    m_VIPInfoView = panel::ChildComponent<widgets::UIScrollView>(root, "RealPanel/Info/VIPInfo");
    m_VIPInfoGrid = panel::Child(root, "RealPanel/Info/VIPInfo/Grid");
    m_VIPInfoItem = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/Info/VIPInfo/Grid/Info");
    m_VIPNumberLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/Info/Tips/VIPNumber");
    m_VIPPrizeGrid = panel::Child(root, "RealPanel/Info/VIPPrize/Scroll View/Grid");
    m_CloseButton = panel::Child(root, "RealPanel/Info/CloseButton");
    m_GetButton = panel::Child(root, "RealPanel/Info/GetButton");
    m_LeftButton = panel::Child(root, "RealPanel/Info/LeftButton");
    m_RightButton = panel::Child(root, "RealPanel/Info/RightButton");
}

// m_GetAwardList has to be filled before ShowVIPInfo runs, because the claim button of the first
// page is chosen from it.
void VIPUIPanel::Start() {
    m_iMaxVipLevel = XmlFile::Instance().GetMaxVipLevel();
    FindParts();
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (m_CloseButton) widgets::UIEventListener::Get(m_CloseButton.get())->onClick = Handler(this, &VIPUIPanel::Close);
    if (m_GetButton) widgets::UIEventListener::Get(m_GetButton.get())->onClick = Handler(this, &VIPUIPanel::GetPrize);
    // Both arrows share one handler, which tells them apart by the name of the clicked object.
    for (engine::GameObject* arrow : {m_LeftButton.get(), m_RightButton.get()})
        if (arrow) widgets::UIEventListener::Get(arrow)->onClick = Handler(this, &VIPUIPanel::MoveInfo);

    // The page the privilege tip asked for is used once.
    if (const uint8_t next = ShopPaymentData::get_NEXT_VIP_LEVEL(); next != 0) {
        m_iCurVipLevel = next;
        // Zero means that no page was asked for, so clearing the value lets the next opening start
        // at the player's own level.
        ShopPaymentData::set_NEXT_VIP_LEVEL(0);
    } else {
        m_iCurVipLevel = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    }
    m_GetAwardList = ParseClaimedLevels(ShopPaymentData::get_VIP_PACKAGE_ISGET());
    ShowVIPInfo(m_iCurVipLevel);
}

void VIPUIPanel::ShowVIPInfo(int32_t vipLevel) {
    if (m_VIPNumberLabel) m_VIPNumberLabel->set_text("VIP" + std::to_string(vipLevel));
    XmlFile& xml = XmlFile::Instance();
    const VIPPower* power = xml.GetVIPPower(vipLevel);
    if (!power) return;
    if (m_VIPInfoItem) {
        m_VIPInfoItem->set_text(power->m_VipInfo);
        // The text is the scroll view's drag handle: its box covers what is printed.
        if (auto* box = m_VIPInfoItem->gameObject()->GetComponent<widgets::BoxCollider>()) {
            const engine::Vector2 printed = m_VIPInfoItem->printedSize();
            const engine::Vector2 pivot = m_VIPInfoItem->pivotOffset();
            // The box must follow each new text, since a longer or shorter one changes the printed
            // size.
            box->size = engine::Vector3(printed.x, printed.y, 1.0f);
            // The collider's centre is relative to the label's pivot. With a printed size of 400 x
            // 100 and a pivot of (0, 1), the centre is ((0.5 - 0) * 400, (0.5 - 1) * 100) = (200,
            // -50), the middle of the text.
            box->center = engine::Vector3((0.5f - pivot.x) * printed.x, (0.5f - pivot.y) * printed.y, 0.0f);
        }
    }
    Relayout(m_VIPInfoGrid.get());
    // The scroll position of the previous level would not fit a text of another length, so each
    // page starts over.
    if (m_VIPInfoView) m_VIPInfoView->ResetPosition();

    const std::vector<PropBagInfo::Item>* items = VipGiftItems(vipLevel);
    if (!items) return;
    if (m_VIPPrizeGrid) {
        // The cells of the previous page go first, or the new items would be added behind them.
        CommonUtilsDisplay::ClearAllChildBut(m_VIPPrizeGrid->transform(), "OOXX",
                                      [](engine::GameObject* go) { engine::Destroy(go); });
        for (const PropBagInfo::Item& item : *items)
            CommonItemShow::Create(m_VIPPrizeGrid->transform(), kGiftCellDepth, item.GetPropNo(), item.maxNum,
                                   item.GetPropNo(), true, -1, false, false, nullptr);
        Relayout(m_VIPPrizeGrid.get());
    }
    ShowGetAwardButton(vipLevel);
}

void VIPUIPanel::ShowGetAwardButton(int32_t vipLevel) {
    if (!m_GetButton) return;
    // A level equal to the player's own is claimable: at level 3 the pages 0 to 3 show the button
    // and page 4 hides it.
    if (vipLevel < 0 || vipLevel > ShopPaymentData::get_CURRENT_VIP_LEVEL()) {
        m_GetButton->SetActive(false);
        return;
    }
    ShowClaimButton(m_GetButton.get(),
                    std::find(m_GetAwardList.begin(), m_GetAwardList.end(), vipLevel) != m_GetAwardList.end());
}

void VIPUIPanel::MoveInfo(engine::GameObject* go) {
    if (!go) return;
    int32_t level = m_iCurVipLevel;
    if (go->name() == "LeftButton") --level;
    else if (go->name() == "RightButton") ++level;
    else return;
    // With a highest level of 10, left from 0 gives -1 and lands on 10, and right from 10 gives 11
    // and lands on 0.
    if (level < 0) level = m_iMaxVipLevel;
    if (level > m_iMaxVipLevel) level = 0;
    m_iCurVipLevel = level;
    ShowVIPInfo(m_iCurVipLevel);
}

void VIPUIPanel::GetPrize(engine::GameObject*) {
    SendVipGiftClaim(m_iCurVipLevel);
}

void VIPUIPanel::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void VIPUIPanel::OnVipPrizeBagAward(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<GetVipAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    const int32_t level = resp->getVipNo();
    const std::vector<PropBagInfo::Item>* items = VipGiftItems(level);
    if (!items) return;
    ShowVipGiftGain(*items, "确定");
    // The level is added once even when a reply repeats, because the dot below is computed from
    // the size of this list.
    if (std::find(m_GetAwardList.begin(), m_GetAwardList.end(), level) == m_GetAwardList.end())
        m_GetAwardList.push_back(level);
    RecordClaimedLevel(level);
    UpdateVipGiftDot(m_GetAwardList.size());
    // Redrawn only while that level's page is shown.
    if (level == m_iCurVipLevel) ShowGetAwardButton(level);
}

}  // namespace game
