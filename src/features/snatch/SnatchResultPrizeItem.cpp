/*
 * Fills one row of the snatch result list from one result of the reply. InitInfo finds the row's
 * widgets by child name, writes the title and then either the silver, experience and item cells of
 * a won fight or zeros and the lose mark. It expects a freshly cloned row, as nothing here removes
 * the cells or the lose mark of an earlier fill.
 */
#include "features/snatch/SnatchResultPrizeItem.h"

#include "core/Logger.h"
#include "core/TextParse.h"
#include "net/records/PveFightRecords.h"
#include "net/records/SnatchRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchResultPrizeItem);

namespace {

template <class W>
W* Widget(engine::Transform* row, const char* name) {
    engine::Transform* t = row->Find(name);
    return t ? t->gameObject()->GetComponent<W>() : nullptr;
}

void Cell(widgets::UIGrid* grid, int32_t itemNo) {
    if (!grid) return;
    if (CommonItemShow* cell = CommonItemShow::Create(grid->transform(), 2, itemNo, 0, 0, true, -1, false, false, nullptr)) {
        cell->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        cell->transform()->set_localScale(engine::Vector3(1, 1, 1));
    }
    grid->Reposition();
}

}  // namespace

// Maps a zero-based index to a numeral counted from one: 0 gives "一", 4 gives "五", and a value
// outside 0 to 4 gives an empty string.
std::string SnatchResultPrizeItem::IntToChinese(int32_t count) {
    static const char* const kWords[] = {"一", "二", "三", "四", "五"};
    return count >= 0 && count < 5 ? kWords[count] : "";
}

void SnatchResultPrizeItem::InitInfo(std::shared_ptr<LootPrizeRe> info, int32_t count, int32_t snatchWin, bool last,
                                     int32_t stoneNo) {
    engine::Transform* row = transform();
    mTitle = Widget<widgets::UILabel>(row, "Title");
    mSilverNum = Widget<widgets::UILabel>(row, "SilverNum");
    mExpNum = Widget<widgets::UILabel>(row, "ExpNum");
    mItemGrid = Widget<widgets::UIGrid>(row, "ItemGrid");
    if (engine::Transform* lose = row->Find("Lose")) mLose = lose->gameObject();
    mInfo = std::move(info);
    if (mTitle) mTitle->set_text(XmlFile::Instance().GetText("snatch_count", {IntToChinese(count)}));
    // The title is already set, so a null result still shows as a numbered row.
    if (!mInfo) return;
    if (mInfo->getFightSuccess() == 1) {
        for (const auto& p : mInfo->getPrize()) {
            if (!p) continue;
            if (p->getNo() == "money" && mSilverNum) mSilverNum->set_text(std::to_string(p->getNum()));
            else if (p->getNo() == "exp" && mExpNum) mExpNum->set_text(std::to_string(p->getNum()));
        }
        const auto& cards = mInfo->getCardPrize();
        if (!cards.empty() && cards[0]) {
            if (std::optional<int32_t> no = ParseInt32(cards[0]->getNo())) Cell(mItemGrid.get(), *no);
            else Logger::LogError("snatch prize \"" + cards[0]->getNo() + "\" is no item number: no cell");
        }
        // The fragment is shown at most once for the whole list, on the last row, and only if that
        // row's fight was won and the loot code is 1.
        if (last && snatchWin == 1) Cell(mItemGrid.get(), stoneNo);
        return;
    }
    if (mSilverNum) mSilverNum->set_text("0");
    if (mExpNum) mExpNum->set_text("0");
    if (mLose) mLose->SetActive(true);
}

}  // namespace game
