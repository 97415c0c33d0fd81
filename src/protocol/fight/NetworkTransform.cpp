/*
 * Copies poses between an engine transform and a plain state, and tells whether the two have
 * drifted apart.
 */
#include "protocol/fight/NetworkTransform.h"

#include "platform/engine/Transform.h"

namespace game {

NetworkTransform NetworkTransform::Create(engine::Vector3 pos, engine::Vector3 rotation, double timeStamp) {
    NetworkTransform t;
    t.position = pos;
    t.angleRotation = rotation;
    t.timeStamp = timeStamp;
    return t;
}

NetworkTransform NetworkTransform::FromTransform(const engine::Transform& transform) {
    return Create(transform.position(), transform.localEulerAngles(), 0);
}

void NetworkTransform::Update(engine::Transform& trans) const {
    trans.set_position(position);
    trans.set_localEulerAngles(angleRotation);
}

// One threshold serves both distance and degrees: with accuracy 0.1, a move of 0.05 and a turn of
// 0.2 give true through the second test. A difference of exactly the accuracy does not count.
bool NetworkTransform::IsDifferent(const engine::Transform& transform, float accuracy) const {
    if (engine::Vector3::Distance(position, transform.position()) > accuracy) return true;
    return engine::Vector3::Distance(angleRotation, transform.localEulerAngles()) > accuracy;
}

}  // namespace game
