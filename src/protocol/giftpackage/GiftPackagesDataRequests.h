#pragma once
// GiftPackagesDataRequests: what the gift package data does that asks the server: the gift
// package queries (and the online reply's update, which ends in one), beside the sender; the
// package data itself is model/GiftPackagesData.h. Main thread only. A request raises the
// family's update event from the cache while the family is valid, else sends its query with
// the wait panel.
#include <cstdint>

#include "net/RecordClass.h"

namespace game {

class GiftPackagesData;
class QueryDailyOnlineListRe;

class GiftPackagesDataRequests {
public:
    // Sends, without the wait panel, the sign-in, log-in, level and online queries of the
    // families not valid, in that order.
    static void MakeSureDataIsValid(GiftPackagesData& data);
    static void SignInPackage_RequestData(GiftPackagesData& data);
    static void LoginPackage_RequestData(GiftPackagesData& data);
    static void LevelPackage_RequestData(GiftPackagesData& data);
    // Rebuilds the online entries from the reply (gifts without an OnlinePackage row are left
    // out), sets red dot 29, hands the seconds and the list to the online-time counter, then
    // runs OnlinePackage_RequestLocalData.
    static void OnlinePackage_UpdateCacheData(GiftPackagesData& data, int32_t onlineTime,
                                              const RecordList<QueryDailyOnlineListRe>* dataList);
    static void OnlinePackage_RequestLocalData(GiftPackagesData& data);
};

}  // namespace game
