#pragma once
// EquipDetail: the attribute block of the hero screens' equipment view, a plain object bound to
// the block's transform when built. SetEquipDetailData fills its rows and gem block for one piece
// (the rows, pairs and formats of EquipAttributeRows).
#include <array>
#include <memory>

#include "platform/engine/Object.h"
#include "ui/EquipAttributeRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EquipDetailRe;
class EquipInfoRe;

class EquipDetail {
public:
    explicit EquipDetail(engine::Transform* tran);

    // Fills the 25 rows and the gems of the piece; a piece without a table row hides nothing and
    // shows nothing new.
    void SetEquipDetailData(const std::shared_ptr<EquipDetailRe>& equipDetailRe);
    static void SetAttriLabel(widgets::UILabel* label, const int32_t (&values)[2]) {
        equipattri::SetAttriLabel(label, values);
    }
    static void SetAttriLabel(widgets::UILabel* label, const float (&values)[2]) {
        equipattri::SetAttriLabel(label, values);
    }
    void setEquipStone(const EquipInfoRe& equipInfoRe);

    engine::Ref<engine::GameObject> m_obj;
    engine::Ref<engine::Transform> uigrid;
    std::array<engine::Ref<widgets::UILabel>, equipattri::kRowCount> labels;  // in row order
    engine::Ref<engine::Transform> GemInfo;
    bool firstSetData = true;
};

}  // namespace game
