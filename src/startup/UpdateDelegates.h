#pragma once
// The delegates of the start-up updates (configuration download, resource update, module load),
// none with a result.
#include <string>

#include "platform/engine/Delegate.h"

namespace game {

// An update step has finished.
using UpdateStateDelegate = engine::Delegate<void()>;
// The comparison found resources to download (true) or the update is over (false).
using CheckUpdateDelegate = engine::Delegate<void(bool)>;
// An update or download failed with this text.
using UpdateErrorDelegate = engine::Delegate<void(const std::string&)>;
// The configuration download has finished.
using FinishResUpdateDelegate = engine::Delegate<void()>;

}  // namespace game
