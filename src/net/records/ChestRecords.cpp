#include "net/records/ChestRecords.h"

namespace game {

void ChestItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("id");
    ps.add("itemNo");
    ps.add("itemNum");
    ps.add("itemType");
}

GAME_REGISTER_RECORD(ChestItemRe)

}  // namespace game
