#include "model/SyncPvpData.h"

namespace game {

SyncPvpData& SyncPvpData::Instance() {
    static SyncPvpData me;
    return me;
}

void SyncPvpData::Reset() {
    Instance() = SyncPvpData{};
}

}  // namespace game
