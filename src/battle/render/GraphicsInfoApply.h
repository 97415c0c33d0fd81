#pragma once
// GraphicsInfoApply: stores a graphics preset and has the running quality manager apply it, so it
// lives beside the manager; the preset itself is model/GraphicsInfo.h. Main thread only.
namespace game {

class GraphicsInfo;

class GraphicsInfoApply {
public:
    // Makes the preset the current one (CommonData::m_nGraphicsInfo), stores its text under
    // "GraphicsInfo" and has the running manager apply it; with no manager alive it is only
    // stored, and the manager applies it when it wakes.
    static void SaveAndApply(const GraphicsInfo& info);
};

}  // namespace game
