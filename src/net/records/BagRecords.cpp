#include "net/records/BagRecords.h"

namespace game {

void BagItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemId", 0);
    ps.add("itemType", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
    ps.add("colour", 0);
    ps.add("level", 0);
}

GAME_REGISTER_RECORD(BagItemRe)

}  // namespace game
