/*
 * Keeps shared records in four maps keyed by role or gift id and in one vector of applications.
 * Lookups hand out the stored records themselves, so a status written here shows wherever the same
 * record is held. Changes to the application vector go through a sort or an erase and then refresh
 * its red dot; for gifts, only removal refreshes the dot.
 */
#include "model/FriendData.h"

#include <utility>

#include "core/Logger.h"
#include "model/RedDotData.h"
#include "net/records/SocialRecords.h"

namespace game {

namespace {

// Changes the record already in the map and copies nothing but the status, so the other fields of
// listInfo are ignored. A null listInfo is skipped without a log line.
void StoreStatus(FriendData::Map& map, const FriendData::Record& listInfo, const char* missing) {
    if (!listInfo) return;
    FriendData::Record stored = map.GetByKey(listInfo->getRoleId());
    if (!stored) {
        Logger::LogError(missing);
        return;
    }
    stored->setStatus(listInfo->getStatus());
}

void SetDot(RedDotType kind, bool on) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(kind), on ? 1 : 0);
}

}  // namespace

FriendData& FriendData::Instance() {
    static FriendData me;
    return me;
}

void FriendData::AddFriendsList(const Record& listInfo) {
    if (listInfo) m_friendsMap.Add(listInfo->getRoleId(), listInfo);
}

void FriendData::RemoveFriend(int32_t roleId) { m_friendsMap.Remove(roleId); }

void FriendData::UpdateFriendStatus(const Record& listInfo) {
    StoreStatus(m_friendsMap, listInfo, "You Haven Not This Friend!");
}

void FriendData::AddBlackList(const Record& listInfo) {
    if (listInfo) m_blackMap.Add(listInfo->getRoleId(), listInfo);
}

void FriendData::RemoveBlack(int32_t roleId) { m_blackMap.Remove(roleId); }

void FriendData::UpdateBlackFriendStatus(const Record& listInfo) {
    StoreStatus(m_blackMap, listInfo, "You Haven Not This Black Friend!");
}

void FriendData::AddBeFriendList(const Record& listInfo) {
    if (listInfo) m_beFriendMap.Add(listInfo->getRoleId(), listInfo);
}

void FriendData::RemoveBeFriendList(int32_t roleId) { m_beFriendMap.Remove(roleId); }

void FriendData::AddReceiveList(const Record& listInfo) {
    if (listInfo) m_receiveEgMap.Add(listInfo->getEgId(), listInfo);
}

void FriendData::RemoveReceiveList(int32_t egId) {
    m_receiveEgMap.Remove(egId);
    // Recomputed from what is left, even when egId was not in the map.
    SetDot(RedDotType::FRIEND_PRESENT_ENERGY, m_receiveEgMap.Count() > 0);
}

void FriendData::AddApplyFriends(const Record& info) {
    // A second application from the same role is dropped and the first record stays, with its old
    // time and status. The sort and the dot update run regardless.
    if (info && !GetApplyFriendByRoleId(info->getRoleId())) m_applyFriendsList.push_back(info);
    SortByTime();
    SetApplyRedDot();
}

void FriendData::RemoveApplyFriend(int32_t roleId) {
    for (auto it = m_applyFriendsList.rbegin(); it != m_applyFriendsList.rend(); ++it) {
        if ((*it)->getRoleId() == roleId) {
            // A reverse iterator's base() lies one element further on, so the iterator is advanced
            // first: for a match at index 2 of 3, it.base() is the end and std::next(it).base() is
            // index 2. The loop must stop here, as erase invalidates its iterators.
            m_applyFriendsList.erase(std::next(it).base());
            break;
        }
    }
    SetApplyRedDot();
}

void FriendData::UpdateApplyFriendStatus(const Record& listInfo) {
    if (!listInfo) return;
    for (const Record& r : m_applyFriendsList)
        if (r->getRoleId() == listInfo->getRoleId()) r->setStatus(listInfo->getStatus());
}

FriendData::Record FriendData::GetApplyFriendByRoleId(int32_t roleId) const {
    for (const Record& r : m_applyFriendsList)
        if (r->getRoleId() == roleId) return r;
    return nullptr;
}

std::vector<FriendData::Record>& FriendData::SortByTime() {
    std::vector<Record>& list = m_applyFriendsList;
    const size_t n = list.size();
    // After pass k the k oldest applications sit at the end, so the inner loop shortens by one
    // each time. Times 10, 30, 20 become 30, 20, 10 in the first pass; the second swaps nothing
    // and ends the sort.
    for (size_t k = 1; k < n; ++k) {
        bool swapped = false;
        for (size_t i = 0; i + k < n; ++i) {
            if (list[i]->getApplyTime() < list[i + 1]->getApplyTime()) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    return list;
}

// Empties the containers in place, so references from the getters stay valid. The red dots are not
// updated here.
void FriendData::Clear() {
    m_openFriendPanelTag = 0;
    m_friendsMap.Clear();
    m_blackMap.Clear();
    m_receiveEgMap.Clear();
    m_applyFriendsList.clear();
    m_beFriendMap.Clear();
}

void FriendData::SetApplyRedDot() const { SetDot(RedDotType::FRIEND_REQ, !m_applyFriendsList.empty()); }

}  // namespace game
