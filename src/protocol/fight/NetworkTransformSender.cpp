/*
 * Keeps a recent copy of the hero's transform on the fixed steps, renewed when he has moved enough
 * and the period has passed.
 */
#include "protocol/fight/NetworkTransformSender.h"

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformSender);

void NetworkTransformSender::Start() {
    lastState = NetworkTransform::FromTransform(*transform());
}

void NetworkTransformSender::FixedUpdate() {
    if (send) SendTransform(engine::Time::fixedDeltaTime());
}

void NetworkTransformSender::SendTransform(float step) {
    const Troops* hero = warrior ? warrior->getTroops() : nullptr;
    // While he is kicked or thrown the copy follows him on each step, so that movement does not
    // count as a change afterwards.
    if (hero && (hero->IsKick() || hero->isAttackFly)) {
        lastState = NetworkTransform::FromTransform(*transform());
        return;
    }
    if (lastState.IsDifferent(*transform(), accuracy) && timeLastSending >= sendingPeriod) {
        lastState = NetworkTransform::FromTransform(*transform());
        timeLastSending = 0;
        return;
    }
    // Time also accumulates while he stands still, so the first movement after a long rest is
    // taken at once.
    timeLastSending += step;
}

}  // namespace game
