#include "bridge/DataCollectionManager.h"

namespace game {

void DataCollectionManager::StartCollect(DataCollectType type) {
    dic[type] = std::chrono::system_clock::now();
}

}  // namespace game
