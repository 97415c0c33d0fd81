#include "features/stages/MoneyActivityData.h"

#include "core/Logger.h"

namespace game {

MoneyActivityData& MoneyActivityData::Instance() {
    static MoneyActivityData instance;
    return instance;
}

void MoneyActivityData::Reset() {
    Instance() = MoneyActivityData();
}

void MoneyActivityData::InitFightData() {
    Logger::Log(std::string("MoneyActivityData.InitFightData"));
}

bool MoneyActivityData::FightStateCheckInUpdate() {
    Logger::Log(std::string("MoneyActivityData.FightStateCheckInUpdate"));
    return false;
}

bool MoneyActivityData::IsFightTimeOut() {
    Logger::Log(std::string("MoneyActivityData.IsFightTimeOut"));
    return false;
}

void MoneyActivityData::RequestFightEnd() {
    Logger::Log(std::string("MoneyActivityData.RequestFightEnd"));
}

void MoneyActivityData::Release() {
    Logger::Log(std::string("MoneyActivityData.Release"));
}

}  // namespace game
