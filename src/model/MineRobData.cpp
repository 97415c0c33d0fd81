#include "model/MineRobData.h"

#include "net/MessageBody.h"

namespace game {

namespace {
std::unique_ptr<MineRobData> gInstance;
}  // namespace

MineRobData& MineRobData::Instance() {
    if (!gInstance) gInstance = std::make_unique<MineRobData>();
    return *gInstance;
}

void MineRobData::Clear() {
    gInstance.reset();
}

void MineRobData::ClearSceneData() {
    selfMineList.clear();
    rewardMineList.clear();
    recordList.clear();
    tempDeployDic.clear();
}

}  // namespace game
