// What the gift package data does that asks the server.
#include "protocol/giftpackage/GiftPackagesDataRequests.h"

#include <algorithm>
#include <limits>

#include "model/GiftPackagesData.h"
#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

// Each family is tested on its own, so one that is already valid costs no message. No flag is set
// here, so a second call before a reply has made a family valid sends its query again.
void GiftPackagesDataRequests::MakeSureDataIsValid(GiftPackagesData& data) {
    if (!data.SignInPackage_IsDataValid) GiftPackageMsgSender::SignInPackage_QuerySignIn(false);
    if (!data.LoginPackage_IsDataValid) GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(false);
    if (!data.LevelPackage_IsDataValid) GiftPackageMsgSender::LevelPackage_QueryLevelGift(false);
    if (!data.OnlinePackage_IsDataValid) GiftPackageMsgSender::OnlinePackage_QueryPackage(false);
}

// With a valid cache the event is raised before this method returns, so a listener has to be
// attached before the call.
void GiftPackagesDataRequests::SignInPackage_RequestData(GiftPackagesData& data) {
    if (!data.SignInPackage_IsDataValid)
        GiftPackageMsgSender::SignInPackage_QuerySignIn(true);
    else
        data.SignInPackage_UpdateDataEvent(data.SignInPackage_Today, data.SignInPackage_RemedyCost,
                                           data.SignInPackage_DataList);
}

void GiftPackagesDataRequests::LoginPackage_RequestData(GiftPackagesData& data) {
    if (!data.LoginPackage_IsDataValid)
        GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(true);
    else
        data.LoginPackage_UpdateDataEvent(data.LoginPackage_MaxDay, data.LoginPackage_DataList);
}

void GiftPackagesDataRequests::LevelPackage_RequestData(GiftPackagesData& data) {
    if (!data.LevelPackage_IsDataValid)
        GiftPackageMsgSender::LevelPackage_QueryLevelGift(true);
    else
        data.LevelPackage_UpdateDataEvent(data.LevelPackage_DataList);
}

// The seconds come from the cached data, not from OnlinePackageTimer.
void GiftPackagesDataRequests::OnlinePackage_RequestLocalData(GiftPackagesData& data) {
    if (!data.OnlinePackage_IsDataValid)
        GiftPackageMsgSender::OnlinePackage_QueryPackage(true);
    else
        data.OnlinePackage_UpdateDataEvent(data.OnlinePackage_OnlineTime, data.OnlinePackage_DataList);
}

void GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(
    GiftPackagesData& data, int32_t onlineTime, const RecordList<QueryDailyOnlineListRe>* dataList) {
    // Set before the closing OnlinePackage_RequestLocalData, which tests it. Were it still false
    // there, the update would send a new query instead of raising the event, and each reply would
    // lead to another query.
    data.OnlinePackage_IsDataValid = true;
    data.OnlinePackage_OnlineTime = onlineTime;
    // Dropping the old entries first keeps repeated replies from doubling the list. A null
    // dataList leaves it empty, and the family still counts as valid.
    data.OnlinePackage_DataList.clear();
    if (dataList) {
        for (const auto& record : *dataList) {
            if (!record) continue;
            const OnlinePackageInfo* row = XmlFile::Instance().GetOnlinePackageInfoByNo(record->getNo());
            if (!row) continue;  // a gift the table does not know is not shown
            auto item = std::make_shared<OnlinePackageItemData>();
            item->No = record->getNo();
            item->State = record->getIsGet();
            // Minutes from the table; the product is kept in range so a huge row cannot overflow.
            const int64_t seconds = static_cast<int64_t>(row->NeedMinutes) * 60;
            // 30 minutes give 1800 seconds. 40,000,000 minutes would give 2,400,000,000, above the
            // int32_t maximum, and are cut to 2,147,483,647.
            item->NeedSeconds = static_cast<int32_t>(std::clamp<int64_t>(
                seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            // The bound is inclusive: with 1800 seconds needed, 1799 are too few and 1800 are
            // enough. This looks at time alone; the server's taken mark is kept in State.
            item->CanAward = onlineTime >= item->NeedSeconds;
            data.OnlinePackage_DataList.push_back(std::move(item));
        }
    }
    // Runs once the list is complete, so the red dot is not worked out from a half-built one.
    data.RefreshOnlineRedDot();
    // Without a counter the cache and the event still work. The counter gets the address of the
    // model's own list, the same one the next reply clears and refills.
    if (OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance()) {
        timer->ResetTotalSeconds(data.OnlinePackage_OnlineTime);
        timer->UpdateCheckList(&data.OnlinePackage_DataList);
    }
    OnlinePackage_RequestLocalData(data);
}

}  // namespace game
