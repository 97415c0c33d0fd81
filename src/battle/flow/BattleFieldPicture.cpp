/*
 * Paints the battle in one pass. It first gathers a bounding rectangle from the walkable grid and
 * the armies' positions, then builds a FieldView that fixes how world points map to picture
 * points, and then draws from back to front. Later shapes cover earlier ones, so the order of the
 * drawing steps decides what stays visible. FieldView chooses between camera and top view once, in
 * its constructor, and all drawing goes through its mapping. Nothing is kept from one call to the
 * next.
 */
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
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/PixelPlot.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"

namespace game {

namespace {

using Rgb = engine::PixelPlot::Rgb;
using Plot = engine::PixelPlot;

constexpr Rgb kGround{58, 74, 54}, kBlocked{38, 44, 38}, kEdge{110, 128, 100};
constexpr Rgb kBlue{70, 132, 235}, kRed{225, 72, 60}, kGold{250, 208, 70}, kFallen{120, 120, 120};
constexpr Rgb kBarBack{20, 20, 20}, kBarFill{90, 220, 90}, kShot{255, 250, 210};

// Falls back step by step: the troops' position, then the commander object's, then the spawn
// position from the data. An army with neither troops nor commander therefore still has a place.
engine::Vector3 PositionOf(const Warrior& w) {
    if (const Troops* t = w.getTroops()) return t->GetPos();
    if (engine::GameObject* c = w.commander.get()) return c->transform()->position();
    return w.getWarriorData().spawnPosition;
}

// Tests x and z, the two coordinates that the field's bounds are built from.
bool Finite(const engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.z); }

}  // namespace

void BattleFieldPicture::Paint(engine::PixelImage& image) {
    if (FightMain* battle = FightMain::s_instance()) Paint(*battle, image);
}

