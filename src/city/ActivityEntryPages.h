#pragma once
// The two pages of the activity screen, one family: ActivityLiLian (training, ActivityEntry row
// 1) and ActivityDuiZhan (PVP, row 2). A page is a plain object on its root: it lists its row's
// entries as tiles (icon, status line by the entry's key), up to stopShowNo, and opens the
// entry's activity on a tap. Tiles are named i + "-" + No + "-" + Name by list position i.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIScrollView;
}

namespace game {

class ActivityEntryPage {
public:
    explicit ActivityEntryPage(engine::Transform* root, int32_t row);
    virtual ~ActivityEntryPage() = default;

    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::GameObject> itemClone;  // "Info/Item"
    engine::Ref<engine::Transform> gridTran;    // "Info/ScrollView/Grid"
    engine::Ref<widgets::UIScrollView> scrollView;
    const std::vector<std::string> noStrList = {"1_2_3_4_5_6", "7_8_9"};
    const std::vector<engine::Vector3> scrollViewRePostion = {{0, 0, 0}, {0, 182, 0}};
    const int32_t row;  // the ActivityEntry row

    // Fills the page with the row's items up to stopShowNo (0: all).
    void SetData(const std::vector<ActivityEntry::ItemInfo>& list, int32_t stopShowNo);
    // A tile was tapped.
    void OnClickHandler(engine::GameObject* go);
    // The first tile whose name's third part is actName, else the last tile; null when empty.
    engine::GameObject* GetSpecifyActItem(const std::string& actName) const;
    // Moves the list by the offset of the first group holding entry no.
    void SetScrollViewPostion(int32_t no);

protected:
    // The status line of an entry key the page knows; false leaves the label as it is.
    virtual bool StatusLine(const ActivityEntry::ItemInfo& item, engine::GameObject* tile, std::string& text) = 0;
    // The tap action of a key; returns whether the screen closes after it.
    virtual bool Act(const ActivityEntry::ItemInfo& item) = 0;
};

class ActivityLiLian : public ActivityEntryPage {
public:
    explicit ActivityLiLian(engine::Transform* root) : ActivityEntryPage(root, 1) {}
    void SetActivityLiLianData(const std::vector<ActivityEntry::ItemInfo>& list, int32_t stopShowNo) {
        SetData(list, stopShowNo);
    }
    engine::GameObject* GetSpecifyActItemInLiLian(const std::string& actName) const { return GetSpecifyActItem(actName); }
    void SetScrollViewPostionInLiLian(int32_t no) { SetScrollViewPostion(no); }

    // The cities the "Npc" entry sends the role to, one at random.
    static constexpr int32_t kNpcCities[] = {1, 5, 12, 13, 14, 15, 16, 17, 18};

protected:
    bool StatusLine(const ActivityEntry::ItemInfo& item, engine::GameObject* tile, std::string& text) override;
    bool Act(const ActivityEntry::ItemInfo& item) override;
};

class ActivityDuiZhan : public ActivityEntryPage {
public:
    explicit ActivityDuiZhan(engine::Transform* root) : ActivityEntryPage(root, 2) {}
    void SetActivityDuiZhanData(const std::vector<ActivityEntry::ItemInfo>& list, int32_t stopShowNo) {
        SetData(list, stopShowNo);
    }
    engine::GameObject* GetSpecifyActItemInDuiZhan(const std::string& actName) const { return GetSpecifyActItem(actName); }
    void SetScrollViewPostionInDuiZhan(int32_t no) { SetScrollViewPostion(no); }

protected:
    bool StatusLine(const ActivityEntry::ItemInfo& item, engine::GameObject* tile, std::string& text) override;
    bool Act(const ActivityEntry::ItemInfo& item) override;
};

// The main hero's level is below the entry's opening level (FuncOpenNo read as a byte).
int32_t ActivityEntryOpenLevel(const ActivityEntry::ItemInfo& item);

}  // namespace game
