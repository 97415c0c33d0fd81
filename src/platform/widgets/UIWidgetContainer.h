#pragma once
// UIWidgetContainer: the base of components that arrange widgets (grids, tables, and the
// game's own grids), so that code can find "the container" of a widget by one type.
#include "platform/engine/Behaviour.h"

namespace widgets {

class UIWidgetContainer : public engine::Behaviour {};

}  // namespace widgets
