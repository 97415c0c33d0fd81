/*
 * Ties one list item of the formation panel to its hero record and passes taps on to the panel.
 * InitSelected supplies the mark state, the record and the panel, and SetCHS the head. OnClick
 * leaves the selected flag as it is and hands the item and record to the panel. The record is
 * shared, so a position written here is seen by its other holders.
 */
#include "features/hero/HeroFormationItemSelection.h"

#include "features/hero/FormationUIPanel.h"
#include "features/hero/HeroDataInFormation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "startup/GlobalData.h"
#include "ui/CommonHeadShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroFormationItemSelection);

void HeroFormationItemSelection::set_IsSelected(bool value) {
    m_IsSelected = value;
    if (m_SelectedObject) m_SelectedObject->SetActive(value);
}

void HeroFormationItemSelection::InitSelected(bool isSelected, std::shared_ptr<HeroDataInFormation> data,
                                              FormationUIPanel* host) {
    set_IsSelected(isSelected);
    m_Data = std::move(data);
    m_Host = host;
}

void HeroFormationItemSelection::UpdateHeroPosition(int pos) {
    if (m_Data) m_Data->m_Position = pos;
}

// Null only forgets the current head; that head stays a child of the item.
void HeroFormationItemSelection::SetCHS(CommonHeadShow* chs) {
    CHS = chs;
    if (!chs) return;
    engine::Transform* t = chs->transform();
    t->set_parent(transform());
    t->set_localPosition(engine::Vector3(0, 0, 0));
    t->set_localScale(engine::Vector3(1, 1, 1));
    if (auto* collider = chs->gameObject()->GetComponent<widgets::BoxCollider>()) collider->set_enabled(false);
}

void HeroFormationItemSelection::OnClick() {
    FormationUIPanel* host = m_Host.get();
    if (!host) return;
    host->SelectChanged(this, m_Data, true);
    if (CHS) CHS->gameObject()->SendMessage("OnClick");
}

void HeroFormationItemSelection::Deserialize(const engine::Properties& p) {
    if (engine::GameObject* go = p.GetGameObject("m_SelectedObject")) m_SelectedObject = go;
}

void HeroFormationItemSelection::OnCloned(const engine::CloneContext& context) {
    // A copy must light its own mark, so the reference is mapped from the source's object to the
    // copy's.
    m_SelectedObject = context.Map(m_SelectedObject);
}

void HeroFormationItemSelection::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    m_Host = nullptr;
    CHS = nullptr;
    m_SelectedObject = nullptr;
    m_Data.reset();
}

}  // namespace game
