#pragma once
// FormationUIPanel: the five-slot formation panel (prefab "FormationUIPanel"). On the left the
// owned heroes but the main hero, as selection items in a grid filtered by six arm tabs; on the
// right five slots: 0 the main hero (never listed, tapped or dragged), 1 the vanguard and 2 the
// deputy (each with a label and a flag), 3 and 4 ordinary. Slot i is wire position i + 1.
//
// Two modes, read from FormationMsgReceiver's formation type at every decision: 3 edits the
// campaign's own hero list (CampaignData) and sends nothing until confirm starts the fight;
// any other type asks the server for the formation at start (0xA601) and sends every change at
// once (0xA605). A refused change asks the formation again and redraws from the reply, so the
// panel never sends the reverse of a change the server refused.
//
// A reply that fills the panel again (a second 0xA602) clears the grid's items and the slots'
// heads first. The tab sound is added to the panel's own toggles only and removed at destroy.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UIGrid;
class UILabel;
class UIToggle;
}  // namespace widgets

namespace game {

class CommonHeadShow;
class DeployChangeResp;
class DeployPositionResp;
class FightDeployRe;
class HeroFormationItemSelection;
struct HeroDataInFormation;

class FormationUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FormationUIPanel";
    static constexpr int kSlotCount = 5;
    static constexpr int kPlaceholderCount = 24;
    static constexpr uint8_t kCampaignFormation = 3;
    static constexpr int32_t kToggleSound = 200005;

    // The open panel, or nullptr.
    static FormationUIPanel* Instance();

    // ---- the server's formation ----
    // The five-field text of a server list: field i the id at wire position i + 1 (a later
    // entry for a position wins; 0 and positions above 5 are skipped), empty for none.
    static std::string PositionInfoStrConverter(const RecordList<FightDeployRe>& list);
    // Fills the slots and the grid from the list (clearing an earlier fill first).
    void InitFormationDataFromServer(const RecordList<FightDeployRe>& list);
    std::string CollectCurrentFormationToString() const;
    RecordList<FightDeployRe> CollectCurrentFormationToList() const;

    // ---- taps, slots and drags ----
    void SelectChanged(HeroFormationItemSelection* selection, std::shared_ptr<HeroDataInFormation> data, bool send2Server);
    void SlotClicked(int index);
    void SwitchSlotData(int fromIndex, int toIndex);
    void SlotDragStart(int index);
    void SlotDragRelease(int index);
    void RefreshSlotFlag();
    const std::array<engine::Ref<engine::Transform>, kSlotCount>& GetSlots() const { return m_FormationSlots; }

    bool TryRemoveHeroFromFormation(int position);
    bool TryAddHeroToFormation(const std::shared_ptr<HeroDataInFormation>& data, int position);
    int FindFirstEmptySlotInFormation() const;

    // ---- grid, labels, fight value ----
    void HideNotFilterHeroSelection(int32_t filterType);
    // The Hero `Type` a tab selects by its number (2 to 6), -1 (all) for any other.
    static int32_t FilterOfTab(int tabNumber);
    void SetXianFengFuJiangLabel();
    void RefreshFightValue();

    // ---- replies and requests ----
    void RequestChangeDeployStatus(int32_t heroId, int32_t beforePos, int32_t finalPos);
    void OnRespChangeDeployStatus(std::shared_ptr<DeployChangeResp> resp);
    void OnRespChangeDeployPosition(std::shared_ptr<DeployPositionResp> resp);

    // ---- buttons ----
    void Close(engine::GameObject* go);
    void Confirm(engine::GameObject* go);
    void TabsClick(engine::GameObject* go);
    void OnToggleChange();

    bool IsCampaign() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- bound children ----
    engine::Ref<widgets::UIEventListener> closeBtn, confirmBtn;
    std::array<engine::Ref<widgets::UIEventListener>, 6> tabBtns;
    engine::Ref<widgets::UILabel> m_FightValueLable;
    engine::Ref<widgets::UIGrid> itemGrid;
    engine::Ref<engine::GameObject> m_SelectionPrefab;
    std::array<engine::Ref<engine::Transform>, kSlotCount> m_FormationSlots;
    std::array<engine::Ref<engine::GameObject>, kPlaceholderCount> m_EmptySlots;
    engine::Ref<widgets::UILabel> m_XianFengLabel, m_FuJiangLabel;
    engine::Ref<engine::GameObject> m_XianFengFlag, m_FuJiangFlag;
    bool elementsBound = false;  // every path of the binding was found

    // ---- state ----
    std::array<int32_t, kSlotCount> m_FormationIdArray{-1, -1, -1, -1, -1};
    std::array<std::shared_ptr<HeroDataInFormation>, kSlotCount> m_FormationArray;
    std::vector<std::shared_ptr<HeroDataInFormation>> m_AllHeroList;
    std::vector<engine::Ref<HeroFormationItemSelection>> m_AllHeroSelectionList;
    std::string formationText;  // the text of the last server formation

private:
    bool InitUIElements();
    void InitUIWithFormationData();
    void ApplyFormationArray();
    void AddHeroToSlot(const std::shared_ptr<HeroDataInFormation>& data, int position);
    void RemoveHeroFromSlot(int position);
    void ClearFill();
    CommonHeadShow* CreateHead(const HeroDataInFormation& data, engine::Transform* parent) const;
    void UpdateHeroPositionInSelection(int32_t heroId, int pos);
    HeroFormationItemSelection* SelectionOf(int32_t heroId) const;
    void UpdateCampaignAfterTap(const HeroDataInFormation& data, bool removed);
    void UpdateCampaignAfterSwitch(int fromIndex, int toIndex);
    void ShowFlag(int position, bool on);

    std::vector<engine::Ref<widgets::UIToggle>> ownToggles_;
};

}  // namespace game
