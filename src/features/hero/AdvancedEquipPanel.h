#pragma once
// AdvancedEquipPanel: the better-equipment suggestion ("AdvancedEquipPanel"): bag pieces better
// than what the main hero wears, offered one card at a time from the end of the list, each with a
// button that puts it on the main hero (0xA453 action 1). The equip reply moves on to the next
// card (SetNextAdvancedEquip), or closes the panel, silently, after the last; a refused reply
// does not move it on (the panel stays slid out). A card whose bag piece has gone is skipped,
// logged.
// Widgets under "BottomRight/RealPanel/Info". Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UIScrollView;
class UIEventListener;
}  // namespace widgets

namespace game {

class EquipDetailRe;

class AdvancedEquipPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AdvancedEquipPanel";
    static constexpr int32_t kClickSound = 200068;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kShownX = -385.0f, kHiddenX = 385.0f;

    // The panel object in the scene, searched once and cached; nullptr when none.
    static AdvancedEquipPanel* get_Instance();
    static AdvancedEquipPanel* Instance() { return get_Instance(); }

    // Shows the suggestion from the last piece; an empty list leaves the panel untouched.
    void Init(std::vector<std::shared_ptr<EquipDetailRe>> equipList, std::vector<std::string> equipIdList);
    // One card (the grid emptied first), slid in.
    void SetAdvancedEquipInfo(const std::shared_ptr<EquipDetailRe>& edr);
    // After an equip reply: the next card, or the panel closed.
    void SetNextAdvancedEquip();

    void OnEquipBtnClick(engine::GameObject* go);
    void OnClickHandler(engine::GameObject* go);
    void OnCloseUI(engine::GameObject* go);

    const std::vector<std::shared_ptr<EquipDetailRe>>& equipList() const { return m_equipList; }
    const std::vector<std::string>& ids() const { return m_equipIdList; }
    int m_cursor = -1;
    bool closeUISound = true;

    engine::Ref<widgets::UILabel> labelName;
    engine::Ref<engine::GameObject> fbItemObj;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::Transform> fbItemParent;
    engine::Ref<widgets::UIEventListener> btnBack;

    void OnDestroy() override;

private:
    void FindChildObjs();
    // Shows m_equipList[m_cursor], skipping (logged) entries whose bag piece has gone; closes
    // the panel when none is left.
    void ShowCursor();
    void Slide(float x);

    std::vector<std::shared_ptr<EquipDetailRe>> m_equipList;
    std::vector<std::string> m_equipIdList;
    engine::Ref<engine::Transform> m_Trans;
};

}  // namespace game
