#include "features/stages/UserGuide.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UserGuide);

namespace {
UserGuide* gInstance = nullptr;
}

UserGuide* UserGuide::get_Instance() {
    return gInstance;
}

void UserGuide::Awake() {
    gInstance = this;
}

void UserGuide::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

bool UserGuide::NeedShowOut(STEP step) const {
    if (!isUserGuideOn || !loaded_) return false;
    const auto n = static_cast<int32_t>(step);
    return n > lastStep_ || doneSteps_.count(n) == 0;
}

void UserGuide::ResetUserGuide() {
    loaded_ = false;
    lastStep_ = 0;
    doneSteps_.clear();
}

void UserGuide::SetProgress(int32_t lastStep, std::set<int32_t> doneSteps) {
    loaded_ = true;
    lastStep_ = lastStep;
    doneSteps_ = std::move(doneSteps);
}

}  // namespace game
