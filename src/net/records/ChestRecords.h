#pragma once
// Chest records: one item won. Carried by the chest draw reply and by the time-limited
// activity's award reply (the items a hero draw produced).
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// id: the id the new entry gets (bag item, equipment or magic item); itemNo its item number;
// itemNum its count; itemType how it is filed: 1 and 3 props, 2 equipment, 4 a hero or hero
// soul stone, 7 a magic item.
class ChestItemRe final : public MessageBody {
    GAME_RECORD(ChestItemRe)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(uint8_t, itemNum, ItemNum)
    GAME_FIELD(uint8_t, itemType, ItemType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
