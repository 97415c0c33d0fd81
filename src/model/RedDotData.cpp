/*
 * Turns server pushes and local results into one state per kind in a shared map, then raises one
 * event so that listeners re-read what they show. The batch writers store through the silent
 * two-argument UpdateRedDotData and call Fire last, so handlers see the whole batch.
 */
#include "model/RedDotData.h"

#include "net/records/RedPointRecords.h"

namespace game {

RedDotData& RedDotData::Instance() {
    static RedDotData instance;
    return instance;
}

void RedDotData::Fire() const {
    if (!OnRedDotsUpdatedEvent.Empty()) OnRedDotsUpdatedEvent.Invoke();
}

void RedDotData::UpdateRedDotData(const PopRedPointResp* resp) {
    if (!resp) return;
    const auto bits = static_cast<uint32_t>(resp->getRedPoint());
    // Zero bits are stored too, so a push also clears dots: 0x201 sets kinds 0 and 9 and puts the
    // other 24 to 0.
    for (uint8_t n = 0; n < static_cast<uint8_t>(RedDotType::MAX_COUNT_IN_PROTOCOL); ++n)
        UpdateRedDotData(n, static_cast<uint8_t>((bits >> n) & 1u));
    Fire();
}

void RedDotData::UpdateRedDotData(uint8_t type, uint8_t status) {
    mRedDotDict[type] = status;
}

void RedDotData::UpdateByLocalDataAndFireNotiftyEvent(uint8_t type, uint8_t status) {
    UpdateRedDotData(type, status);
    Fire();
}

void RedDotData::UpdateByLocalDataAndFireNotiftyEvent(const std::vector<std::vector<uint8_t>>& data) {
    for (const auto& row : data)
        if (row.size() >= 2) UpdateRedDotData(row[0], row[1]);
    Fire();
}

uint8_t RedDotData::GetRedDotDataByType(RedDotType type) const {
    auto it = mRedDotDict.find(static_cast<uint8_t>(type));
    return it == mRedDotDict.end() ? 0 : it->second;
}

uint8_t RedDotData::GetRedDotDataByType(const std::vector<RedDotType>& types) const {
    uint8_t state = 0;
    for (RedDotType type : types) state |= GetRedDotDataByType(type);
    return state;
}

}  // namespace game
