#pragma once
// Formation: the slot layout of an arm type (standing or moving variant) around a commander
// pose. Slot i is the arm type's formation table row of id i, scaled and turned to the
// commander's facing; a slot the table lacks (or an arm type without table) stands on the
// commander. Main thread only.
#include "battle/units/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class Formation {
public:
    Formation() = default;
    Formation(EMiliType miliType, engine::Vector3 vPos, engine::Vector3 vDir, float vScale, int nPosInUse, bool isMove)
        : miliType_(miliType), scale_(vScale), posInUse_(nPosInUse), isMove_(isMove) {
        SetCammanderPosAndDir(vPos, vDir);
    }
    void SetCammanderPosAndDir(engine::Vector3 kPos, engine::Vector3 kDir) {
        pos_ = kPos;
        dir_ = kDir;
    }
    engine::Vector3 GetPosG(int nIndex) const;
    int GetPosInUse() const { return posInUse_; }
    bool IsMove() const { return isMove_; }

private:
    EMiliType miliType_ = EMiliType::MT_Building;
    engine::Vector3 pos_;
    engine::Vector3 dir_ = engine::Vector3::forward;
    float scale_ = 1.0f;
    int posInUse_ = 0;
    bool isMove_ = false;
};

}  // namespace game
