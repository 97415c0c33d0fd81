/*
 * Reads a rank setting from the Base table during construction and keeps the shared SyncPvpData.
 */
#include "model/SyncPvpData.h"

#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "net/records/StoreRecords.h"
#include "tables/XmlFile.h"

namespace game {

SyncPvpBaseData::SyncPvpBaseData() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition059");
    std::optional<int32_t> value = row ? ParseInt32(row->Amount) : std::nullopt;
    // 0 and 255 both pass; a missing row, unreadable text or 256 leaves openRankMatchNo unassigned
    // here and is logged.
    if (value && *value >= 0 && *value <= 255) {
        openRankMatchNo = *value;
    } else {
        Logger::Log(row ? "Condition059 is not a rank from 0 to 255: " + row->Amount
                        : std::string("No Base row Condition059"));
    }
}

SyncPvpData& SyncPvpData::Instance() {
    static SyncPvpData me;
    return me;
}

void SyncPvpData::Reset() {
    // Assigns into the existing object, so references obtained from Instance stay valid.
    Instance() = SyncPvpData{};
}

}  // namespace game