namespace {

// Where the picture shows a world point. With the scene's main camera the field is seen as the
// player sees it, through that camera (the battle HUD places its bars through the same
// projection); without one, from above, north (+z) up, fitted into the picture.
class FieldView {
public:
    // The bounds matter only for the top view. When the camera branch succeeds it returns early
    // and scale_ and the offsets keep their zeros.
    FieldView(const engine::PixelImage& image, float minX, float minZ, float maxX, float maxZ) {
        if (engine::Camera* cam = engine::Camera::main()) {
            projection_ = cam->Projection();
            const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
            // A screen without a size would make the divisions below meaningless, so that case
            // falls through to the top view.
            if (!projection_.Degenerate() && sw > 0 && sh > 0) {
                camera_ = true;
                // Factors from screen pixels to picture pixels: a 1920 wide screen and a 960 wide
                // picture give sx_ = 0.5.
                sx_ = image.width() / sw, sy_ = image.height() / sh, height_ = static_cast<float>(image.height());
                // The floor of 0.05 keeps the depth of visible points above zero, which the
                // perspective division in Place depends on.
                near_ = std::max(projection_.nearClipPlane, 0.05f);
                return;
            }
        }
        const float margin = 24.0f;
        // A span of at least 1 avoids dividing by zero when the bounds collapse to a line or a
        // point.
        const float spanX = std::max(maxX - minX, 1.0f), spanZ = std::max(maxZ - minZ, 1.0f);
        // The smaller scale wins so that both axes fit. A field of 100 by 50 in a 448 by 448
        // picture allows 400/100 = 4 and 400/50 = 8, so 4 is used.
        scale_ = std::min((image.width() - 2 * margin) / spanX, (image.height() - 2 * margin) / spanZ);
        // The offsets centre the field. In that example, with x from -50 to 50 and z from -25 to
        // 25, both are 224: x = -50 lands at 24 and z = 25 at 124.
        offX_ = (image.width() - spanX * scale_) * 0.5f - minX * scale_;
        offY_ = (image.height() - spanZ * scale_) * 0.5f + maxZ * scale_;
    }
    // Without a camera, a picture 48 pixels or less in width or height leaves no room inside the
    // margins; the scale is then zero or negative and nothing may be placed.
    bool usable() const { return camera_ || scale_ > 0; }
    bool camera() const { return camera_; }
    // Distance in front of the camera (always in front when seen from above).
    float Depth(const engine::Vector3& p) const {
        return camera_ ? (engine::Quaternion::Inverse(projection_.rotation) * (p - projection_.position)).z : 1.0f;
    }
    // From above, Depth is 1 and near_ keeps its 0, so every point passes.
    bool Visible(const engine::Vector3& p) const { return Depth(p) >= near_; }
    // The picture point of a visible world point.
    void Place(const engine::Vector3& p, float& x, float& y) const {
        if (camera_) {
            const engine::Vector3 s = projection_.WorldToScreenPoint(p);
            x = s.x * sx_, y = height_ - s.y * sy_;  // screen y runs up, the picture's down
        } else {
            x = offX_ + p.x * scale_, y = offY_ - p.z * scale_;
        }
    }
    // A flat convex piece of ground, the part behind the camera cut off.
    void Ground(engine::PixelPlot& plot, const std::vector<engine::Vector3>& corners, Rgb fill) const {
        // Walks the edges in order, keeping corners in front of the near plane and adding a point
        // wherever an edge crosses it. The result stays convex and in order round the edge.
        std::vector<engine::Vector3> kept;
        for (size_t i = 0; i < corners.size(); ++i) {
            const engine::Vector3 &a = corners[i], &b = corners[(i + 1) % corners.size()];
            const float da = Depth(a) - near_, db = Depth(b) - near_;
            if (da >= 0) kept.push_back(a);
            // The crossing lies at the share da / (da - db) of the way from a to b: with da = 3
            // and db = -1 that is 3/4. The signs differ here, so the divisor is never zero.
            if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
        // Fewer than three points enclose no area, as when the whole piece lies behind the near
        // plane.
        if (kept.size() < 3) return;
        std::vector<float> xs(kept.size()), ys(kept.size());
        for (size_t i = 0; i < kept.size(); ++i) Place(kept[i], xs[i], ys[i]);
        plot.Polygon(xs.data(), ys.data(), static_cast<int>(kept.size()), fill);
    }
    void GroundOutline(engine::PixelPlot& plot, const std::vector<engine::Vector3>& corners, Rgb line) const {
        for (size_t i = 0; i < corners.size(); ++i) {
            // Copies, because a cut moves an end point.
            engine::Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
            const float da = Depth(a) - near_, db = Depth(b) - near_;
            // After this test at most one end is behind the near plane, so only one of the two
            // cuts below runs and da and db still fit the points they were measured from.
            if (da < 0 && db < 0) continue;
            if (da < 0) a = a + (b - a) * (da / (da - db));
            if (db < 0) b = b + (a - b) * (db / (db - da));
            float ax, ay, bx, by;
            Place(a, ax, ay), Place(b, bx, by);
            plot.Line(ax, ay, bx, by, 1.0f, line);
        }
    }

private:
    bool camera_ = false;
    engine::CameraProjection projection_;
    float sx_ = 1, sy_ = 1, height_ = 0, near_ = 0;
    float scale_ = 0, offX_ = 0, offY_ = 0;
};

// The corners run round the edge at height 0. Ground and GroundOutline treat neighbours in the
// list as edges, so another order would cross the shape over itself.
std::vector<engine::Vector3> Rect(float x0, float z0, float x1, float z1) {
    return {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
}

}  // namespace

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
    // The lambdas hold the grid's bare pointer, so cells must not outlive this call.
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
        // The far corner is the near one plus count times size: 40 cells of 0.5 reach 20 units.
        take(c.x + cells.width * cells.cellSize, c.z + cells.depth * cells.cellSize);
    }
    for (const Warrior* w : armies) {
        const engine::Vector3 p = PositionOf(*w);
        // The limit of 1e6 keeps one stray army from stretching the bounds until the rest shrinks
        // to a dot. The 2 units on each side give a lone army an area around it.
        if (Finite(p) && std::fabs(p.x) < 1e6f && std::fabs(p.z) < 1e6f) take(p.x - 2, p.z - 2), take(p.x + 2, p.z + 2);
    }
    // The bounds start inverted, so they are still inverted only when neither a grid nor an army
    // was taken in.
    if (minX > maxX) return;  // nothing to show
    const FieldView view(image, minX, minZ, maxX, maxZ);
    if (!view.usable()) return;

    Plot plot(image);
    const std::vector<engine::Vector3> field = Rect(minX, minZ, maxX, maxZ);
    view.Ground(plot, field, kGround);
    if (hasCells) {
        const engine::Vector3 c = cells.corner;
        const float s = cells.cellSize;
        // Each blocked cell is its own piece, clipped on its own. With the corner at -10 and a
        // size of 0.5, cell 3 covers -8.5 to -8.
        for (int z = 0; z < cells.depth; ++z)
            for (int x = 0; x < cells.width; ++x)
                if (!cells.walkable(x, z))
                    view.Ground(plot, Rect(c.x + x * s, c.z + z * s, c.x + (x + 1) * s, c.z + (z + 1) * s), kBlocked);
    }
    // Drawn after the cells so that blocked cells at the border do not cover the line.
    view.GroundOutline(plot, field, kEdge);

