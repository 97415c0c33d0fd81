#pragma once
// Activity_TimeLimit_Other: the shared page of every time-limited activity that is not a
// gamble: the activity's name, description and reward tiers (PackageItem rows with progress
// and a take button named "<act in 3 digits>_<reward in 3 digits>"). Each activity's row list is
// built the first time it is shown and kept; later changes reach it through RefreshOneActivity
// and RefreshTheRewardState. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "features/shop/activities/BaseActivity.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UIPanel;
}  // namespace widgets

namespace game {

class PackageItem;

class Activity_TimeLimit_Other : public BaseActivity {
public:
    void SetActivityNo(int32_t actNo, uint8_t actType);
    void DisplayActivityInfo(int32_t type);
    void RefreshOneActivity(int32_t actNo);
    void RefreshTheRewardState(int32_t actNo);
    void OnClickRewardEvent(engine::GameObject* go);
    void OnDestroy() override;

    int32_t m_curActNo = 0;
    int32_t m_curRewardNo = 0;
    // The kept row list of an activity, or nullptr.
    engine::GameObject* GridOf(int32_t actNo) const;
    int builtLists() const { return static_cast<int>(activityGrids.size()); }

private:
    engine::Ref<widgets::UILabel> activityDesc;
    engine::Ref<widgets::UILabel> activityName;
    engine::Ref<widgets::UIPanel> scrollParent;
    engine::Ref<engine::Transform> templateGrid;
    engine::Ref<engine::Transform> spriteBg;
    std::map<int32_t, engine::Ref<engine::GameObject>> activityGrids;
    std::map<int32_t, std::vector<engine::Ref<PackageItem>>> activityAwards;
};

}  // namespace game
