#pragma once
// SnatchResultPrizeItem: one row of the five-fold snatch list of "SnatchResultPanel" (rows
// "PrizeItem0" to "PrizeItem4"): its number in words, the silver and experience won, the first
// card prize as an item cell, on the last row the fragment when it was taken; a lost snatch
// reads "0", "0" with the lose mark. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class LootPrizeRe;

class SnatchResultPrizeItem : public engine::Behaviour {
public:
    void InitInfo(std::shared_ptr<LootPrizeRe> info, int32_t count, int32_t snatchWin, bool last, int32_t stoneNo);
    // "一" to "五" for 0 to 4, "" otherwise.
    static std::string IntToChinese(int32_t count);

    engine::Ref<widgets::UILabel> mTitle, mSilverNum, mExpNum;
    engine::Ref<widgets::UIGrid> mItemGrid;
    engine::Ref<engine::GameObject> mLose;
    std::shared_ptr<LootPrizeRe> mInfo;
};

}  // namespace game
