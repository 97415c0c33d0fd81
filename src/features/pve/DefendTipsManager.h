#pragma once
// DefendTipsManager: the warnings of a defence fight's waves, built from the position row. A
// loaded wave shows the text of every check point a common monster stands near (or, near all of
// them, "warrior_big_come"), and a line for sneak and strike monsters, on the scrolling bulletin.
// What was shown is forgotten CLEAR_TIME seconds later, so two waves within that time repeat the
// first wave's texts. One per fight; main thread only.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

struct DefencePositionInfo;
struct MonsterDetailInfo;

class DefendTipsManager {
public:
    static constexpr float CLEAR_TIME = 5.0f;

    explicit DefendTipsManager(const DefencePositionInfo& positionInfo);

    void ShowTips(const std::vector<MonsterDetailInfo>& records);
    void Update();

    float showTime = 0;
    bool isCanClear = false;
    float chargeRaduis = 0;
    std::vector<engine::Vector3> checkPointArr;
    std::vector<std::string> contentArr;
    std::vector<int> list;                 // check points met, in order of meeting
    std::vector<std::string> contentList;  // the texts to show
    std::vector<std::string> shown;        // every text shown this fight, in order (tests, logs)
};

}  // namespace game
