/*
 * Logs the battle's calls on one shared object that holds no state, so no call depends on an
 * earlier one. Reset assigns a fresh value to that same object instead of replacing it, so
 * references taken from Instance() stay valid.
 */
#include "features/worldmap/MineRobData.h"

#include "core/Logger.h"

namespace game {

MineRobData& MineRobData::Instance() {
    static MineRobData instance;
    return instance;
}

void MineRobData::Reset() {
    Instance() = MineRobData();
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
