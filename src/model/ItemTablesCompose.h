#pragma once
// ItemTablesCompose: the compose checks of the item tables: what a recipe needs and whether it
// can be composed, counted against what the bag holds, so they live beside the bag (model/); the
// recipes themselves are tables/ItemTables.h. Main thread only.
#include <cstdint>

#include "tables/ItemTables.h"
#include "tables/TableList.h"

namespace game {

class ItemTablesCompose {
public:
    // 1 when the bag holds enough of the chip for the recipe made of it alone, else 0.
    static int32_t CheckIsCanComposeByChipNo(const ItemTables& tables, int32_t chipNo);
    // The materials (item number -> count) to use for needNum units of needNo, given the bag.
    // type 1 reports each step through the compose-step report (SetComposeStepReport). A recipe chain deeper
    // than ItemTables::kMaxComposeDepth (a cycle in the table) is logged once and treated as a component
    // that can neither be held nor composed.
    static TableMap<int32_t, int32_t> GetComposeNeedItemNum(const ItemTables& tables, int32_t needNo,
                                                            int32_t type, int32_t needNum);
    // 0 when the bag cannot make composeNum units of composeNo, 1 when it can from the direct
    // components, 2 when some direct component must be made first.
    static int32_t CheckIsCanCompose(const ItemTables& tables, int32_t composeNo, int32_t composeNum,
                                     uint8_t type);
    // Where the compose checks of type 1 report each step (the item and the count needed): the
    // awakening-compose screen installs it while it is open, so the store includes no screen.
    // None installed: nothing is reported. Kept across Reset.
    using ComposeStepReport = void (*)(int32_t itemNo, int32_t needNum);
    static void SetComposeStepReport(ComposeStepReport report);
};

}  // namespace game
