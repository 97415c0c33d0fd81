#pragma once
// SceneNpcPatrol: makes a city NPC walk its patrol route when the ScenePatrol table has one for
// it. So far the NPC number the city gives it.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class SceneNpcPatrol : public engine::Behaviour {
public:
    int32_t npcNo = 0;
    void SetNpcNo(int32_t no) { npcNo = no; }
};

}  // namespace game
