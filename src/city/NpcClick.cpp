#include "city/NpcClick.h"

#include <string>

#include "core/Logger.h"

namespace game {

void NpcClick::OpenNpcFunction(int32_t npcNo, std::any) {
    Logger::Log("NpcClick: function of NPC " + std::to_string(npcNo) + " not built yet");
}

}  // namespace game
