#pragma once
// ActivityEntryUIPanel: the daily activities screen (panel "ActivityEntryUIPanel") with the
// training tab (0, page ActivityLiLian) and the PVP tab (1, page ActivityDuiZhan). A page is
// filled the first time it is shown in an opening; entries past the first one the main hero's
// level has not opened are not listed. ActivityData's OpenActEntryTagIndex asks once for the
// PVP tab.
#include <memory>
#include <vector>

#include "city/ActivityEntryPages.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
}

namespace game {

class ActivityEntryUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ActivityEntryUIPanel";

    engine::Ref<engine::Transform> liLianTran, duiZhanTran;
    engine::Ref<engine::GameObject> m_btnClose;
    std::unique_ptr<ActivityLiLian> ALiLian;
    std::unique_ptr<ActivityDuiZhan> ADuiZhan;
    std::vector<engine::Ref<widgets::UIEventListener>> tabEventList;
    bool m_initLL = true, m_initDZ = true;
    int selectedTab = -1;

    static ActivityEntryUIPanel* get_Instance();

    void OnTabHandler(engine::GameObject* go);
    void InitTab(int index);
    // go given: the close sound plays; the panel closes.
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    // The tutorial's check on entering this screen, while the tutorial or a function guide runs.
    void Start() override;
    void OnDestroy() override;

    // The No of the first entry whose opening level is above the main hero's level; 0 when all
    // are open.
    static int32_t StopShowNo(const std::vector<ActivityEntry::ItemInfo>& list);
};

}  // namespace game
