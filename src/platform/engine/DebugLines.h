#pragma once
// The debug lines of Debug::DrawLine. A line lasts one frame: the record holds the lines of the
// latest frame that drew any (a new frame's first line drops the previous frame's), so a
// component drawing every frame never grows it. Main thread only.
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Math.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
};

// The lines of the latest frame that drew any.
const std::vector<DebugLine>& DrawnDebugLines();
void ClearDebugLines();  // tests

}  // namespace engine
