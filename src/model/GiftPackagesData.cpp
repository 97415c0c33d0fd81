/*
 * Caches four gift families that follow one pattern: an update replaces the list, sets the
 * validity flag and raises the update event, and a mark call edits one cached entry and raises the
 * finish event. Events come last, so handlers that read the singleton see the new state. For the
 * online family this code only marks, forwards award changes and computes the red dot.
 */
#include "model/GiftPackagesData.h"

#include <algorithm>

#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "tables/XmlFile.h"

namespace game {

GiftPackagesData& GiftPackagesData::Instance() {
    static GiftPackagesData instance;
    return instance;
}

void GiftPackagesData::Clear() {
    // With the flag false, the next request queries the server instead of raising from the cache.
    // Clear raises no event, so open screens are not told.
    SignInPackage_IsDataValid = false;
    SignInPackage_Today = 1;
    SignInPackage_RemedyCost = kNoRemedyCost;
    SignInPackage_DataList.clear();
    LoginPackage_IsDataValid = false;
    LoginPackage_MaxDay = 1;
    LoginPackage_DataList.clear();
    LevelPackage_IsDataValid = false;
    LevelPackage_DataList.clear();
    OnlinePackage_IsDataValid = false;
    OnlinePackage_OnlineTime = 0;
    OnlinePackage_DataList.clear();
}

// ---- sign-in ----

void GiftPackagesData::SignInPackage_UpdateCacheData(int32_t today, int32_t remedyCost,
                                                     const RecordList<QueryCheckInListItemRe>* dataList) {
    if (!dataList) return;
    SignInPackage_IsDataValid = true;
    SignInPackage_Today = today;
    SignInPackage_RemedyCost = remedyCost;
    // An empty list is a valid reply: it empties the cache, and the family still counts as valid.
    SignInPackage_DataList.assign(dataList->begin(), dataList->end());
    SignInPackage_UpdateDataEvent(SignInPackage_Today, SignInPackage_RemedyCost, SignInPackage_DataList);
}

void GiftPackagesData::SignInPackage_MarkGivenDayFinished(int32_t day, int32_t isVip) {
    for (auto& entry : SignInPackage_DataList) {
        // Null entries are skipped, and the break below leaves later entries with the same day
        // unmarked.
        if (!entry || entry->getDay() != day) continue;
        if (isVip != 0)
            entry->setIsGetVip(1);
        else
            entry->setCheckIn(1);
        break;
    }
    SignInPackage_FinisheDataEvent(day, isVip);
}

// ---- seven-day log-in ----

void GiftPackagesData::LoginPackage_UpdateCacheData(int32_t maxDay,
                                                    const RecordList<QueryCheckIn7DayListItemRe>* dataList) {
    if (!dataList) return;
    LoginPackage_IsDataValid = true;
    LoginPackage_MaxDay = maxDay;
    LoginPackage_DataList.assign(dataList->begin(), dataList->end());
    LoginPackage_UpdateDataEvent(LoginPackage_MaxDay, LoginPackage_DataList);
}

void GiftPackagesData::LoginPackage_MarkGivenDayFinished(int32_t no) {
    for (auto& entry : LoginPackage_DataList) {
        // The key is the entry's No, not a day count, despite the method's name.
        if (!entry || entry->getNo() != no) continue;
        entry->setCheckIn(1);
        break;
    }
    LoginPackage_FinisheDataEvent(no);
}

// ---- level ----

void GiftPackagesData::LevelPackage_UpdateCacheData(const RecordList<QueryLevelGiftListRe>* dataList) {
    if (!dataList) return;
    LevelPackage_IsDataValid = true;
    LevelPackage_DataList.assign(dataList->begin(), dataList->end());
    LevelPackage_UpdateDataEvent(LevelPackage_DataList);
}

void GiftPackagesData::LevelPackage_MarkGivenDayFinished(int32_t no) {
    for (auto& entry : LevelPackage_DataList) {
        if (!entry || entry->getNo() != no) continue;
        entry->setIsGet(1);
        break;
    }
    LevelPackage_FinisheDataEvent(no);
}

// ---- online ----

void GiftPackagesData::OnlinePackage_MarkGivenNoFinished(int32_t no) {
    for (auto& item : OnlinePackage_DataList) {
        if (item->No != no) continue;
        // Both fields change together, so the gift reads as taken and no longer claimable.
        item->CanAward = false;
        item->State = 1;
        break;
    }
    // Runs before the event so that handlers find the dot up to date. If gift 1 was just taken and
    // gift 2 is still claimable, the dot stays on.
    RefreshOnlineRedDot();
    OnlinePackage_FinishDataEvent(no);
}

// Only raises the event: it changes neither the item nor the red dot, so the caller has to deal
// with those itself.
void GiftPackagesData::OnlinePackage_NotifyAwardStateChanged(int32_t no, bool canAward) {
    OnlinePackage_UpdateAwardStateByNoEvent(no, canAward);
}

void GiftPackagesData::RefreshOnlineRedDot() {
    bool claimable = false;
    // State is tested as well as CanAward, so a taken gift never lights the dot even if its
    // CanAward is still set. An empty list turns the dot off.
    for (const auto& item : OnlinePackage_DataList) claimable |= item->CanAward && item->State != 1;
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::GIFTPACKAGE_ONLINE), claimable ? 1 : 0);
}

}  // namespace game
