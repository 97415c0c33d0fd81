/*
 * Answers the tutorial and condition questions the task screens share and builds their reward
 * cells. A finish condition is split at its dashes and its parts are counted before
 * TaskInfo::GetCondition parses it, so a text that is too short ends as no condition. The tutorial
 * questions read the guide singletons afresh on each call and keep no state. Reward cells are
 * copied from a template, filled with a hero head or an item, and added to whatever the grid
 * already holds, so emptying the grid is left to the caller.
 */
#include "features/task/TaskScreens.h"

#include <cmath>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"

namespace game::tasks {

namespace {

// The number of "-" parts each kind reads (its keyword included); 0 for kinds read without
// numbers or not known.
size_t PartsRead(std::string_view kind) {
    if (kind == "fbNum") return 6;
    if (kind == "finishChallenge" || kind == "visit") return 5;
    if (kind == "jianzhu") return 3;
    if (kind == "taskTime") return 1;
    // A kind without a fixed number above is tried out with "-1" behind its name; if the 1 comes
    // back as Times, the kind takes its count from the second part.
    const TaskCondition probe = TaskInfo::GetCondition(std::string(kind) + "-1");
    return probe.Times == 1 ? 2 : 0;  // the kinds that count to their second part
}

}  // namespace

std::optional<TaskCondition> ConditionOf(const TaskInfo& task) {
    const std::string& text = task.FinishCondition;
    if (!text.empty()) {
        const auto parts = SplitText(text, '-');
        // "fbNum-1-5" has 3 parts where fbNum needs 6, so it ends here and is not parsed. An empty
        // text skips this check.
        if (parts.size() < PartsRead(parts[0])) return std::nullopt;
    }
    return TaskInfo::GetCondition(text);
}

bool TutorialStillRunning() {
    UserGuide* guide = UserGuide::get_Instance();
    return guide && guide->NeedShowOut(kTutorialEndStep);
}

// A true result also means that UG_Main exists; TaskWidget relies on this when it calls through
// get_Instance() without a check.
bool TutorialHooksApply() {
    UserGuide* guide = UserGuide::get_Instance();
    if (!UG_Main::get_Instance() || !guide) return false;
    return guide->NeedShowOut(kTutorialEndStep) || guide->needCheckFunctionGuide;
}

std::string Caption(const char* colour, std::string_view key) {
    return colour + XmlFile::Instance().GetFixedText(key);
}

std::string NpcName(const TaskInfo& task) {
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(task.GetNpcCityNo(), task.GetNpcNo());
    return npc ? npc->name : std::string();
}

namespace {

// The head's level label sized so that, at the head's scale, it prints as the count label beside it.
void LevelAsCount(widgets::UILabel* level, const widgets::UILabel* count, float headScale) {
    if (!level || !count || headScale <= 0.0f || level->fontSize() <= 0) return;
    // Head and count share the cell's scale, so only the head's own scale is divided out: a count
    // of size 20 beside a head at 0.5 asks for size 40.
    const int size = static_cast<int>(std::lround(static_cast<float>(count->fontSize()) / headScale));
    if (size <= level->fontSize()) return;
    // Needs the old font size, so it is taken before set_fontSize: from 25 to 40 the ratio is 1.6,
    // and a height of 30 becomes 48.
    const float grow = static_cast<float>(size) / static_cast<float>(level->fontSize());
    level->set_height(static_cast<int>(std::lround(static_cast<float>(level->height()) * grow)));
    level->set_fontSize(size);
}

}  // namespace

void AddRewardCells(const TaskInfo& task, engine::Transform* grid, const engine::GameObject* cellTemplate,
                    const RewardCellLook& look) {
    XmlFile& xml = XmlFile::Instance();
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(task.PrizeNo);
    // Looked up before the grid is checked, so a missing bag is logged even when there is nowhere
    // to put cells.
    if (!items) {
        Logger::LogError("PropBag " + task.PrizeNo + " is not exsit");
        return;
    }
    if (!grid || !cellTemplate) return;
    for (const PropBagInfo::Item& item : *items) {
        engine::GameObject* cell = engine::Instantiate(cellTemplate, grid);
        engine::Transform* t = cell->transform();
        t->set_localPosition(engine::Vector3::zero);
        t->set_localScale(engine::Vector3::one * look.cellScale);
        const int32_t no = item.GetPropNo();
        // A number that passes IsHero but has no hero row is drawn as an item.
        const HeroInfo* hero = CommonUtils::IsHero(no) ? xml.GetHeroInfo(no) : nullptr;
        engine::Transform* shown = nullptr;
        if (hero) {
            if (CommonHeadShow* head = CommonHeadShow::Create(t, 1, CommonHeadShow::ShowType::Hero, no, hero->Color, 0, 1,
                                                              false, -1, -1)) {
                shown = head->transform();
                engine::Transform* count = look.headLevelAsCount ? t->Find("Count") : nullptr;
                if (count)
                    LevelAsCount(head->labelLv.get(), count->gameObject()->GetComponent<widgets::UILabel>(), look.headScale);
            }
            if (shown) {
                shown->set_localPosition(look.headAt);
                shown->set_localScale(engine::Vector3::one * look.headScale);
            }
            cell->set_name("A_" + std::to_string(no));
        } else {
            if (CommonItemShow* show = CommonItemShow::Create(t, 1, no, 0, -1, look.itemTips, -1, false, false, nullptr))
                shown = show->transform();
            if (shown) {
                shown->set_localPosition(look.itemAt);
                shown->set_localScale(engine::Vector3::one * look.itemScale);
            }
            cell->set_name("B_" + std::to_string(no));
        }
        if (engine::Transform* count = t->Find("Count"))
            SetText(count->gameObject()->GetComponent<widgets::UILabel>(),
                    look.countAsFixedText ? xml.GetFixedText("TaskPanel_9", {std::to_string(item.maxNum)})
                                          : std::string("x").append(std::to_string(item.maxNum)));
        cell->SetActive(true);
    }
}

// Accepts null, so the result of a GetComponent can be passed straight in, as AddRewardCells does.
void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace game::tasks
