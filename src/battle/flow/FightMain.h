#pragma once
// FightMain: the battle scene's root behaviour. Its instance is present only while a battle
// scene runs (set in Awake, null once the component is gone). So far the army registry and the
// pause switch of the battle loop; the battle's states, pools and services join it with the
// battle. Main thread only.
#include "battle/flow/BattleWarriors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace game {

class FightMain final : public engine::Behaviour {
public:
    // The running battle's root, or null outside battle scenes.
    static FightMain* s_instance();

    // The army registry. Its battle kind is the role's current battle state when the scene
    // starts.
    BattleWarriors& getBattleWarriors() { return battleWarriors_; }

    // True pauses the battle loop, false resumes it (the connection supervision pauses a battle
    // while it reconnects; the reconnection reply resumes it).
    bool get_m_bFightingIsPausing() const { return m_bFightingIsPausing; }
    void set_m_bFightingIsPausing(bool value) { m_bFightingIsPausing = value; }

    // The object under which every army's models are parented: the child "SoldierRoot" of the
    // battle root (made when the scene has none).
    engine::GameObject* get_m_kSoldrieRoot() const { return m_kSoldrieRoot.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    BattleWarriors battleWarriors_;
    engine::Ref<engine::GameObject> m_kSoldrieRoot;
    bool m_bFightingIsPausing = false;
};

}  // namespace game
