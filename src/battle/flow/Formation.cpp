#include "battle/flow/Formation.h"

#include "tables/CSVFormation.h"

namespace game {

engine::Vector3 Formation::GetPosG(int nIndex) const {
    const CSVFormation* table = CSVFormation::GetFormation(static_cast<int32_t>(miliType_), isMove_);
    if (!table) return pos_;
    const CSVFormation::Item* item = table->m_kItems.Find(nIndex);
    if (!item) return pos_;
    engine::Vector3 flat(dir_.x, 0, dir_.z);
    engine::Quaternion turn =
        flat.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(flat) : engine::Quaternion::identity;
    return pos_ + turn * (engine::Vector3(item->fX, item->fY, item->fZ) * scale_);
}

}  // namespace game
