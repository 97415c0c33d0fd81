#include "battle/flow/BattleFieldPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "battle/flow/BallisticArrow.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/PixelPlot.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"

namespace game {

namespace {

using Rgb = engine::PixelPlot::Rgb;
using Plot = engine::PixelPlot;

constexpr Rgb kGround{58, 74, 54}, kBlocked{38, 44, 38}, kEdge{110, 128, 100};
constexpr Rgb kBlue{70, 132, 235}, kRed{225, 72, 60}, kGold{250, 208, 70}, kFallen{120, 120, 120};
constexpr Rgb kBarBack{20, 20, 20}, kBarFill{90, 220, 90}, kShot{255, 250, 210};

engine::Vector3 PositionOf(const Warrior& w) {
    if (const Troops* t = w.getTroops()) return t->GetPos();
    if (engine::GameObject* c = w.commander.get()) return c->transform()->position();
    return w.getWarriorData().spawnPosition;
}

bool Finite(const engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.z); }

}  // namespace

void BattleFieldPicture::Paint(engine::PixelImage& image) {
    if (FightMain* battle = FightMain::s_instance()) Paint(*battle, image);
}

void BattleFieldPicture::Paint(FightMain& battle, engine::PixelImage& image) {
    if (image.empty()) return;
    const std::vector<Warrior*>& armies = battle.getBattleWarriors().GetWarriorList();
    // The field: the walkable grid, grown to take in every army.
    float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
    auto take = [&](float x, float z) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    };
    // The field's cells: the path-finding kit's grid the battle scenes carry, else the engine's.
    struct Cells {
        int width = 0, depth = 0;
        float cellSize = 1.0f;
        engine::Vector3 corner;
        std::function<bool(int, int)> walkable;
    } cells;
    if (kits::NavigationGrid* kit = kits::NavigationGrid::current(); kit != nullptr && kit->valid()) {
        cells = {kit->width(), kit->depth(), kit->cellSize, kit->Corner(),
                 [kit](int x, int z) { return kit->IsWalkable(x, z); }};
    } else if (engine::NavMeshGrid* own = engine::NavMeshGrid::current(); own != nullptr) {
        cells = {own->width(), own->depth(), own->cellSize, own->Corner(),
                 [own](int x, int z) { return own->IsWalkableCell(x, z); }};
    }
    const bool hasCells = cells.width > 0 && cells.depth > 0;
    if (hasCells) {
        const engine::Vector3 c = cells.corner;
        take(c.x, c.z);
        take(c.x + cells.width * cells.cellSize, c.z + cells.depth * cells.cellSize);
    }
    for (const Warrior* w : armies) {
        const engine::Vector3 p = PositionOf(*w);
        if (Finite(p) && std::fabs(p.x) < 1e6f && std::fabs(p.z) < 1e6f) take(p.x - 2, p.z - 2), take(p.x + 2, p.z + 2);
    }
    if (minX > maxX) return;  // nothing to show
    const float margin = 24.0f;
    const float spanX = std::max(maxX - minX, 1.0f), spanZ = std::max(maxZ - minZ, 1.0f);
    const float scale = std::min((image.width() - 2 * margin) / spanX, (image.height() - 2 * margin) / spanZ);
    if (!(scale > 0)) return;
    const float offX = (image.width() - spanX * scale) * 0.5f, offY = (image.height() - spanZ * scale) * 0.5f;
    auto toX = [&](float x) { return offX + (x - minX) * scale; };
    auto toY = [&](float z) { return offY + (maxZ - z) * scale; };  // north up

    Plot plot(image);
    plot.Fill(toX(minX), toY(maxZ), toX(maxX), toY(minZ), kGround);
    if (hasCells) {
        const engine::Vector3 c = cells.corner;
        const float s = cells.cellSize;
        for (int z = 0; z < cells.depth; ++z)
            for (int x = 0; x < cells.width; ++x)
                if (!cells.walkable(x, z))
                    plot.Fill(toX(c.x + x * s), toY(c.z + (z + 1) * s), toX(c.x + (x + 1) * s), toY(c.z + z * s), kBlocked);
    }
    plot.Frame(toX(minX), toY(maxZ), toX(maxX), toY(minZ), kEdge);

    // Fallen armies first, so the living ones lie on top.
    std::vector<const Warrior*> order(armies.begin(), armies.end());
    std::stable_partition(order.begin(), order.end(), [](const Warrior* w) { return w->get_CurrHp() <= 0; });
    for (const Warrior* w : order) {
        const engine::Vector3 p = PositionOf(*w);
        if (!Finite(p)) continue;
        const float cx = toX(p.x), cy = toY(p.z);
        const WarriorData& d = w->getWarriorData();
        if (w->get_CurrHp() <= 0) {
            plot.Cross(cx, cy, 5, kFallen);
            continue;
        }
        const float share = d.num > 0 ? std::clamp(static_cast<float>(d.currNum) / d.num, 0.0f, 1.0f) : 0.0f;
        const float soldiers = static_cast<float>(std::max(0, std::min(d.currNum, 200)));
        const float r = 5.0f + 2.2f * std::sqrt(soldiers) * (0.5f + 0.5f * share);
        const Rgb side = d.side == ESide::SIDE_Blue ? kBlue : kRed;
        plot.Disc(cx, cy, r + 1, 0, {15, 15, 20});
        plot.Disc(cx, cy, r, 0, side);
        if (w->getHero() != nullptr || !d.heroArt.empty()) plot.Disc(cx, cy, std::max(3.0f, r * 0.45f), std::max(1.5f, r * 0.45f - 2.0f), kGold);
        // Hit points: hero and soldiers together.
        const float maxHp = std::max(0.0f, d.hp) + std::max(0.0f, d.soldierHp);
        const float hp = std::max(0.0f, d.curHp) + std::max(0.0f, d.curSoldierHp);
        const float fraction = maxHp > 0 ? std::clamp(hp / maxHp, 0.0f, 1.0f) : 1.0f;
        const float bw = 30, bx = std::round(cx - bw / 2), by = std::round(cy - r - 8);
        plot.Fill(bx - 1, by - 1, bx + bw + 1, by + 4, kBarBack);
        plot.Fill(bx, by, bx + bw * fraction, by + 3, fraction > 0.3f ? kBarFill : kRed);
    }
    for (BallisticArrow* arrow : engine::FindObjectsOfType<BallisticArrow>()) {
        const engine::Vector3 p = arrow->transform()->position();
        if (Finite(p)) plot.Disc(toX(p.x), toY(p.z), 2.0f, 0, kShot);
    }
}

}  // namespace game
