#pragma once
// The record of one bag entry wherever the protocol carries bag items, the bag's change notices
// (items 0xD101, pieces 0xD107) and the use, sale and chip compose requests and replies. Fields in
// wire order, big-endian.
#include <cstdint>
#include <string>
#include <memory>

#include "net/MessageBody.h"
#include "net/records/EquipRecords.h"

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

// No id constant; no screen sends it.
class QueryItemReq final : public MessageBody {
    GAME_RECORD(QueryItemReq)
    GAME_FIELD(int32_t, type, Type)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD101, unasked: bag items changed; each entry the new state (itemNum 0: gone).
class QueryItemResp final : public MessageBody {
    GAME_RECORD(QueryItemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BagItemRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD107, unasked: bag pieces changed (equipNum below 1: the piece left the bag).
class QueryEquipResp final : public MessageBody {
    GAME_RECORD(QueryEquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<EquipDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD102: use `propNum` of bag entry `propId` (item `propNo`).
class PropUseReq final : public MessageBody {
    GAME_RECORD(PropUseReq)
    GAME_FIELD(int32_t, propId, PropId)
    GAME_FIELD(int32_t, propNo, PropNo)
    GAME_FIELD(int32_t, propNum, PropNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD103. `gainItem`: "number,id,count" groups joined by ",", empty when nothing was gained.
class PropUseResp final : public MessageBody {
    GAME_RECORD(PropUseResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, propId, PropId)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(int32_t, itemNum, ItemNum)
    GAME_FIELD(int32_t, extraPropId, ExtraPropId)
    GAME_FIELD(std::string, gainItem, GainItem)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD104: `flag` 1 for a piece of equipment, else the entry's itemType.
class SellItemReq final : public MessageBody {
    GAME_RECORD(SellItemReq)
    GAME_FIELD(int32_t, itemId, ItemId)
    GAME_FIELD(int32_t, num, Num)
    GAME_FIELD(uint8_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD105: the proceeds as one resource change.
class SellItemResp final : public MessageBody {
    GAME_RECORD(SellItemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, itemId, ItemId)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(int32_t, num, Num)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD122: build item `itemNo` (a ChipCompose row) from its chips.
class ComposeChipReq final : public MessageBody {
    GAME_RECORD(ComposeChipReq)
    GAME_FIELD(int32_t, itemNo, ItemNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD123: the chip entry spent and the gain text of what was built.
class ComposeChipResp final : public MessageBody {
    GAME_RECORD(ComposeChipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, itemId, ItemId)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(int16_t, itemNum, ItemNum)
    GAME_FIELD(std::string, gainItem, GainItem)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
