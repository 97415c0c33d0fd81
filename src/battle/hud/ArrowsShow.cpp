/*
 * Sorts enemy world positions into four per-edge lists and tells the HUD which guide arrows to
 * show or hide. ShowEnemyWhenNotInView drives it: it refreshes myPos and the lists, projects every
 * position, then sends one message per edge. The projection and the nearest-point search both read
 * myPos, so it has to be set before either runs.
 */
#include "battle/hud/ArrowsShow.h"

#include <cmath>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace game {

using engine::Vector3;

const std::vector<ArrowsShow::DirectPoint>& ArrowsShow::points(DirectionType d) const {
    switch (d) {
        case DirectionType::Left: return leftPointList;
        case DirectionType::Right: return rightPointList;
        case DirectionType::Up: return upPointList;
        default: return downPointList;
    }
}

void ArrowsShow::ShowEnemyWhenNotInView(const std::vector<Vector3>& list) {
    FightMain* root = FightMain::s_instance();
    Warrior* selected = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    Troops* hero = selected ? selected->getTroops() : nullptr;
    myPos = hero ? hero->GetPos() : Vector3::zero;
    leftPointList.clear();
    rightPointList.clear();
    upPointList.clear();
    downPointList.clear();
    engine::Camera* cam = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (const Vector3& p : list) {
        // The angle is taken at the hero, not at the camera: a negative dot product means the
        // enemy lies more than 90 degrees off the camera's forward direction.
        bool behind = cam && Vector3::Dot(cam->transform()->forward(), (p - myPos).normalized()) < 0;
        Vector3 v = behind || !fightPanel ? SwitchVector(p) : fightPanel->SwitchVector(p);
        float x = v.x, y = v.y;
        // With w 1000 and h 600, the point (900, 100) gets no arrow, while (1200, 300) passes and
        // goes to the right list.
        if (!(std::fabs(x) > w || std::fabs(y) > h)) continue;
        DirectPoint dp;
        dp.pos = v;
        // On an exact diagonal the first matching branch wins: (700, 700) counts as up, (700,
        // -700) as right.
        if (y > 0 && std::fabs(x) <= y) {
            dp.direction = DirectionType::Up;
            upPointList.push_back(dp);
        } else if (x > 0 && std::fabs(y) <= x) {
            dp.direction = DirectionType::Right;
            rightPointList.push_back(dp);
        } else if (y < 0 && std::fabs(x) <= std::fabs(y)) {
            dp.direction = DirectionType::Down;
            downPointList.push_back(dp);
        } else if (x < 0 && std::fabs(y) <= std::fabs(x)) {
            dp.direction = DirectionType::Left;
            leftPointList.push_back(dp);
        }
    }
    MessageDispatcher& d = MessageDispatcher::Instance();
    for (DirectionType t : {DirectionType::Left, DirectionType::Right, DirectionType::Up, DirectionType::Down}) {
        const auto& l = points(t);
        if (l.empty()) d.FireHideGuideArrow(t);
        else d.FireShowGuideArrow(GetNearestPoint(l));
    }
}

ArrowsShow::DirectPoint ArrowsShow::GetNearestPoint(const std::vector<DirectPoint>& list) const {
    if (list.empty()) return DirectPoint{};
    const DirectPoint* best = &list.front();
    float bestDist = Vector3::Distance(best->pos, myPos);
    for (const DirectPoint& p : list) {
        float dist = Vector3::Distance(p.pos, myPos);
        if (dist < bestDist) {
            bestDist = dist;
            best = &p;
        }
    }
    return *best;
}

Vector3 ArrowsShow::SwitchVector(const Vector3& vec) const {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return vec;
    Vector3 d = vec - myPos;
    Vector3 camPos = cam->transform()->position();
    Vector3 flat(camPos.x - myPos.x, 0, camPos.z - myPos.z);
    float horizontal = flat.magnitude();
    // The shorter length wins, so a near enemy is never pushed outwards: with the camera 10 away
    // horizontally, an enemy at 25 is drawn in to 10 and one at 6 stays put.
    float len = horizontal <= d.magnitude() ? horizontal : d.magnitude();
    Vector3 q = myPos + d.normalized() * len;
    Vector3 s = cam->WorldToScreenPoint(q);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float W = fightPanel ? fightPanel->RectWidth() : w, H = fightPanel ? fightPanel->RectHeight() : h;
    if (w <= 0 || h <= 0) return vec;
    // Scales screen pixels to the panel's size and moves the origin to the centre: s.x 1440 on a
    // 1920 wide screen with W 1280 gives 960 - 640 = 320.
    return Vector3(W * s.x / w - W / 2, H * s.y / h - H / 2, 0);
}

}  // namespace game
