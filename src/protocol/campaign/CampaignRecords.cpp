/*
 * Lists the campaign hero record's fields in sequence and registers the record type.
 */
#include "protocol/campaign/CampaignRecords.h"

namespace game {

void CampaignHeroRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("deployPos", 0);
    ps.add("heroStatus", 0);
    ps.add("cutHp", 0);
}

GAME_REGISTER_RECORD(CampaignHeroRe)

}  // namespace game
