/*
 * Holds the one shared RankData, built on first use.
 */
#include "model/RankData.h"

namespace game {

RankData& RankData::Instance() {
    static RankData me;
    return me;
}

}  // namespace game
