/*
 * Answers VIP questions from the table row of a level, using 0 when there is no answer.
 */
#include "features/shop/VIP.h"

#include "model/ShopPaymentData.h"
#include "tables/XmlFile.h"

namespace game {

VIP& VIP::get_Instance() {
    static VIP instance;
    return instance;
}

int32_t VIP::GetFuncNum(VipFuncType type) const {
    const VIPInfo* row = XmlFile::Instance().GetVIPInfo(ShopPaymentData::get_CURRENT_VIP_LEVEL());
    if (!row || row->m_VipFuncNum.empty()) return 0;
    const int32_t* num = row->m_VipFuncNum.Find(static_cast<int32_t>(type));
    return num ? *num : 0;
}

int32_t VIP::GetVipNextExp(int curVipLevel) const {
    if (curVipLevel < 0) return 0;
    const XmlFile& xml = XmlFile::Instance();
    const int32_t highest = xml.GetMaxVipLevel();
    if (highest < 1) return 0;
    // Tested before the next row is looked up. With a highest level of 15, level 14 gives row 15's
    // threshold, 15 gives -1 and 16 gives 0.
    if (curVipLevel == highest) return -1;
    if (curVipLevel > highest) return 0;
    const VIPInfo* next = xml.GetVIPInfo(curVipLevel + 1);
    return next ? next->m_VipNeedGold : 0;
}

}  // namespace game
