#pragma once
// CampaignData: the campaign state of the role. So far what the role-cache clear forgets: the
// last campaign query reply (held untyped until its record is declared with the campaign
// messages), the campaign heroes by hero id, the gate being fought and the fight-end mark.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "tables/StageRows.h"

namespace game {

class MessageBody;

class CampaignData {
public:
    static CampaignData& Instance();

    const std::shared_ptr<MessageBody>& get_camQueryResp() const { return camQueryResp; }
    void set_camQueryResp(std::shared_ptr<MessageBody> value) { camQueryResp = std::move(value); }

    // Forgets the reply, the gate and the heroes, and clears the fight-end mark.
    void Clear();

    // The campaign fight's set-up and its end request (the campaign screens complete them; so
    // far each logs its name).
    void InitFightData();
    void RequestServerFightEnd();

    std::map<int32_t, std::shared_ptr<MessageBody>> campHeroDic;  // hero id -> campaign hero
    bool isFightEnd = false;
    const CampaignXMLInfo::CampaignGateXMLInfo* gateXMLInfo = nullptr;  // the gate being fought

private:
    CampaignData() = default;
    std::shared_ptr<MessageBody> camQueryResp;
};

}  // namespace game
