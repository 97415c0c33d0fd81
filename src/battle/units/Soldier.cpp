#include "battle/units/Soldier.h"

#include <memory>

#include "battle/units/Warrior.h"

namespace game {

Soldier::Soldier(engine::GameObject* kGo, Warrior* kWarror, int index) : Unit(kGo, kWarror) {
    m_nIndex = index;
    const WarriorData& data = kWarror->getWarriorData();
    speed = data.speed;
    initQuaternion = kGo->transform()->rotation();
    if (data.isRevive) m_bDeathDestroy = false;

    if (data.isKillNpc) kGo->SetActive(false);
    AddSharedStates(data.isKillNpc, StateID::UNIT_SID_ESCAPE);

    updateTargetPos(kGo->transform()->position(), false, false);
}

}  // namespace game
