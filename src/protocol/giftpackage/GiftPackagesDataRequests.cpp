// The members of GiftPackagesData that ask the server: they send the gift package queries (and the
// online reply's update ends in one), so they live beside the sender; the package data itself is model/GiftPackagesData.cpp.
#include "model/GiftPackagesData.h"

#include <algorithm>

#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

void GiftPackagesData::MakeSureDataIsValid() {
    if (!SignInPackage_IsDataValid) GiftPackageMsgSender::SignInPackage_QuerySignIn(false);
    if (!LoginPackage_IsDataValid) GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(false);
    if (!LevelPackage_IsDataValid) GiftPackageMsgSender::LevelPackage_QueryLevelGift(false);
    if (!OnlinePackage_IsDataValid) GiftPackageMsgSender::OnlinePackage_QueryPackage(false);
}

void GiftPackagesData::SignInPackage_RequestData() {
    if (!SignInPackage_IsDataValid)
        GiftPackageMsgSender::SignInPackage_QuerySignIn(true);
    else
        SignInPackage_UpdateDataEvent(SignInPackage_Today, SignInPackage_RemedyCost, SignInPackage_DataList);
}

void GiftPackagesData::LoginPackage_RequestData() {
    if (!LoginPackage_IsDataValid)
        GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(true);
    else
        LoginPackage_UpdateDataEvent(LoginPackage_MaxDay, LoginPackage_DataList);
}

void GiftPackagesData::LevelPackage_RequestData() {
    if (!LevelPackage_IsDataValid)
        GiftPackageMsgSender::LevelPackage_QueryLevelGift(true);
    else
        LevelPackage_UpdateDataEvent(LevelPackage_DataList);
}

void GiftPackagesData::OnlinePackage_RequestLocalData() {
    if (!OnlinePackage_IsDataValid)
        GiftPackageMsgSender::OnlinePackage_QueryPackage(true);
    else
        OnlinePackage_UpdateDataEvent(OnlinePackage_OnlineTime, OnlinePackage_DataList);
}

void GiftPackagesData::OnlinePackage_UpdateCacheData(int32_t onlineTime,
                                                     const RecordList<QueryDailyOnlineListRe>* dataList) {
    OnlinePackage_IsDataValid = true;
    OnlinePackage_OnlineTime = onlineTime;
    OnlinePackage_DataList.clear();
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
            item->NeedSeconds = static_cast<int32_t>(std::clamp<int64_t>(
                seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            item->CanAward = onlineTime >= item->NeedSeconds;
            OnlinePackage_DataList.push_back(std::move(item));
        }
    }
    RefreshOnlineRedDot();
    if (OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance()) {
        timer->ResetTotalSeconds(OnlinePackage_OnlineTime);
        timer->UpdateCheckList(&OnlinePackage_DataList);
    }
    OnlinePackage_RequestLocalData();
}

}  // namespace game
