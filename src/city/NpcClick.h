#pragma once
// NpcClick: a city NPC's tap and the one place where NPC functions are decided. The behaviour
// sits on every NPC object ("npc_" + number): Start wires the tap listener and, for the gate
// and the stage NPC (reached through their portals), switches the tap off. OpenNpcFunction is
// also the arrival handler of every walk to an NPC and the gate portal's action.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "tables/StageRows.h"

namespace game {

class NpcClick : public engine::Behaviour {
public:
    static constexpr float CLICK_RADIUS = 3.0f;

    SceneNpcInfo npcInfo;  // the row of this NPC in the current city
    bool hasInfo = false;  // a row was found
    bool tappable = true;  // false for the gate and the stage NPC

    void Start() override;
    // The tap: an NPC with a function walks the own role to it (the parameter true marks a
    // tap); a plain NPC opens at once within CLICK_RADIUS, farther away nothing happens.
    void ClickNpc(engine::GameObject* go);

    // Opens what NPC npcId of the current city offers; attachParam is the walk's parameter
    // (true for a tap, a "a_b" / "t_a_b" text for the stage NPC, empty otherwise).
    static void OpenNpcFunction(int32_t npcId, std::any attachParam);
    // The close handler of a task's NPC conversation: the next talk step is stored, reported
    // and the task goes on.
    static void OnNPCTalkFinished(std::any obj);
};

}  // namespace game
