#pragma once
// Activity_ChongZhi: the accumulated-recharge page of the standing-activity window, and the
// shared design of its spending and investment pages (Activity_XiaoFei, Activity_TouZi derive
// from it). Each list event rebuilds every row from scratch: rows are clones of "Scroll
// View/Item" named by their index in two digits, each with its reward icons, its caption, its
// progress against the row's Goal and its claim button; the award event changes one row's
// caption. A claim sends the entry's number (0xB123). Subscribed between Enter and Exit.
// Main thread only.
//
// Sections: page | rows | clicks | what a page changes
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/activities/BaseActivity.h"
#include "model/ActivityData.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class Activity_ChongZhi : public BaseActivity {
public:
    using InfoList = std::vector<std::shared_ptr<PersistentActivityInfo>>;

    // ---- page ----
    void Init() override;
    void Enter() override;
    void Exit() override;
    void OnDestroy() override;
    virtual void InitUIElements();
    virtual void InitUI();
    void RegisterEventHandler();
    void UnRegisterEventHandler();

    // ---- rows ----
    virtual void RefreshData(InfoList& list);
    virtual void AddItem(engine::Transform* parent, int32_t index, const std::shared_ptr<PersistentActivityInfo>& info);
    // Marks the row of entry `no` taken (its caption only).
    void RefreshAwardBtnState(int32_t no);
    // The claim button's look for `state`; `info` may be null (no progress text then).
    virtual void SetAwardBtnState(engine::GameObject* go, uint8_t state, const PersistentActivityInfo* info);

    // ---- clicks ----
    void OnItemAwardBtnClick(engine::GameObject* go);
    // Opens the item pop-up for an icon named "RewardIcon_kk_<item>"; any other name opens nothing.
    void OnIconClick(engine::GameObject* go);

    InfoList m_DataList;
    int32_t m_CurGoalValue = 0;
    bool listening() const { return registered_; }

protected:
    // ---- what a page changes ----
    virtual ActivityData::PersistentActivityUpdate& ListEvent() const;
    virtual int32_t CurrentGoalValue() const;
    virtual const char* TitleKey() const { return "Activity_21"; }
    virtual const char* ContentKey() const { return "Activity_26"; }

    // The row's reward icons under its grid at `gridPath`: all items, or the first `limit`
    // (limit < 0: all). A missing package is logged and leaves the grid empty; false then.
    bool BuildIcons(engine::Transform* row, const char* gridPath, const std::string& propBag, int32_t limit);
    // The index a row's name holds, when it names an entry of m_DataList.
    const PersistentActivityInfo* EntryOfRow(const engine::GameObject& row) const;
    static std::string Index(int32_t index);

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<widgets::UILabel> m_TitleLabel;
    engine::Ref<widgets::UILabel> m_Content_1;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    engine::Ref<engine::GameObject> m_ItemPrefab;

private:
    bool registered_ = false;
};

}  // namespace game
