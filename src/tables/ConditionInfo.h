#pragma once
// A cost or requirement parsed from a condition text ("gold-50;vipLv-3"); see
// LoadDataFormXML::ConditionResolve. Fields the text does not name stay 0.
#include <cstdint>

namespace game {

struct ConditionInfo {
    int32_t ConditionMoney = 0;
    int32_t ConditionGold = 0;
    int32_t ConditionSp = 0;
    int32_t ConditionKuafuMoney = 0;
    int32_t ConditionExploit = 0;
    int32_t ConditionRoleLv = 0;
    int32_t ConditionVipLv = 0;

    bool operator==(const ConditionInfo&) const = default;
};

}  // namespace game
