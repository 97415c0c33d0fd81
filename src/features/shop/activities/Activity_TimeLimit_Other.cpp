/*
 * Shows one activity's reward rows at a time and turns clicks on them into claims. SetActivityNo
 * finds the widgets and calls DisplayActivityInfo, which clones the scroll view for an activity
 * not yet built and otherwise shows the kept clone. The clone and its rows are stored under the
 * same activity number in activityGrids and activityAwards. A click remembers which reward was
 * asked for, and RefreshTheRewardState relies on that memory to mark the right row.
 */
#include "features/shop/activities/Activity_TimeLimit_Other.h"

#include <optional>
#include <string>

#include "core/TextParse.h"
#include "features/shop/packages/PackageItem.h"
#include "model/ActivityData.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Activity_TimeLimit_Other);

namespace {

constexpr uint8_t kGambleType = 3;

template <class T>
T* ComponentAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Returns the record ActivityData itself holds, so setIsGet on one of its rewards changes the
// model, not a copy.
std::shared_ptr<QueryTimeActionSingleResp> Details(int32_t actNo) {
    const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
    auto it = info.find(actNo);
    return it == info.end() ? nullptr : it->second;
}

// The number at the front of a row's name ("3_name"), or nullopt.
std::optional<int32_t> RowNumber(const engine::GameObject& row) {
    // Only the first underscore counts, so a reward name may contain more of them. Without one,
    // find gives npos and the whole name is parsed.
    const std::string& name = row.name();
    return ParseInt32(std::string_view(name).substr(0, name.find('_')));
}

}  // namespace

void Activity_TimeLimit_Other::SetActivityNo(int32_t actNo, uint8_t actType) {
    if (actType == kGambleType) {
        Exit();
        return;
    }
    engine::Transform* root = transform();
    // Each widget is looked up only while its Ref is empty, so later calls go straight to the
    // display.
    if (!templateGrid) templateGrid = root->Find("Scroll View/ItemGrid");
    if (!activityDesc) activityDesc = ComponentAt<widgets::UILabel>(root, "Top/RankDescLabel");
    if (!activityName) activityName = ComponentAt<widgets::UILabel>(root, "Top/TitleLabel");
    if (!scrollParent) scrollParent = ComponentAt<widgets::UIPanel>(root, "Scroll View");
    if (!spriteBg) spriteBg = root->Find("Sprite_bg");
    DisplayActivityInfo(actNo);
}

// Despite its name, `type` is the activity number, the key of both maps. The texts are written on
// each call, also when the rows are already built.
void Activity_TimeLimit_Other::DisplayActivityInfo(int32_t type) {
    const std::shared_ptr<QueryTimeActionSingleResp> details = Details(type);
    if (!details) return;
    if (activityName) activityName->set_text(details->getActName());
    if (activityDesc) activityDesc->set_text(details->getActIntroduce());
    // Hides all kept lists first, so that at most one is visible whichever branch follows.
    for (const auto& [no, grid] : activityGrids)
        if (grid) grid->SetActive(false);
    // An entry whose object is gone does not count as built: the code falls through and overwrites
    // both map entries.
    if (auto it = activityGrids.find(type); it != activityGrids.end() && it->second) {
        it->second->SetActive(true);
        return;
    }
    // The wire always carries the tier list (with its count): an empty one gets its empty rows
    // and the background.
    if (spriteBg) spriteBg->gameObject()->SetActive(true);
    if (!scrollParent) return;
    // Clones the whole scroll view, so each activity has its own grid and row template; the paths
    // below are therefore relative to the clone.
    engine::GameObject* clone = engine::Instantiate(scrollParent->gameObject());
    clone->transform()->SetParent(transform(), false);
    clone->transform()->set_localPosition(engine::Vector3(0, -156, 0));
    clone->transform()->set_localScale(engine::Vector3::one);
    clone->set_name(std::to_string(type) + "_" + details->getActName());
    auto* grid = ComponentAt<widgets::UIGrid>(clone->transform(), "ItemGrid");
    engine::Transform* rowTemplate = clone->transform()->Find("Item");
    std::vector<engine::Ref<PackageItem>> rows;
    if (grid && rowTemplate) {
        for (const auto& reward : details->getRewards()) {
            if (!reward) continue;
            engine::GameObject* row = engine::Instantiate(rowTemplate->gameObject());
            row->transform()->SetParent(grid->transform(), false);
            row->transform()->set_localPosition(engine::Vector3::zero);
            row->transform()->set_localScale(engine::Vector3::one);
            // The reward number must stay in front: RowNumber reads it back to match rows with
            // rewards.
            row->set_name(std::to_string(reward->getRewardNo()) + "_" + reward->getRewardName());
            row->SetActive(true);
            if (auto* item = row->GetComponent<PackageItem>()) {
                item->InitPackage(
                    type, *reward,
                    PackageItem::VoidDelegate(this, &Activity_TimeLimit_Other::OnClickRewardEvent));
                rows.emplace_back(item);
            }
        }
    }
    clone->SetActive(true);
    if (grid) grid->Reposition();
    activityGrids[type] = clone;
    activityAwards[type] = std::move(rows);
}

