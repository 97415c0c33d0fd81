/*
 * Looks up the panel's widgets by path, binds the close and bind buttons and fills the reward
 * grid, all in one pass from Start. The reward comes straight from XmlFile, so the grid waits for
 * no server reply. The bind button only hands the role's identity to the bridge, and closing goes
 * through UIMgr by the panel's name.
 */
#include "features/shop/BindPhoneUIPanel.h"

#include <string>

#include "bridge/VeskoPluginsUtils.h"
#include "core/Logger.h"
#include "features/stages/PanelChildren.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BindPhoneUIPanel);

namespace {

constexpr const char* kPanelName = "BindPhoneUIPanel";
constexpr int32_t kPrizeCellDepth = 6;

}  // namespace

void BindPhoneUIPanel::Start() {
    // FindObjects must run first: the other two skip null references silently, so called earlier
    // they would leave dead buttons and an empty grid.
    FindObjects();
    AddEvent();
    ShowPrize();
}

void BindPhoneUIPanel::FindObjects() {
    engine::Transform* root = transform();
    m_BindInfoUIParent = panel::Child(root, "RealPanel/Info");
    m_ClosePrizeUIButton = panel::Child(root, "RealPanel/Info/CloseButton");
    m_OpenBindPhoneButton = panel::Child(root, "RealPanel/Info/BindButton");
    m_PrizeGrid = panel::Child(root, "RealPanel/Info/Grid");
    m_SuccessLabel = panel::Child(root, "RealPanel/Info/SuccessLabel");
}

void BindPhoneUIPanel::AddEvent() {
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (m_ClosePrizeUIButton)
        widgets::UIEventListener::Get(m_ClosePrizeUIButton.get())->onClick = Handler(this, &BindPhoneUIPanel::CloseUI);
    if (m_OpenBindPhoneButton)
        widgets::UIEventListener::Get(m_OpenBindPhoneButton.get())->onClick =
            Handler(this, &BindPhoneUIPanel::OpenBindPhoneButton);
}

void BindPhoneUIPanel::ShowPrize() {
    XmlFile& xml = XmlFile::Instance();
    const BaseInfo* base = xml.GetBaseInfo("Condition274");
    // Amount is text that names an item list, resolved below by GetPropBagItemList. An empty one
    // is treated like a missing row.
    if (!base || base->Amount.empty()) {
        Logger::LogWarning(std::string(kPanelName) + ": no binding reward configured (Base \"Condition274\")");
        return;
    }
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(base->Amount);
    if (!items || items->empty() || !m_PrizeGrid) return;
    for (const PropBagInfo::Item& item : *items)
        CommonItemShow::Create(m_PrizeGrid->transform(), kPrizeCellDepth, item.GetPropNo(), item.maxNum,
                               item.GetPropNo(), true, -1, false, false, nullptr);
    // Laid out once, after the loop, when every cell is a child of the grid.
    if (auto* grid = m_PrizeGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void BindPhoneUIPanel::OpenBindPhoneButton(engine::GameObject*) {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // Without a role detail the call still goes out, with an empty HMAC text and account id "0".
    const std::string hmac = detail ? detail->getHmacStr() : std::string();
    const std::string accountId = detail ? std::to_string(detail->getAccountId()) : std::string("0");
    VeskoPluginsUtils::get_getInstance().U3DBindMobile(hmac, accountId);
}

void BindPhoneUIPanel::CloseUI(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
