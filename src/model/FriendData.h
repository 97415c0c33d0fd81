#pragma once
// FriendData: the friend lists the friend replies deliver and the friends screen shows: the
// friends, the black list, the roles that added the player, the energy gifts not yet
// collected, the applications (newest first, one per role) and why the friends screen opens.
// A plain cache: the replies fill it, nothing here asks the server. The application list and
// the gift map drive red dots 17 (FRIEND_REQ) and 22 (FRIEND_PRESENT_ENERGY).
//
// The maps keep their entries in the order their keys first came. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ListDictionary.h"

namespace game {

class FriendDetailRe;

class FriendData {
public:
    using Record = std::shared_ptr<FriendDetailRe>;
    using Map = ListDictionary<int32_t, Record>;

    // The single instance, created on first use with every map and list empty.
    static FriendData& Instance();

    // Friends by roleId; adding replaces an entry with the same id.
    void AddFriendsList(const Record& listInfo);
    void RemoveFriend(int32_t roleId);
    Map& GetFriendsList() { return m_friendsMap; }
    Record GetFriendByRoleId(int32_t roleId) const { return m_friendsMap.GetByKey(roleId); }
    // Copies the status into the stored friend; an unknown role is logged and changes nothing.
    void UpdateFriendStatus(const Record& listInfo);

    // The black list, by roleId, as the friends.
    void AddBlackList(const Record& listInfo);
    void RemoveBlack(int32_t roleId);
    Map& GetBlackList() { return m_blackMap; }
    Record GetBalckFriendByRoleId(int32_t roleId) const { return m_blackMap.GetByKey(roleId); }
    void UpdateBlackFriendStatus(const Record& listInfo);

    // The roles that added the player, by roleId.
    void AddBeFriendList(const Record& listInfo);
    void RemoveBeFriendList(int32_t roleId);
    Map& GetBeFriendList() { return m_beFriendMap; }

    // Energy gifts by egId; removing one sets red dot 22 to whether gifts remain.
    void AddReceiveList(const Record& listInfo);
    void RemoveReceiveList(int32_t egId);
    Map& GetReceiveList() { return m_receiveEgMap; }

    // Applications: one per role, newest first; adding or removing sets red dot 17 to whether
    // applications remain.
    void AddApplyFriends(const Record& info);
    void RemoveApplyFriend(int32_t roleId);
    void UpdateApplyFriendStatus(const Record& listInfo);
    Record GetApplyFriendByRoleId(int32_t roleId) const;
    std::vector<Record>& GetApplyFriends() { return m_applyFriendsList; }
    // Stable bubble sort by applyTime, largest first; equal times keep their order.
    std::vector<Record>& SortByTime();

    // Why the friends screen opens: 0 plain, 1 escort helper, 2 team mate, 3 mine helper.
    int32_t get_OpenFriendPanelTag() const { return m_openFriendPanelTag; }
    void set_OpenFriendPanelTag(int32_t value) { m_openFriendPanelTag = value; }

    // Purpose tag 0, every map and list emptied (log-out, role change, forced re-login).
    void Clear();

private:
    void SetApplyRedDot() const;

    Map m_friendsMap;
    Map m_receiveEgMap;
    std::vector<Record> m_applyFriendsList;
    Map m_beFriendMap;
    Map m_blackMap;
    int32_t m_openFriendPanelTag = 0;
};

}  // namespace game
