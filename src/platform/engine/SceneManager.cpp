#include "platform/engine/SceneManager.h"

#include <mutex>

namespace engine {
namespace {

struct SceneState {
    std::mutex lock;
    Scene active;
};

SceneState& S() {
    static SceneState s;
    return s;
}

}  // namespace

Scene SceneManager::GetActiveScene() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().active;
}

}  // namespace engine
