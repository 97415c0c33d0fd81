#pragma once
// MilitaryAwardPanel: the real-time arena's military-rank awards (prefab "MilitaryAwardPanel").
// One row per rank (a KuafuLevel row): the ranks whose award is ready first (active button that
// takes it, 0xC015), then the ranks ahead of the standing's stageAward that have an award (grey
// button). A row shows the rank's icon and name and its award cells: money, gold, then each
// prop award that is set. ShowAwardPanel rebuilds the list (after each award taken).
//
// Under "RealPanel": "Window/BtnClose", "Item" (row template: "Button", "Military/icon",
// "Military/des", "Award" grid), "Scroll View/Grid" (the rows), "CommonItemShow" (award cell
// template: "Icon", "Color", "Num", "Hero" with "Texture", "Bg", "Name"). Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}
namespace widgets {
class UIEventListener;
class UISprite;
}  // namespace widgets

namespace game {

struct KuafuLevelInfo;
struct PropInfo;

class MilitaryAwardPanel : public engine::Behaviour {
public:
    static constexpr float kRowStep = 140.0f;  // rows at (0, -140 x position)

    // Rebuilds the rows from SyncPvpData's standing and the KuafuLevel rows.
    void ShowAwardPanel();
    // One row for `rank` at `position` (nothing for a null rank).
    void initAwardItem(engine::Transform* item, engine::Transform* cell, engine::Transform* grid,
                       const KuafuLevelInfo* rank, int32_t position, bool ready);
    // A prop cell's picture: a hero stone shows the hero's head, others the prop's icon (gems at
    // half scale, sub-type 30 moved up-left at half scale on a scroll background); the grade
    // frame "Color_" + colour in every case.
    static void initItemIcon(engine::GameObject* hero, widgets::UISprite* bg, widgets::UISprite* icon,
                             widgets::UISprite* color, const PropInfo& prop);
    void getAwardHandler(engine::GameObject* go);  // a ready row's button: 0xC015 for its rank
    void CloseHandler(engine::GameObject* go);

    void OnDestroy() override;

    int32_t refreshes = 0;  // ShowAwardPanel runs

private:
    engine::Ref<widgets::UIEventListener> closeBtn;
};

}  // namespace game
