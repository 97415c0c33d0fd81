// The compose checks of the item tables, counted against what the bag holds.
#include "model/ItemTablesCompose.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonUtils.h"
#include "model/BagItemData.h"
#include "platform/engine/Debug.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// How many of an item the bag holds: awakening chips among the chips, other props among the
// props. Equipment, magic items and heroes are not compose materials; they count as none.
int32_t HeldCount(int32_t itemNo) {
    const BagItemData& bag = BagItemData::Instance();
    const BagItemRe* record = nullptr;
    if (CommonUtils::IsAwakeningChip(itemNo))
        record = bag.GetChipByNo(itemNo);
    else if (CommonUtils::IsProp(itemNo))
        record = bag.GetBagItemByNo(itemNo);
    return record ? record->getItemNum() : 0;
}

// Kept outside the store, so a Reset does not drop the screen's callback.
ItemTablesCompose::ComposeStepReport& ComposeStepReporter() {
    static ItemTablesCompose::ComposeStepReport report = nullptr;
    return report;
}

// What one recipe needs, by item number in the order first met. A recipe names a handful of
// materials, so a flat list searched in place serves (the checks run for every slot a screen
// draws); the table map is made only where the result is handed out.
class NeedList {
public:
    using Entry = std::pair<int32_t, int32_t>;
    int32_t* Find(int32_t key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool ContainsKey(int32_t key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return true;
        return false;
    }
    void Add(int32_t key, int32_t value) { entries_.emplace_back(key, value); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    TableMap<int32_t, int32_t> ToMap() const {
        TableMap<int32_t, int32_t> map;
        for (const auto& [key, value] : entries_) map.Add(key, value);
        return map;
    }

private:
    std::vector<Entry> entries_;
};

void AddCount(NeedList& map, int32_t key, int64_t count) {
    if (int32_t* at = map.Find(key))
        *at = ClampToInt32(static_cast<int64_t>(*at) + count);
    else
        map.Add(key, ClampToInt32(count));
}

// One compose check: the recursion over recipes with its depth guard. A recipe chain deeper
// than any real one can only be a cycle in the table; it is reported once per check.
struct ComposeWalk {
    const ItemTables& store;
    int32_t type;
    bool cycled = false;

    NeedList Need(int32_t needNo, int32_t needNum, int32_t depth) {
        if (type == 1)
            if (ItemTablesCompose::ComposeStepReport report = ComposeStepReporter()) report(needNo, needNum);
        NeedList result;
        const ChipComposeInfo* recipe = store.GetChipComposeInfo(needNo);
        if (recipe && depth >= ItemTables::kMaxComposeDepth) {
            if (!cycled)
                engine::Debug::LogError("ChipCompose.xml recipes go round in a cycle, the no is:" +
                                        std::to_string(needNo));
            cycled = true;
            recipe = nullptr;  // from here on: neither held nor composable
        }
        if (!recipe) {
            result.Add(needNo, needNum);
            return result;
        }
        if (!recipe->ComposeItemList || recipe->ComposeItemList->empty()) return result;
        for (const ChipComposeInfo::ComposeItemInfo& item : *recipe->ComposeItemList) {
            const int64_t need = static_cast<int64_t>(item.ChipCount) * needNum;
            const int64_t have = std::min<int64_t>(HeldCount(item.ChipNo), need);
            const int64_t lack = need - have;
            if (lack == 0) {
                AddCount(result, item.ChipNo, need);
                continue;
            }
            NeedList sub = Need(item.ChipNo, ClampToInt32(lack), depth + 1);
            if (sub.size() == 1 && sub.begin()->first == item.ChipNo) {
                // A base material: the full need is consumed, held and lacking alike.
                AddCount(result, item.ChipNo, have + sub.begin()->second);
                continue;
            }
            // An intermediate: the materials for the lacking units, and the held units of the
            // intermediate itself.
            for (const auto& [no, count] : sub) AddCount(result, no, count);
            if (have > 0) AddCount(result, item.ChipNo, have);
        }
        return result;
    }

    int32_t CanCompose(int32_t composeNo, int32_t composeNum, int32_t depth) {
        if (depth >= ItemTables::kMaxComposeDepth) return 0;
        NeedList need = Need(composeNo, composeNum, depth);
        if (cycled || need.empty()) return 0;
        for (const auto& [key, count] : need) {
            const int64_t shortBy = static_cast<int64_t>(count) - HeldCount(key);
            if (!CommonUtils::IsAwakeningChip(key) && shortBy >= 1) {
                if (!store.GetChipComposeInfo(key)) return 0;
                if (CanCompose(key, ClampToInt32(shortBy), depth + 1) == 0) return 0;
            } else if (shortBy > 0) {
                return 0;
            }
        }
        const ChipComposeInfo* recipe = store.GetChipComposeInfo(composeNo);
        if (!recipe || !recipe->ComposeItemList || recipe->ComposeItemList->empty()) return 1;
        for (const auto& item : *recipe->ComposeItemList)
            if (!need.ContainsKey(item.ChipNo)) return 2;
        return 1;
    }
};

bool IsSingleChipRecipe(const ChipComposeInfo& recipe, int32_t chipNo) {
    return recipe.ComposeItemList && recipe.ComposeItemList->size() == 1 &&
           recipe.ComposeItemList->front().ChipNo == chipNo;
}

}  // namespace

void ItemTablesCompose::SetComposeStepReport(ComposeStepReport report) {
    ComposeStepReporter() = report;
}

int32_t ItemTablesCompose::CheckIsCanComposeByChipNo(const ItemTables& tables, int32_t chipNo) {
    const BagItemRe* held = BagItemData::Instance().GetChipByNo(chipNo);
    if (!held || held->getItemNum() < 1) return 0;
    for (const auto& [no, recipe] : tables.get_ChipComposeDicInfo())
        if (IsSingleChipRecipe(recipe, chipNo) &&
            held->getItemNum() >= recipe.ComposeItemList->front().ChipCount)
            return 1;
    return 0;
}

TableMap<int32_t, int32_t> ItemTablesCompose::GetComposeNeedItemNum(const ItemTables& tables, int32_t needNo,
                                                                    int32_t type, int32_t needNum) {
    ComposeWalk walk{tables, type};
    return walk.Need(needNo, needNum, 0).ToMap();
}

int32_t ItemTablesCompose::CheckIsCanCompose(const ItemTables& tables, int32_t composeNo, int32_t composeNum,
                                             uint8_t type) {
    ComposeWalk walk{tables, type};
    return walk.CanCompose(composeNo, composeNum, 0);
}

}  // namespace game
