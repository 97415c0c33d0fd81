/*
 * Shows the package for binding a phone as a grid of item cells, with a button whose caption
 * follows the server's state. Start finds the widgets, hooks the clicks, subscribes to the state
 * event and then lets Init request the state and build the cells. From then on the event drives
 * RefreshUI until OnDestroy unsubscribes.
 */
#include "features/shop/activities/CellPhoneUIPanel.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/ActivityData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CellPhoneUIPanel);

namespace {

using Listener = widgets::UIEventListener;
constexpr int32_t kCloseSound = 200004;

// Whether the reward's table row is there (a prop, equipment or a magic item).
bool HasRow(int32_t no) {
    // Equipment and magic numbers go to their own tables; any other number is looked up as a prop.
    const XmlFile& xml = XmlFile::Instance();
    if (CommonUtils::IsEquip(no)) return xml.GetEquipInfo(no) != nullptr;
    if (CommonUtils::IsMagic(no)) return xml.GetMagicInfo(no) != nullptr;
    return xml.GetPropInfo(no) != nullptr;
}

}  // namespace

// The subscription comes before Init because Init sends the request whose answer arrives through
// that event. The result of InitUIElements is not used: later steps test each widget themselves.
void CellPhoneUIPanel::Start() {
    InitUIElements();
    AddClickEvent();
    RegisterEventHandler();
    Init();
}

void CellPhoneUIPanel::OnDestroy() {
    // During application quit the subscription is left alone, so ActivityData is not touched while
    // things shut down.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    UnRegisterEventHandler();
}

bool CellPhoneUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    auto find = [&](const char* path) -> engine::Transform* {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogError(std::string("CellPhoneUIPanel: missing \"") + path + "\"");
        return t;
    };
    engine::Transform* t = nullptr;
    if (!(t = find("RealPanel/BtnClose"))) return false;
    m_CloseButton = Listener::Get(t->gameObject());
    if (!(t = find("RealPanel/BtnGo"))) return false;
    m_GoButton = Listener::Get(t->gameObject());
    if (!(t = find("RealPanel/BtnGo/Sprite/Label"))) return false;
    if (!(m_BtnLabel = t->gameObject()->GetComponent<widgets::UILabel>())) return false;
    if (!(t = find("RealPanel/Info/RewardGrid"))) return false;
    m_ItemGrid = t->gameObject()->GetComponent<widgets::UIGrid>();
    return m_ItemGrid != nullptr;
}

void CellPhoneUIPanel::AddClickEvent() {
    if (m_CloseButton) m_CloseButton->onClick = Listener::VoidDelegate::Handler(this, &CellPhoneUIPanel::Close);
    if (m_GoButton) m_GoButton->onClick = Listener::VoidDelegate::Handler(this, &CellPhoneUIPanel::Go);
}

void CellPhoneUIPanel::RegisterEventHandler() {
    // The flag keeps the handler from being added twice, which would run RefreshUI twice per
    // update, and lets the removal below run only after an add.
    if (registered_) return;
    registered_ = true;
    ActivityData::get_Instance().m_StateUpdate_CellPhone +=
        ActivityData::FirstChargeStateUpdate::Handler(this, &CellPhoneUIPanel::RefreshUI);
}

void CellPhoneUIPanel::UnRegisterEventHandler() {
    if (!registered_) return;
    registered_ = false;
    ActivityData::get_Instance().m_StateUpdate_CellPhone -=
        ActivityData::FirstChargeStateUpdate::Handler(this, &CellPhoneUIPanel::RefreshUI);
}

void CellPhoneUIPanel::RequestRefresh() {
    ActivityDataUpdates::RequestRefreshData_CellPhone(ActivityData::get_Instance());
}

void CellPhoneUIPanel::Init() {
    RequestRefresh();
    const XmlFile& xml = XmlFile::Instance();
    const BaseInfo* base = xml.GetBaseInfo(ActivityData::get_Instance().m_PackageNo_CellPhone);
    // The state request has already gone out here, so the caption can still update when there is
    // no package or no grid.
    if (!base || !m_ItemGrid) return;
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(base->Amount);
    if (!items) Logger::LogError("CellPhoneUIPanel: no PropBag list \"" + base->Amount + "\"");
    for (size_t i = 0; items && i < items->size(); ++i) {
        const PropBagInfo::Item& item = (*items)[i];
        const int32_t no = item.GetPropNo();
        // The row is checked before the cell is created; a missing row and a failed creation end
        // in the same null.
        CommonItemShow* cell = HasRow(no) ? CommonItemShow::Create(m_ItemGrid->transform(), 1, no, item.maxNum, -1,
                                                                   true, -1, false, false, nullptr)
                                          : nullptr;
        if (!cell) {
            Logger::LogError("FirstCharge-ShowRewardItem-Error");
            // Cells made before this item stay and are still laid out below.
            break;
        }
        // The zero padding keeps name order equal to list order up to 99: index 3 gives
        // "CommonItemShow_03", index 12 "CommonItemShow_12".
        cell->gameObject()->set_name(std::string("CommonItemShow_") + (i < 10 ? "0" : "") + std::to_string(i));
        if (auto* collider = cell->GetComponent<engine::Collider>()) collider->set_enabled(true);
    }
    m_ItemGrid->Reposition();
}

void CellPhoneUIPanel::RefreshUI(uint8_t state) {
    if (!m_BtnLabel) return;
    // A state above 2 has no caption key. The button is then hidden with its old text, and a later
    // known state shows it again.
    const char* key = state == 0 ? "Activity_6" : state == 1 ? "Activity_2" : state == 2 ? "Activity_3" : nullptr;
    if (key) m_BtnLabel->set_text(XmlFile::Instance().GetFixedText(key));
    if (m_GoButton) m_GoButton->gameObject()->SetActive(key != nullptr);
}

void CellPhoneUIPanel::Go(engine::GameObject*) {}

void CellPhoneUIPanel::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
