#pragma once
// SystemBulletinPanel: the scrolling bulletin bar (prefab "SystemBulletinPanel", placed under
// the toolkit's main camera, outside the panel list). Lines queue in arrival order; each enters
// at the right edge of the clipping panel and moves left at MOVE_SPEED units per second; the next
// starts once the newest is left of 0.2 x the width (0.5 minus MARGIN_RATIO); a line is dropped
// past -0.5 x the width; the bar destroys itself when nothing moves and nothing is queued.
// Children: "Anchor/LabelItem" (the label template), "Anchor/Panel" (clipping UIPanel).
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class SystemBulletinPanel : public engine::Behaviour {
public:
    static constexpr float MOVE_SPEED = 100.0f;
    static constexpr float MARGIN_RATIO = 0.3f;

    engine::Ref<engine::GameObject> item;        // the label template
    engine::Ref<engine::Transform> itemParent;   // the clipping panel
    float moveDis = 0;                           // the clip region's width
    std::deque<std::string> contentList;         // lines still to show
    std::vector<engine::Ref<engine::Transform>> moveLabelList;  // moving lines, oldest first

    static SystemBulletinPanel* Instance();
    // Queues a line, creating the bar when there is none (nothing without a main UI camera or
    // the prefab).
    static void Show(const std::string& content);
    // Drops the queue and removes the bar.
    static void Destroy();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateLabelItem();
};

}  // namespace game