    // Fallen armies first, so the living ones lie on top.
    std::vector<const Warrior*> order(armies.begin(), armies.end());
    // Works on a copy, so the registry's own list keeps its order. The stable partition also
    // preserves that order within the fallen and within the living, so overlapping discs do not
    // swap places without cause.
    std::stable_partition(order.begin(), order.end(), [](const Warrior* w) { return w->get_CurrHp() <= 0; });
    for (const Warrior* w : order) {
        const engine::Vector3 p = PositionOf(*w);
        if (!Finite(p) || !view.Visible(p)) continue;
        float cx, cy;
        view.Place(p, cx, cy);
        const WarriorData& d = w->getWarriorData();
        if (w->get_CurrHp() <= 0) {
            plot.Cross(cx, cy, 5, kFallen);
            continue;
        }
        // An army with no starting count has a share of 0 instead of a division by zero.
        const float share = d.num > 0 ? std::clamp(static_cast<float>(d.currNum) / d.num, 0.0f, 1.0f) : 0.0f;
        const float soldiers = static_cast<float>(std::max(0, std::min(d.currNum, 200)));
        // The root makes the disc's area, not its radius, follow the number of soldiers. 100 left
        // of 100 gives 5 + 22 * 1 = 27, 100 left of 200 gives 5 + 22 * 0.75 = 21.5, and none left
        // gives 5. Counts above 200 no longer enlarge it.
        const float r = 5.0f + 2.2f * std::sqrt(soldiers) * (0.5f + 0.5f * share);
        const Rgb side = d.side == ESide::SIDE_Blue ? kBlue : kRed;
        // Seen through the camera an army stands up to its model's height, where the HUD's head
        // bar sits: a stroke from its place on the ground to that top.
        float tx = cx, ty = cy - r;
        const engine::Vector3 top = p + engine::Vector3(0, std::max(0.0f, d.modelHeight), 0);
        if (view.camera() && d.modelHeight > 0 && view.Visible(top)) {
            view.Place(top, tx, ty);
            // Half the side's brightness sets the stroke apart from the disc, which is drawn
            // afterwards and covers its foot.
            plot.Line(cx, cy, tx, ty, 3.0f, {side.r / 2, side.g / 2, side.b / 2});
        }
        plot.Disc(cx, cy, r + 1, 0, {15, 15, 20});
        plot.Disc(cx, cy, r, 0, side);
        // The minimum radii keep the ring visible on the smallest disc: at r = 5 they are 3 and
        // 1.5, at r = 27 they are 12.15 and 10.15.
        if (w->getHero() != nullptr || !d.heroArt.empty()) plot.Disc(cx, cy, std::max(3.0f, r * 0.45f), std::max(1.5f, r * 0.45f - 2.0f), kGold);
        // Hit points: hero and soldiers together.
        const float maxHp = std::max(0.0f, d.hp) + std::max(0.0f, d.soldierHp);
        const float hp = std::max(0.0f, d.curHp) + std::max(0.0f, d.curSoldierHp);
        // Without a known maximum the bar is shown full.
        const float fraction = maxHp > 0 ? std::clamp(hp / maxHp, 0.0f, 1.0f) : 1.0f;
        // Picture y grows downwards, so the smaller value is the higher one: with ty = 60, cy =
        // 100 and r = 27 the bar starts at min(60, 73) - 8 = 52. Rounding puts its edges on whole
        // pixels.
        const float bw = 30, bx = std::round(tx - bw / 2), by = std::round(std::min(ty, cy - r) - 8);
        plot.Fill(bx - 1, by - 1, bx + bw + 1, by + 4, kBarBack);
        // Exactly 0.3 already counts as low and turns the bar red.
        plot.Fill(bx, by, bx + bw * fraction, by + 3, fraction > 0.3f ? kBarFill : kRed);
    }
    // Drawn last so that projectiles stay visible over the armies. They do not widen the bounds,
    // so from above one may fall outside the field.
    for (BallisticArrow* arrow : engine::FindObjectsOfType<BallisticArrow>()) {
        const engine::Vector3 p = arrow->transform()->position();
        if (!Finite(p) || !view.Visible(p)) continue;
        float x, y;
        view.Place(p, x, y);
        plot.Disc(x, y, 2.0f, 0, kShot);
    }
}

}  // namespace game
