#pragma once
// BagMsgSender: the bag's requests to the game server. Static, main thread. Each opens the wait
// indicator, fills its record from the arguments unchecked and sends it; with the game
// connection down the wait indicator closes again and the id is logged (no retry). The replies
// go to BagMsgReceiver.
#include <cstdint>

namespace game {

class BagMsgSender {
public:
    // 0xD102: use `num` of bag entry `id` (item `no`).
    static void UseProp(int32_t id, int32_t no, int32_t num);
    // 0xD104: sell `num` of entry or piece `id`; `flag` 1 for a piece, else the entry's itemType.
    static void SellProp(int32_t id, int32_t num, uint8_t flag);
    // 0xD122: build item `itemNo` from its chips.
    static void ComposeChip(int32_t itemNo);
};

}  // namespace game
