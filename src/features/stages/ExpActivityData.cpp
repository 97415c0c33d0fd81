#include "features/stages/ExpActivityData.h"

#include "core/Logger.h"

namespace game {

void ExpActivityData::InitFightData() {
    Logger::Log(std::string("ExpActivityData.InitFightData"));
}

bool ExpActivityData::FightStateCheckInUpdate() {
    Logger::Log(std::string("ExpActivityData.FightStateCheckInUpdate"));
    return false;
}

bool ExpActivityData::IsFightTimeOut() {
    Logger::Log(std::string("ExpActivityData.IsFightTimeOut"));
    return false;
}

void ExpActivityData::RequestFightEnd() {
    Logger::Log(std::string("ExpActivityData.RequestFightEnd"));
}

void ExpActivityData::Release() {
    Logger::Log(std::string("ExpActivityData.Release"));
}

}  // namespace game
