// Registration of the three head classes, so the message configuration can name them.
#include "net/GameMessageHead.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"

namespace game {

GAME_REGISTER_RECORD(GameMessageHead)
GAME_REGISTER_RECORD(PVPMessageHead)
GAME_REGISTER_RECORD(StateServerMessageHead)

}  // namespace game
