#include "model/CampaignData.h"

#include "net/MessageBody.h"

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

}  // namespace game
