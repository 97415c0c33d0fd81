#include "battle/flow/SummonService.h"

#include <algorithm>

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace game {

std::vector<engine::Vector3> SummonService::generatePosition(const Warrior& warrior, int num, float range) {
    std::vector<engine::Vector3> points;
    const Troops* hero = warrior.getTroops();
    if (!hero || !hero->GetTransform() || num <= 0) return points;
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    const float yaw = hero->GetTransform()->eulerAngles().y;
    while (static_cast<int>(points.size()) < num) {
        const int a = engine::Random::Range(-90, 90);
        const float d = engine::Random::Range(3.0f, range);
        engine::Vector3 dir = engine::Quaternion::Euler(0, yaw + static_cast<float>(a), 0) * engine::Vector3(0, 0, 1);
        engine::Vector3 p = hero->ConvertToUnBlockPosotion(hero->GetPos() + dir.normalized() * d);
        if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
        if (engine::Time::realtimeSinceStartupAsDouble() - start > 2.0) break;
    }
    return points;
}

}  // namespace game
