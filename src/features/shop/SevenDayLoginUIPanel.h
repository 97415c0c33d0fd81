#pragma once
// SevenDayLoginUIPanel: the stand-alone seven-day login page of the prefab "SevenDayLoginUI".
// It lays the days of a seven-day list reply (0xCC06) out as a row of cards under "Panel/Grid"
// (copies of the template "Panel/Grid/Day0_0", named "Day<p+1>_<no>" plus "_Can" when
// claimable or "_Already" when claimed), claims a claimable day (0xCC07) and marks a day
// claimed on RefreshDay. Two tabs beside it, "TypeBtns/5" (this page) and "TypeBtns/6" (the
// daily check-in page "CheckInEveryday"), switch pages and carry the red dots 10 and 9. The
// gift packages window's login page is the live form of these rules; nothing opens this page
// by itself: whoever shows it hands it the list (InitDay) and the claimed number (RefreshDay).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
}

namespace game {

class QueryCheckIn7DayListResp;
class QueryCheckIn7DayListItemRe;

class SevenDayLoginUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "SevenDayLoginUI";

    // The open page, or nullptr.
    static SevenDayLoginUIPanel* get_Instance();
    static SevenDayLoginUIPanel* Instance() { return get_Instance(); }

    // Lays out the list's days (earlier cards replaced); maxDay 0 shows only the check-in page.
    void InitDay(std::shared_ptr<QueryCheckIn7DayListResp> resp);
    // Day `no` was claimed: its card marked, then the "LoginActive_02" tip.
    void RefreshDay(int32_t no);
    // A card's "Bg" was clicked: a claimable day is claimed, a claimed one ignored, a day
    // ahead gives the "LoginActive_01" tip.
    void OnReward(engine::GameObject* go);
    void SevenDay5Click(engine::GameObject* go);
    void EveryDay6Click(engine::GameObject* go);
    void Close();

    // The day name of 1 to 7, "" for any other number.
    static std::string ToChinese(int32_t day);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shows the seven-day page (true) or the check-in page, with the tabs' pressed looks.
    void ShowPage(bool sevenDay);
    void RefreshTabDots();
    engine::Transform* Sibling(const char* path) const;

    std::shared_ptr<QueryCheckIn7DayListResp> resp7;
    engine::Ref<engine::Transform> mDayGrid;
    engine::Ref<engine::GameObject> mDay0;
    std::vector<std::shared_ptr<QueryCheckIn7DayListItemRe>> mDayList;
    engine::Ref<engine::GameObject> SevenDay;
    engine::Ref<engine::GameObject> EveryDay;
    engine::Ref<widgets::UIEventListener> SevenDay5;
    engine::Ref<widgets::UIEventListener> EveryDay6;
};

}  // namespace game
