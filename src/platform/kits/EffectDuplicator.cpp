#include "platform/kits/EffectDuplicator.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(kits::EffectDuplicator);

void EffectDuplicator::Deserialize(const engine::Properties& p) {
    duplicateTime = p.GetFloat("duplicateTime", duplicateTime);
    duplicateCount = std::max(0, p.GetInt("duplicateCount", duplicateCount));
    duplicateLifeTime = std::max(0.0f, p.GetFloat("duplicateLifeTime", duplicateLifeTime));
}

void EffectDuplicator::OnEnable() {
    // A reused effect starts over.
    wait_ = 0.0f;
    made_ = 0;
}

void EffectDuplicator::Update() {
    if (copy_ || (duplicateCount > 0 && made_ >= duplicateCount)) return;
    wait_ += engine::Time::deltaTime();
    // At most one copy per frame, so a zero interval cannot flood a frame.
    if (wait_ < std::max(duplicateTime, 0.0f)) return;
    wait_ = 0.0f;
    ++made_;
    engine::Transform* parent = transform()->parent();
    // The copy is marked before it wakes so that it never copies itself in turn.
    copy_ = true;
    engine::GameObject* copy = engine::Instantiate(gameObject(), parent, false);
    copy_ = false;
    if (copy == nullptr) return;
    copy->transform()->SetLocalPositionAndRotation(transform()->localPosition(),
                                                   transform()->localRotation());
    copy->transform()->set_localScale(transform()->localScale());
    if (duplicateLifeTime > 0.0f) engine::Destroy(copy, duplicateLifeTime);
}

}  // namespace kits
