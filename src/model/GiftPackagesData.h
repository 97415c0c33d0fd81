#pragma once
// GiftPackagesData: the player's gift families as the gift screens read them: the monthly
// sign-in board, the seven-day log-in gifts, the level gifts and the online-time gifts. Each
// family has a validity flag, its cached list (refilled in place, so a screen holding the list
// sees later replies) and its events; a request raises from the cache or sends the family's
// query while invalid (GiftPackagesDataRequests, protocol/giftpackage/, asks and raises). The
// online list is shared with the online-time counter
// (OnlinePackageTimer), which marks gifts claimable as their time passes. Main thread only.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "net/RecordClass.h"
#include "platform/engine/Delegate.h"

namespace game {

class QueryCheckInListItemRe;
class QueryCheckIn7DayListItemRe;
class QueryLevelGiftListRe;
class QueryDailyOnlineListRe;

// One online-time gift: State 1 taken; CanAward once the online seconds reach NeedSeconds.
struct OnlinePackageItemData {
    int32_t No = 0;
    int32_t NeedSeconds = 0;
    bool CanAward = false;
    uint8_t State = 0;
};

class GiftPackagesData {
public:
    using SignInList = std::vector<std::shared_ptr<QueryCheckInListItemRe>>;
    using LoginList = std::vector<std::shared_ptr<QueryCheckIn7DayListItemRe>>;
    using LevelList = std::vector<std::shared_ptr<QueryLevelGiftListRe>>;
    using OnlineList = std::vector<std::shared_ptr<OnlinePackageItemData>>;

    using SignInPackage_UpdateData = engine::Event<void(int32_t today, int32_t remedyCost, SignInList& dataList)>;
    using SignInPackage_FinishData = engine::Event<void(int32_t day, int32_t isVip)>;
    using LoginPackage_UpdateData = engine::Event<void(int32_t maxDay, LoginList& dataList)>;
    using LoginPackage_FinishData = engine::Event<void(int32_t no)>;
    using LevelPackage_UpdateData = engine::Event<void(LevelList& dataList)>;
    using LevelPackage_FinishData = engine::Event<void(int32_t no)>;
    using OnlinePackage_UpdateData = engine::Event<void(int32_t onlineTime, OnlineList& dataList)>;
    using OnlinePackage_UpdateAwardStateByNo = engine::Event<void(int32_t no, bool canAward)>;

    static constexpr int32_t kNoRemedyCost = std::numeric_limits<int32_t>::max();

    static GiftPackagesData& Instance();

    // Back to the start values (today 1, remedy cost the int32 maximum, log-in day 1, online
    // seconds 0, flags false, lists emptied); handlers stay registered.
    void Clear();

    // The update operations are called by the reply handlers with a result of 1. A missing
    // list (nullptr) leaves the family untouched.
    void SignInPackage_UpdateCacheData(int32_t today, int32_t remedyCost, const RecordList<QueryCheckInListItemRe>* dataList);
    // Marks the first entry of `day`: its VIP reward when isVip is not 0, else the day signed;
    // the finish event is raised whether or not an entry matched.
    void SignInPackage_MarkGivenDayFinished(int32_t day, int32_t isVip);

    void LoginPackage_UpdateCacheData(int32_t maxDay, const RecordList<QueryCheckIn7DayListItemRe>* dataList);
    void LoginPackage_MarkGivenDayFinished(int32_t no);

    void LevelPackage_UpdateCacheData(const RecordList<QueryLevelGiftListRe>* dataList);
    void LevelPackage_MarkGivenDayFinished(int32_t no);

    // Called by the award reply's handler on success: the gift is taken, red dot 29 recomputed.
    // Not called when the request is sent: a send that fails would show an untaken gift as
    // taken until the next online query.
    void OnlinePackage_MarkGivenNoFinished(int32_t no);
    // Called by the online-time counter when a gift became claimable.
    void OnlinePackage_NotifyAwardStateChanged(int32_t no, bool canAward);

    // ---- fields ----
    SignInPackage_UpdateData SignInPackage_UpdateDataEvent;
    SignInPackage_FinishData SignInPackage_FinisheDataEvent;
    bool SignInPackage_IsDataValid = false;
    int32_t SignInPackage_Today = 1;
    int32_t SignInPackage_RemedyCost = kNoRemedyCost;
    SignInList SignInPackage_DataList;
    LoginPackage_UpdateData LoginPackage_UpdateDataEvent;
    LoginPackage_FinishData LoginPackage_FinisheDataEvent;
    bool LoginPackage_IsDataValid = false;
    int32_t LoginPackage_MaxDay = 1;
    LoginList LoginPackage_DataList;
    LevelPackage_UpdateData LevelPackage_UpdateDataEvent;
    LevelPackage_FinishData LevelPackage_FinisheDataEvent;
    bool LevelPackage_IsDataValid = false;
    LevelList LevelPackage_DataList;
    bool OnlinePackage_IsDataValid = false;
    OnlinePackage_UpdateData OnlinePackage_UpdateDataEvent;
    OnlinePackage_UpdateAwardStateByNo OnlinePackage_UpdateAwardStateByNoEvent;
    LevelPackage_FinishData OnlinePackage_FinishDataEvent;
    int32_t OnlinePackage_OnlineTime = 0;
    OnlineList OnlinePackage_DataList;

    // Red dot 29 on while an online gift is claimable and not taken.
    void RefreshOnlineRedDot();

private:
    GiftPackagesData() = default;
};

}  // namespace game
