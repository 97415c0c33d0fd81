#pragma once
// FriendsPanel: the friends window ("UI/Panel/FriendsPanel"), opened by the friend-list reply.
// Five tabs, each a page with a scrolling grid of rows (FriendRows.h):
//   0 my friends (MyFriend, keyed by role id)      row name: online prefix + roleId + "-" + level
//   1 candidates and search results (BeFriend)     online prefix + roleName + "-" + roleId
//   2 energy gifts received (Receive, by egId)     online prefix + roleId + "-" + egId
//   3 applications (ApplyFriend)                   list index + "-" + roleId
//   4 the black list (Black)                       online prefix + roleId
// The online prefix is "0-" for an online role and "1-" for an offline one, so the grids' name
// order puts online roles first. A row keeps its first name when its record changes.
//
// Each page is filled from FriendData at its first visit (tab 0 on opening), then changes only
// through the friend receiver's calls below. The entry tag (FriendData::OpenFriendPanelTag, 1
// escort help, 2 team invite, 3 mine help) leaves only the friends tab and is 0 again once the
// first friend rows were built. The empty-list tip "RealPanel/Bk/NoDataTips" is shared by the
// pages; 99 (or any value outside 0..4) hides it. Prefab paths: see kPaths in the .cpp; a
// missing one is logged and its widget left unused. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

class FriendDetailRe;
class MyFriend;
class BeFriend;
class Receive;
class ApplyFriend;
class Black;

class FriendsPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FriendsPanel";
    using Record = std::shared_ptr<FriendDetailRe>;

    FriendsPanel();
    ~FriendsPanel() override;
    // A clone of the prefab's window starts unfilled: its pages and rows are built in Awake.
    FriendsPanel& operator=(const FriendsPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    // The open window, or null.
    static FriendsPanel* get_Instance();

    // Energy gifts received today (the gift-list reply sets it, each receive adds one).
    int32_t GotTimes = 0;
    // Gifts the player may still receive today: Base "Condition246" less GotTimes.
    int32_t RemainingGifts() const { return getEgMaxTime - GotTimes; }

    // ---- tabs ----
    void Init();
    void InitPanel(const bool (&flags)[5]);
    void InitButtonCheck(engine::Transform* const (&tabs)[5]);
    void SetTipPanelVisible(int32_t type);

    // ---- filling a page from the model ----
    void UpdateMyFriendDetails();
    void SetBeFriendDetail();
    void UpdateReceiveDetails();
    void SetApplyDetail();
    void SetBlackDetail();

    // ---- one row (the receiver's calls) ----
    // type 3 removes the friend's row, 10 is a status change (the grid is laid out again), any
    // other value adds or updates.
    void RefreshFriendsList(const Record& info, int32_t type);
    void RefreshBeFriend(const Record& info);
    void RefreshReceiveList(const Record& info);
    void RefreshApplyFriend(const Record& info, int32_t index);
    void RefreshBlackFriend(const Record& info);
    void OnSearchHandlerSuccess(const Record& info);
    void ClearBeFriends();
    void ResetBeFriendList(int32_t roleId);
    void DeleteFriendSuccess(int32_t roleId);
    void ReceiveEgSuccess(int32_t egId);
    void DisposeSuccess(int32_t roleId);
    void DisposeBlackSuccess(int32_t roleId);

    // ---- layout and count labels ----
    void ResetFriendGrid();
    void ResetBefriendGrid();
    void ResetReceiveGrid();
    void ResetApplyGrid();
    void ResetBlackGrid();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Page;
    void InitComponent();
    void ShowTab(int tab);
    void OnMyFriendHandler(engine::GameObject* go);
    void OnBeFriendHandler(engine::GameObject* go);
    void OnReceiveHandler(engine::GameObject* go);
    void OnRequestHandler(engine::GameObject* go);
    void OnBlackHandler(engine::GameObject* go);
    void OnSearchHandler(engine::GameObject* go);
    void OnSearchMaxHandler(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);
    void RefreshRedDots();

    bool PageVisible(int tab) const;
    // A clone of the tab's template under its grid, named, with a drag-scroll to its list.
    engine::Transform* NewRow(int tab, const std::string& name);
    // Lays the tab's grid out again and rewrites its count label.
    void ResetGrid(int tab);
    // The count label of an emptied tab (tab 1 has none).
    void EmptyCount(int tab);
    // Removes the row of that key from the tab's map; then the tip and count or the layout.
    template <class Row>
    void RemoveRow(std::map<int32_t, std::unique_ptr<Row>>& rows, int tab, int32_t key);
    template <class Row>
    bool UpdateRow(std::map<int32_t, std::unique_ptr<Row>>& rows, int32_t key, const Record& info);
    int RowCount(int tab) const;

    std::unique_ptr<Page[]> pages_;  // the five pages, by tab index
    engine::Ref<engine::GameObject> m_RedDots[2];
    engine::Ref<widgets::UIInput> m_input;
    engine::Ref<engine::GameObject> m_btnSearch, m_btnSearchMax, m_btnClose, m_tipPanel;

    std::map<int32_t, std::unique_ptr<MyFriend>> m_myFriendsMap;
    std::map<int32_t, std::unique_ptr<BeFriend>> m_beFriendsMap;
    std::map<int32_t, std::unique_ptr<Receive>> m_receivesMap;
    std::map<int32_t, std::unique_ptr<ApplyFriend>> m_applysMap;
    std::map<int32_t, std::unique_ptr<Black>> m_blackMap;
    bool m_MFirst = true, m_BFirst = true, m_RFirst = true, m_AFirst = true, m_LFirst = true;
    int32_t getEgMaxTime = 0;
    bool redDotsRegistered_ = false;
};

}  // namespace game
