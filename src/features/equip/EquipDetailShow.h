#pragma once
// EquipDetailShow: the equipment detail pop-up (panel "EquipDetailShow"). The header (frame,
// refine badge, icon, name in its quality colour, character line, fight-value digits, slot type)
// and the main list (base attributes, the strengthen and refine specials reached plus the first
// locked one of each, the suit) on "RealPanel/PanelOne"; the buttons that fit where it was
// opened from: a bag piece (flag 1: wear, strengthen), a worn piece (flag 2: strengthen, take
// off), a preview of a kind (flag 3: none) and another player's piece (flag 0: none). The query
// button shows the full list (every special, locked ones in their inactive form) on
// "RealPanel/PanelTwo".
//
// Each pop-up object binds its own widgets on its first entry call; get_Instance is a weak
// handle to the last one set up, so a pop-up closed and opened again within one frame (its
// destruction deferred) still binds the new object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/equip/EquipProperyCal.h"
#include "features/equip/EquipPropertyList.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace widgets

namespace game {

struct EquipInfo;
class EquipInfoRe;
class HeroDetailRe;

class EquipDetailShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipDetailShow";

    // The pop-up object last set up, or nullptr once it is gone.
    static EquipDetailShow* get_Instance();
    static void set_Instance(EquipDetailShow* value);

    // An own piece (flag 1 a bag entry by id, 2 the shown hero's piece of that number) or a kind
    // (flag 3, id 0 or a bag piece previewed). A flag 1 or 2 piece that cannot be found closes
    // the pop-up (logged).
    void SetEquipDetailInfo(int32_t equipId, int32_t equipNo, uint8_t flag);
    // Another player's piece and the hero wearing it; no buttons.
    void SetOtherEquipDetailInfo(std::shared_ptr<EquipInfoRe> infoRe, std::shared_ptr<HeroDetailRe> heroDetailRe);
    // Clears the bag tab's pop-up mark and closes the panel; go may be null.
    void OnCloseHandler(engine::GameObject* go = nullptr);
    // Fills the full list for a piece (nothing for null).
    void ShowEquipPropertyPanel(std::shared_ptr<EquipInfoRe> equipInfoRe);
    // Hides the full list.
    void OnCloseHandler2();

    void OnBuildClick(engine::GameObject* button);
    void OnBuildClick2(engine::GameObject* button);

    void Start() override;

    // ---- the lists' texts (also read by tests) ----
    std::vector<std::string> GetEquipPropertyList(const HeroDetailRe* heroDetailRe);
    std::vector<std::string> GetEquipPropertyList2();
    static std::string SetEquipType(int32_t equipType);

    // ---- state ----
    engine::Ref<engine::Transform> m_myTrans;
    engine::Ref<engine::GameObject> panelOne, panelTwo;
    EquipProperyCal mEquipProperyCal, mEquipProperyCal2;
    engine::Ref<engine::GameObject> mUIGrid, mUIGrid2;
    EquipListHeaders mHeaders, mHeaders2;  // strengthen, refine and suit header indexes
    engine::Ref<engine::GameObject> m_btnClose, m_btnTheQuery, m_btnEquip, m_btnStrengthen, m_btnOffload, m_btnClose2;
    engine::Ref<widgets::UISprite> mEquipColor, mEquipQuality, mEquipIcon;
    engine::Ref<widgets::UILabel> mEquipName, mEquipProperty, mEquipPosition;
    engine::Ref<engine::Transform> mFightValue;
    engine::Ref<engine::GameObject> mEquipPropertyPanel, mEquipPropertyPanel2;
    engine::Ref<engine::Transform> mEnhancedlevel, mEnhancedlevel2;
    engine::Ref<engine::GameObject> m_propertyContainer, m_propertyContainer2;

    int32_t m_equipId = 0;
    int32_t m_equipNo = 0;
    uint8_t m_flag = 0;
    std::shared_ptr<EquipInfoRe> m_equipInfoRe, m_equipInfoRe2;
    bool m_click = true;         // the query button may play its sound
    bool m_IsFirstCheck = true;  // the tutorial hook has not run for this object

private:
    void FindChildObjs();
    void ShowEquipDetail(const EquipInfo* row, int32_t refineLv, const HeroDetailRe* heroDetailRe);
    void SetCombatNum(const std::string& fightValue);
    void ShowEquipPropertyPanel(const std::vector<std::string>& lines);
    void CheckUserGuideTrigger();
    void Wear();
    void Strengthen();
    void TakeOff();
    void OpenFullList();
    // Builds the main or the full list's texts.
    std::vector<std::string> PropertyList(const EquipProperyCal& cal, const EquipInfoRe& piece, bool full,
                                          const HeroDetailRe* heroDetailRe, EquipListHeaders& headers) const;

    bool bound_ = false;
};

}  // namespace game
