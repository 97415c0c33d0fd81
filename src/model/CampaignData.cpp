#include "model/CampaignData.h"

#include "core/Logger.h"
#include "net/records/CampaignRecords.h"

namespace game {

CampaignData& CampaignData::Instance() {
    static CampaignData instance;
    return instance;
}

void CampaignData::Clear() {
    camQueryResp = nullptr;
    gateXMLInfo = nullptr;
    campHeroDic.clear();
    isFightEnd = false;
}

void CampaignData::InitFightData() {
    Logger::Log(std::string("CampaignData.InitFightData"));
}

void CampaignData::RequestServerFightEnd() {
    Logger::Log(std::string("CampaignData.RequestServerFightEnd"));
}

}  // namespace game
