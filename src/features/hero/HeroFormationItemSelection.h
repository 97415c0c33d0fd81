#pragma once
// HeroFormationItemSelection: one hero of the formation panel's list ("FormationUIPanel"). The
// item holds the hero's head cell (its collider off, so the item takes the tap) and a selection
// mark that shows while the hero stands in a slot; a tap asks the panel to add or remove it.
//
// Prefab properties: "m_SelectedObject" (reference to the mark).
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/UIEvents.h"

namespace game {

class CommonHeadShow;
class FormationUIPanel;
struct HeroDataInFormation;

class HeroFormationItemSelection : public engine::Behaviour, public widgets::UIEventHandler {
public:
    bool get_IsSelected() const { return m_IsSelected; }
    // Stores the flag; the mark shows exactly when it is true.
    void set_IsSelected(bool value);

    void InitSelected(bool isSelected, std::shared_ptr<HeroDataInFormation> data, FormationUIPanel* host);
    void UpdateHeroPosition(int pos);
    // Keeps the head, makes it a child of the item (local zero, scale one), its collider off.
    void SetCHS(CommonHeadShow* chs);
    // The item's tap: the panel's SelectChanged (sending the change), then "OnClick" to the head.
    void OnClick() override;
    void SimulateAClick() { OnClick(); }

    const std::shared_ptr<HeroDataInFormation>& data() const { return m_Data; }

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
    void OnDestroy() override;

    engine::Ref<FormationUIPanel> m_Host;
    engine::Ref<CommonHeadShow> CHS;
    engine::Ref<engine::GameObject> m_SelectedObject;
    std::shared_ptr<HeroDataInFormation> m_Data;

private:
    bool m_IsSelected = false;
};

}  // namespace game
