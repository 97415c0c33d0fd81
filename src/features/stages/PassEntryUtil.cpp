/*
 * Opens the stage selection at a chosen stage and answers questions about progress by scanning the
 * player's stage records. The entries share one pattern: open the panel, give up if it has no
 * component, then pass chapter and stage number to SetData. Where just a count or a position is
 * known, PassNoAt first turns it into a stage number. The search for the nearest monster stands
 * apart and reads the running battle instead.
 */
#include "features/stages/PassEntryUtil.h"

#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Soldier.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassSelectPanel.h"
#include "model/NewPveData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Opens the panel and hands back its component before its first frame; null when it did not
// open.
PassSelectPanel* OpenPanel() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(PassEntryUtil::kPanelName, true) : nullptr;
    return opened ? opened->gameObject()->GetComponent<PassSelectPanel>() : nullptr;
}

}  // namespace

bool PassEntryUtil::PassCanChallenge(int32_t chapterNo, int32_t passNo) {
    for (const auto& r : NewPveData::Instance().GetBattleDetailList())
        if (r && r->getChapterNo() == chapterNo && r->getBattleNo() == passNo) return true;
    return false;
}

int32_t PassEntryUtil::FindMaxChapterNo(int32_t type) {
    int32_t max = 0;
    for (const auto& r : NewPveData::Instance().GetBattleDetailList())
        if (r && r->getChapterType() == type && r->getChapterNo() > max) max = r->getChapterNo();
    return max;
}

int32_t PassEntryUtil::FindMaxPassNo(int32_t type, int32_t chapterNo) {
    return static_cast<int32_t>(NewPveData::Instance().GetBattleDetail(type, chapterNo).size());
}

int32_t PassEntryUtil::PassNoAt(uint8_t type, int32_t chapterNo, int32_t position) {
    const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(type, chapterNo);
    // Positions start at 1, so for stages 101, 102 and 103 position 3 gives 103, while 0 and 4
    // both give 0.
    if (!chapter || position < 1 || position > static_cast<int32_t>(chapter->passInfoList.size())) return 0;
    return chapter->passInfoList[static_cast<size_t>(position - 1)].No;
}

void PassEntryUtil::ShowPassPanel(uint8_t challengeType, int32_t chapterNo, int32_t passNo, bool isOpenPassDetail) {
    Logger::Log("PassEntryUtil: stage selection at type " + std::to_string(challengeType) + ", chapter " +
                std::to_string(chapterNo) + ", stage " + std::to_string(passNo) +
                (isOpenPassDetail ? " with details" : ""));
    PassSelectPanel* panel = OpenPanel();
    if (!panel) return;
    // SetData is given no challenge type, so the type is put on the panel before the call.
    panel->mCurSelectChallengeType = challengeType;
    panel->SetData(chapterNo, passNo, isOpenPassDetail);
}

void PassEntryUtil::ShowPassPanelInMaxPass() {
    PassSelectPanel* panel = OpenPanel();
    if (!panel) return;
    constexpr uint8_t kNormal = static_cast<uint8_t>(ChallengeType::Common_Challenge);
    const int32_t c = FindMaxChapterNo(kNormal);
    // The number of records serves as the position of the furthest stage: seven records pick the
    // seventh stage of the list. With no records at all the count is 0, and so is the stage
    // number.
    panel->SetData(c, PassNoAt(kNormal, c, FindMaxPassNo(kNormal, c)), false);
}

void PassEntryUtil::ShowPassPanelInCurrentChapter() {
    PassSelectPanel* panel = OpenPanel();
    if (!panel) return;
    panel->mCurSelectChallengeType = PassManager::cacheChallengeType;
    panel->SetData(PassManager::cacheChapterNo,
                   PassNoAt(PassManager::cacheChallengeType, PassManager::cacheChapterNo, PassManager::cachePassNo), false);
}

Warrior* PassEntryUtil::GetNearestMonster() {
    FightMain* root = FightMain::s_instance();
    if (!root) return nullptr;
    BattleWarriors& registry = root->getBattleWarriors();
    Warrior* selected = registry.get_SelectedWarrior();
    Soldier* hero = selected ? selected->getHero() : nullptr;
    if (!hero) return nullptr;
    const engine::Vector3 at = hero->GetPos();
    Warrior* nearest = nullptr;
    float best = 0;
    for (Warrior* w : registry.getRedWarriorList()) {
        Soldier* h = w ? w->getHero() : nullptr;
        if (!h || h->GetDeath()) continue;
        // Squared distances order the same way as real ones, so no root is needed.
        const float d = (w->getWarriorData().spawnPosition - at).sqrMagnitude();
        // The null test accepts the first living candidate whatever its distance, so the starting
        // value of best is not compared. The strict comparison keeps the earlier of two equal
        // ones.
        if (!nearest || d < best) {
            nearest = w;
            best = d;
        }
    }
    return nearest;
}

}  // namespace game
