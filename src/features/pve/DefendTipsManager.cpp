/*
 * Turns the records of a loaded wave into warning lines and puts them on the bulletin. ShowTips
 * gathers check point indexes in list, derives the lines into contentList and starts the clock
 * that Update watches before emptying both. ShowTips clears neither itself, so old lines go away
 * only through regular Update calls.
 */
#include "features/pve/DefendTipsManager.h"

#include <algorithm>

#include "core/Logger.h"
#include "platform/engine/Time.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/SystemBulletinPanel.h"

namespace game {

DefendTipsManager::DefendTipsManager(const DefencePositionInfo& positionInfo)
    : chargeRaduis(static_cast<float>(positionInfo.checkPointRadius)),
      checkPointArr(positionInfo.checkPointArr),
      contentArr(positionInfo.contentArr) {}

void DefendTipsManager::ShowTips(const std::vector<MonsterDetailInfo>& records) {
    const XmlFile& tables = XmlFile::Instance();
    for (const MonsterDetailInfo& record : records) {
        if (record.type == 1) {
            const engine::Vector3 at(record.x, record.y, record.z);
            for (size_t j = 0; j < checkPointArr.size(); ++j) {
                const int point = static_cast<int>(j);
                // The distance must be strictly below the radius, and a point is entered once
                // however many monsters stand near it.
                if (engine::Vector3::Distance(checkPointArr[j], at) < chargeRaduis &&
                    std::find(list.begin(), list.end(), point) == list.end())
                    list.push_back(point);
            }
        } else if (record.type == 5) {
            contentList.push_back(tables.GetText("warrior_sneak_come"));
        } else if (record.type == 6) {
            contentList.push_back(tables.GetText("warrior_strike_come"));
        }
    }
    // With three points, a list of {2, 0} shows the text of point 2, then of point 0; all three
    // met give one general line instead.
    if (list.size() < checkPointArr.size()) {
        for (int j : list)
            if (static_cast<size_t>(j) < contentArr.size()) contentList.push_back(contentArr[static_cast<size_t>(j)]);
    } else if (!checkPointArr.empty()) {  // near every check point
        contentList.push_back(tables.GetText("warrior_big_come"));
    }
    for (const std::string& text : contentList) {
        Logger::Log("DefendTipsManager: " + text);
        shown.push_back(text);
        SystemBulletinPanel::Show(text);
    }
    showTime = engine::Time::time();
    isCanClear = true;
}

void DefendTipsManager::Update() {
    // A wave shown at 10 s is still kept at exactly 15 s.
    if (!isCanClear || engine::Time::time() - showTime <= CLEAR_TIME) return;
    list.clear();
    contentList.clear();
    isCanClear = false;
}

}  // namespace game
