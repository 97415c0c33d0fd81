#include "features/stages/PassEntryUtil.h"

#include <string>

#include "core/Logger.h"
#include "ui/UIMgr.h"

namespace game {

void PassEntryUtil::ShowPassPanel(uint8_t challengeType, int32_t chapterNo, int32_t passNo, bool isOpenPassDetail) {
    Logger::Log("PassEntryUtil: stage selection at type " + std::to_string(challengeType) + ", chapter " +
                std::to_string(chapterNo) + ", stage " + std::to_string(passNo) +
                (isOpenPassDetail ? " with details" : ""));
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(kPanelName, true);
}

void PassEntryUtil::ShowPassPanelInMaxPass() {
    Logger::Log("PassEntryUtil: stage selection at the highest stage");
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(kPanelName, true);
}

}  // namespace game
