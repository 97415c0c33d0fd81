/*
 * Both calls only write a fixed line to the log and change no state.
 */
#include "features/pvp/AsyncPvpData.h"

#include "core/Logger.h"

namespace game {

void AsyncPvpData::InitFightData() {
    Logger::Log(std::string("AsyncPvpData.InitFightData"));
}

void AsyncPvpData::RequestServerFightEnd() {
    Logger::Log(std::string("AsyncPvpData.RequestServerFightEnd"));
}

}  // namespace game
