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

    if (data.isKillNpc) {
        kGo->SetActive(false);
        auto create = std::make_unique<UnitFSMStateCreate>(StateID::UNIT_SID_CREATE, this);
        FSMState* first = create.get();
        m_kMachine.AddState(std::move(create));
        m_kMachine.SetDefaultState(first);
        m_kMachine.AddState(std::make_unique<UnitFSMStateIdle>(StateID::UNIT_SID_IDLE, this));
    } else {
        auto idle = std::make_unique<UnitFSMStateIdle>(StateID::UNIT_SID_IDLE, this);
        FSMState* first = idle.get();
        m_kMachine.AddState(std::move(idle));
        m_kMachine.SetDefaultState(first);
    }
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_ATTACK, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_SKILL_ATTACK, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_SKILL_PREPARE, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_SKILL_POWER, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateMove>(StateID::UNIT_SID_MOVE, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateQuickMove>(StateID::UNIT_SID_QUICK_MOVE, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateDeath>(StateID::UNIT_SID_DEATH, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_ESCAPE, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateUnderAttack>(StateID::UNIT_SID_UNDER_ATTACK, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttack>(StateID::UNIT_SID_ATTACK_FLY, this));
    m_kMachine.AddState(std::make_unique<UnitFSMStateAttackDown>(StateID::UNIT_SID_ATTACK_DOWN, this));

    updateTargetPos(kGo->transform()->position(), false, false);
}

}  // namespace game
