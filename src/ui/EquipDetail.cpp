/*
 * Binds the attribute block's objects once in the constructor and refills them for each piece
 * passed to SetEquipDetailData. The labels found at construction are reused by index, so they
 * follow the pair order of BuildPairs. A null transform leaves the references empty, and filling
 * then changes nothing on screen.
 */
#include "ui/EquipDetail.h"

#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/XmlFile.h"

namespace game {

EquipDetail::EquipDetail(engine::Transform* tran) {
    if (!tran) return;
    m_obj = tran->gameObject();
    uigrid = tran->Find("Info/Attri/Grid");
    const auto found = equipattri::FindRowLabels(tran);
    for (size_t i = 0; i < found.size(); ++i) labels[i] = found[i];
    GemInfo = tran->Find("Info/Attri/Grid/GemInfo");
}

void EquipDetail::SetEquipDetailData(const std::shared_ptr<EquipDetailRe>& equipDetailRe) {
    const std::shared_ptr<EquipInfoRe> info = equipDetailRe ? equipDetailRe->getEquipInfo() : nullptr;
    if (!info) return;
    // The result may be null; BuildPairs accepts that and the rows then show no property record's
    // additions.
    const std::shared_ptr<HeroPropertyRe> base =
        HeroData::Instance().GetEquipBasePropertyRe(info->getEquipNo(), info->getLevel());
    if (const EquipInfo* row = XmlFile::Instance().GetEquipInfo(info->getEquipNo())) {
        const auto pairs = equipattri::BuildPairs(*row, base.get());
        for (size_t i = 0; i < pairs.size(); ++i) equipattri::SetAttriLabel(labels[i].get(), pairs[i]);
    }
    // Runs after the rows are filled because it also lays out the grid, and it runs even when the
    // piece has no table row.
    setEquipStone(*info);
    firstSetData = false;
}

void EquipDetail::setEquipStone(const EquipInfoRe& equipInfoRe) {
    equipattri::SetEquipStone(m_obj ? m_obj->transform() : nullptr, equipInfoRe);
}

}  // namespace game