// The clicked object's name holds both numbers: "012_003" means activity 12, reward 3. The reward
// must fit 0 to 255 because the request takes it as one byte.
void Activity_TimeLimit_Other::OnClickRewardEvent(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    if (parts.size() < 2) return;
    const std::optional<int32_t> actNo = ParseInt32(parts[0]);
    const std::optional<int32_t> rewardNo = ParseInt32(parts[1]);
    if (!actNo || !rewardNo || *rewardNo < 0 || *rewardNo > 255) return;
    // Remembered because RefreshTheRewardState is told only the activity, not which reward was
    // claimed.
    m_curActNo = *actNo;
    m_curRewardNo = *rewardNo;
    ActivityMsgSender::Award_Package_Request(*actNo, static_cast<uint8_t>(*rewardNo));
}

void Activity_TimeLimit_Other::RefreshTheRewardState(int32_t actNo) {
    for (const auto& [no, grid] : activityGrids)
        if (no != actNo && grid && grid->activeSelf()) grid->SetActive(false);
    // Rows are marked only for the activity last clicked; for another one just the hiding above
    // takes place.
    if (actNo != m_curActNo) return;
    auto rows = activityAwards.find(actNo);
    if (rows == activityAwards.end()) return;
    for (const auto& item : rows->second) {
        if (!item) continue;
        const std::optional<int32_t> no = RowNumber(*item->gameObject());
        if (!no || *no != m_curRewardNo) continue;
        if (const std::shared_ptr<QueryTimeActionSingleResp> details = Details(actNo)) {
            for (const auto& reward : details->getRewards()) {
                if (reward && reward->getRewardNo() == m_curRewardNo) {
                    // Set in the shared record as well as on the row, so a later
                    // RefreshOneActivity passes on a reward already marked.
                    reward->setIsGet(2);
                    break;
                }
            }
        }
        item->SetHasAwardState(0, false);
        return;
    }
}

// Pairs rows with rewards by number, not by position, so the order of the list may change. It
// updates existing rows only: a reward without a row gets none here.
void Activity_TimeLimit_Other::RefreshOneActivity(int32_t actNo) {
    auto rows = activityAwards.find(actNo);
    if (rows == activityAwards.end() || rows->second.empty()) return;
    const std::shared_ptr<QueryTimeActionSingleResp> details = Details(actNo);
    if (!details || details->getRewards().empty()) return;
    for (const auto& item : rows->second) {
        if (!item) continue;
        const std::optional<int32_t> no = RowNumber(*item->gameObject());
        if (!no) continue;
        for (const auto& reward : details->getRewards()) {
            if (reward && reward->getRewardNo() == *no) {
                item->RefreshInfo_LimitActivity(actNo, *reward);
                break;
            }
        }
    }
}

engine::GameObject* Activity_TimeLimit_Other::GridOf(int32_t actNo) const {
    auto it = activityGrids.find(actNo);
    return it == activityGrids.end() ? nullptr : it->second.get();
}

// While the application quits, the maps are left to the destructor.
void Activity_TimeLimit_Other::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    activityGrids.clear();
    activityAwards.clear();
}

}  // namespace game
