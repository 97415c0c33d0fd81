#include "model/MineRobData.h"

#include "core/Logger.h"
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

void MineRobData::InitFightData() {
    Logger::Log(std::string("MineRobData.InitFightData"));
}

bool MineRobData::MineFightStateCheckInUpdate() {
    Logger::Log(std::string("MineRobData.MineFightStateCheckInUpdate"));
    return false;
}

bool MineRobData::RobFightStateCheckInUpdate() {
    Logger::Log(std::string("MineRobData.RobFightStateCheckInUpdate"));
    return false;
}

bool MineRobData::IsFightTimeOut() {
    Logger::Log(std::string("MineRobData.IsFightTimeOut"));
    return false;
}

void MineRobData::RequestServerFightEnd(bool timeOver) {
    Logger::Log(std::string("MineRobData.RequestServerFightEnd") + (timeOver ? " true" : " false"));
}

}  // namespace game
