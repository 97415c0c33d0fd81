/*
 * Collects the lines of Debug::DrawLine in one static record, tagged with their frame number.
 * Reading does not empty it; a draw in another frame or ClearDebugLines does.
 */
#include "platform/engine/DebugLines.h"

#include "platform/engine/Time.h"

namespace engine {

namespace {
struct LineRecord {
    std::vector<DebugLine> lines;
    int frame = -1;
};
LineRecord& Record() {
    static LineRecord record;
    return record;
}
}  // namespace

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    LineRecord& record = Record();
    const int frame = Time::frameCount();
    if (frame != record.frame) {
        record.lines.clear();
        record.frame = frame;
    }
    record.lines.push_back(DebugLine{start, end, color});
}

const std::vector<DebugLine>& DrawnDebugLines() { return Record().lines; }

void ClearDebugLines() {
    Record().lines.clear();
    // Resets the tag too, as if nothing had been drawn yet.
    Record().frame = -1;
}

}  // namespace engine
