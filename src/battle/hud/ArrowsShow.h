#pragma once
// ArrowsShow: the battle panel's edge arrows towards enemies far out of view. Each time the
// panel places its bars it hands over the hero positions of the living enemy armies; for each
// screen edge (left, right, up, down, in that order) the nearest enemy beyond it raises
// m_kShowGuideArrow, an edge without one m_kHideGuideArrow.
//
// A position is turned into a HUD point (relative to the screen centre) by the panel's
// SwitchVector, or, for a point behind the camera, by this class's own SwitchVector, which first
// pulls the point towards the player's hero to the camera's horizontal distance so it projects on
// the correct side. "Far out" is beyond a whole screen width or height (pixels) from the centre.
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class FightPanel;

class ArrowsShow {
public:
    // The screen edge an arrow stands on.
    enum class DirectionType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    // An enemy out of view: the edge and its UI position relative to the screen centre.
    struct DirectPoint {
        DirectionType direction = DirectionType::Left;
        engine::Vector3 pos;
    };

    explicit ArrowsShow(FightPanel* panel) : fightPanel(panel) {}

    void ShowEnemyWhenNotInView(const std::vector<engine::Vector3>& list);
    // The point of the list nearest the player's hero (the first of equals); a default point for
    // an empty list.
    DirectPoint GetNearestPoint(const std::vector<DirectPoint>& list) const;
    engine::Vector3 SwitchVector(const engine::Vector3& vec) const;

    const std::vector<DirectPoint>& points(DirectionType d) const;

private:
    FightPanel* fightPanel = nullptr;
    engine::Vector3 myPos;
    std::vector<DirectPoint> leftPointList, rightPointList, upPointList, downPointList;
};

}  // namespace game
