#pragma once
// The record of one bag entry wherever the protocol carries bag items.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class BagItemRe final : public MessageBody {
    GAME_RECORD(BagItemRe)
    GAME_FIELD(int32_t, itemId, ItemId)      // unique per role; changes find the entry by it
    GAME_FIELD(uint8_t, itemType, ItemType)  // PropType code of the Prop table
    GAME_FIELD(int32_t, itemNo, ItemNo)      // the Prop table row
    GAME_FIELD(int32_t, itemNum, ItemNum)    // count held; 0 in a change notice: the entry is gone
    GAME_FIELD(uint8_t, colour, Colour)      // grade colour
    GAME_FIELD(uint8_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
