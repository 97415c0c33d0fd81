#include "features/stages/PassNetworkMessage.h"

#include "core/Logger.h"

namespace game {

void PassNetworkMessage::RequestServerFightEnd(int64_t fightId) {
    Logger::Log(std::string("PassNetworkMessage.RequestServerFightEnd") + " " + std::to_string(fightId));
}

}  // namespace game
