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
    if (!row) return 0;
    const int32_t* num = row->m_VipFuncNum.Find(static_cast<int32_t>(type));
    return num ? *num : 0;
}

}  // namespace game
