/*
 * Filters relayed hero states and turns them into movement. OnTransformPosSync checks the army and
 * the numbers, then ReceiveTransform either queues the state with the interpolator found in Awake
 * or moves the object directly. The warrior must be set before states are accepted.
 */
#include "net/NetworkTransformReceiver.h"

#include <cmath>

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "net/NetworkTransformInterpolation.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/fight/FightActionRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformReceiver);

void NetworkTransformReceiver::Awake() {
    interpolator = gameObject()->GetComponent<NetworkTransformInterpolation>();
    if (interpolator) interpolator->StartReceiving();
}

void NetworkTransformReceiver::OnTransformPosSync(const NetworkTransformChangeVo& vo) {
    // Without a warrior there is no id to compare, so the state is dropped.
    if (!warrior || vo.getObjId() != warrior->getWarriorData().GetObjId()) return;
    const double stamp = static_cast<double>(vo.getTimeStamp());
    if (!std::isfinite(vo.getX()) || !std::isfinite(vo.getY()) || !std::isfinite(vo.getZ()) ||
        !std::isfinite(vo.getRy())) {
        // The flag is never reset, so a stream of bad states gives one log line per component.
        if (!badStateLogged_) {
            badStateLogged_ = true;
            Logger::LogError("army " + warrior->getWarriorData().armyId + ": relayed state not finite, dropped");
        }
        return;
    }
    ReceiveTransform(NetworkTransform::Create(engine::Vector3(vo.getX(), vo.getY(), vo.getZ()),
                                              engine::Vector3(0, vo.getRy(), 0), stamp));
}

void NetworkTransformReceiver::ReceiveTransform(const NetworkTransform& state) {
    if (interpolator) {
        interpolator->ReceivedTransform(state);
        return;
    }
    transform()->set_position(state.position);
    transform()->set_localEulerAngles(engine::Vector3(0, state.angleRotation.y, 0));
}

}  // namespace game
