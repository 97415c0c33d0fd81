/*
 * Keeps one function-local instance whose operations just log their names; Reset assigns a new
 * object over it, so references from Instance stay valid.
 */
#include "features/pve/CampaignData.h"

#include "core/Logger.h"

namespace game {

CampaignData& CampaignData::Instance() {
    static CampaignData instance;
    return instance;
}

void CampaignData::Reset() {
    Instance() = CampaignData();
}

void CampaignData::InitFightData() {
    Logger::Log(std::string("CampaignData.InitFightData"));
}

void CampaignData::RequestServerFightEnd() {
    Logger::Log(std::string("CampaignData.RequestServerFightEnd"));
}

}  // namespace game
