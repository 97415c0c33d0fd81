/*
 * Buffers timed states of a hero and turns them each frame into a rotation and a move target.
 * ReceivedTransform puts a state at the front of the buffer; Update then takes the first case that
 * fits: record the hero's own motion, do nothing, blend two states, predict ahead, or hold the
 * newest. State stamps and the current time are compared directly, so both must be milliseconds of
 * the same clock.
 */
#include "protocol/fight/NetworkTransformInterpolation.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/BattleEnums.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/WarriorData.h"
#include "net/NetworkTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "tables/BattleRows.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformInterpolation);

namespace {

// Without a network clock, engine time in seconds is scaled to milliseconds to keep the unit the
// same.
double NetworkNow() {
    const NetworkTimeManager* clock = NetworkTimeManager::Instance();
    return clock ? clock->NetworkTime() : engine::Time::time() * 1000.0;
}

}  // namespace

void NetworkTransformInterpolation::ReceivedTransform(const NetworkTransform& state) {
    if (!running) return;
    // Shifting starts at the old end so that no state is overwritten before it is copied; once 20
    // are held, the oldest drops out.
    for (int i = kBufferSize - 1; i >= 1; --i) bufferedStates[i] = bufferedStates[i - 1];
    bufferedStates[0] = state;
    statesCount = std::min(statesCount + 1, kBufferSize);
}

// Rounds up to fixed steps, so the delay stays constant while the ping moves within one band: 120
// gives 200. The tests are strict, so exactly 50 gives 100.
double NetworkTransformInterpolation::BackTimeFor(double r) {
    if (r < 50) return 50;
    if (r < 100) return 100;
    if (r < 200) return 200;
    if (r < 400) return 400;
    if (r < 600) return 600;
    return 1000;
}

void NetworkTransformInterpolation::UpdateValues() {
    const NetworkTimeManager* clock = NetworkTimeManager::Instance();
    interpolationBackTime = BackTimeFor(clock ? clock->AveragePing() : 0.0);
}

engine::Quaternion NetworkTransformInterpolation::HeadingRotation(const NetworkTransform& state) {
    // Matching the exact bits means a kept rotation is reused only for the very same angle.
    const auto bits = std::bit_cast<uint32_t>(state.angleRotation.y);
    for (const Heading& heading : headings_)
        if (heading.kept && heading.bits == bits) return heading.rotation;
    Heading& heading = headings_[nextHeading_];
    // Alternates between slots 0 and 1, so the two headings blended in a frame can both stay kept.
    // The rotation is returned by value, so replacing a slot later cannot alter it.
    nextHeading_ ^= 1;
    heading.bits = bits;
    heading.kept = true;
    heading.rotation = state.Rotation();
    return heading.rotation;
}

void NetworkTransformInterpolation::Update() {
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    // The warrior is null once DetachSync has cleared it, which ends playback here.
    if (!hero || !hero->GetTransform()) return;
    // 1. the hero's own motion
    const StateID state = hero->GetCurrentStateID();
    const bool ownMotion = hero->IsKick() || state == StateID::UNIT_SID_ATTACK_DOWN || hero->isQuickMove ||
                           state == StateID::UNIT_SID_QUICK_MOVE;
    if (ownMotion && !warrior->getWarriorData().isSingleSoldier) {
        ReceivedTransform(NetworkTransform::Create(hero->GetPos(), hero->GetTransform()->localEulerAngles(), NetworkNow()));
        return;
    }
    // 2. nothing to play
    if (!running || statesCount == 0) return;
    // Playback pauses during such a skill, while ReceivedTransform can still fill the buffer.
    if (warrior->currentSkill && warrior->currentSkill->csvSkillInfo && warrior->currentSkill->csvSkillInfo->needObject == 1)
        return;
    // 3.
    UpdateValues();
    const double now = NetworkNow();
    engine::Transform* transform = hero->GetTransform();
    const NetworkTransform& newest = bufferedStates[0];
    // 4. interpolation
    const double renderTime = now - interpolationBackTime;
    if (mode == InterpolationMode::INTERPOLATION && newest.timeStamp > renderTime) {
        // Walks from the newest state back to the first at or before renderTime. With now 10000,
        // delay 200 and stamps 9900 and 9700, i becomes 1 and t is (9800 - 9700) / 200 = 0.5. With
        // a single state both ends are the same one.
        int i = 0;
        while (i < statesCount - 1 && bufferedStates[i].timeStamp > renderTime) ++i;
        const NetworkTransform& lhs = bufferedStates[i];
        const NetworkTransform& rhs = bufferedStates[std::max(i - 1, 0)];
        const double length = rhs.timeStamp - lhs.timeStamp;
        // States are in arrival order, so the span can be zero or negative; t is then 0 and the
        // division is avoided.
        const float t = length <= 0.0001 ? 0.0f : static_cast<float>((renderTime - lhs.timeStamp) / length);
        transform->set_rotation(engine::Quaternion::Slerp(HeadingRotation(lhs), HeadingRotation(rhs), t));
        hero->updateTargetPos(engine::Vector3::Lerp(lhs.position, rhs.position, t));
        return;
    }
    // 5. past the newest state
    if (mode == InterpolationMode::EXTRAPOLATION && statesCount >= 2) {
        const double e = (now - newest.timeStamp) / 1000.0;
        if (e < extrapolationForwardTime) {
            const NetworkTransform& previous = bufferedStates[1];
            const float d = engine::Vector3::Distance(newest.position, previous.position);
            const float dt = static_cast<float>((newest.timeStamp - previous.timeStamp) / 1000.0);
            transform->set_rotation(HeadingRotation(newest));
            // Without a distance there is no direction, and without a time span no speed, so the
            // newest position is used.
            if (std::fabs(d) < 1e-5f || std::fabs(dt) < 1e-5f) {
                hero->updateTargetPos(newest.position);
                return;
            }
            // Two units in 200 ms give speed 10; with e at 0.1 s the prediction lies one unit past
            // the newest position.
            const float speed = d / dt;
            const engine::Vector3 predicted =
                newest.position + (newest.position - previous.position).normalized() * static_cast<float>(e) * speed;
            hero->updateTargetPos(engine::Vector3::Lerp(hero->GetPos(), predicted, speed * engine::Time::deltaTime()));
            return;
        }
    }
    // Reached when the newest state is no later than renderTime, or when extrapolation has only
    // one state or has run past its time limit.
    hero->updateTargetPos(newest.position);
    transform->set_rotation(HeadingRotation(newest));
}

}  // namespace game
