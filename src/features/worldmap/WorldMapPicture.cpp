/*
 * Paints a flat picture of the world map into a pixel image: ground, roads, places, roles and
 * their names. Paint first gathers the points that must be visible, derives one scale and two
 * offsets from them, and then draws in layers from the ground up, so a later layer covers an
 * earlier one. Marks are drawn as they are met, while their names are queued as labels, since a
 * name can be placed only once the boxes of the marks are known. Name shapes come from a cache
 * that outlives the picture; the labels point into it, so the cache may be emptied only between
 * pictures.
 */
#include "features/worldmap/WorldMapPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextParse.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GlyphRasterizer.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/PixelPlot.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf8.h"
#include "platform/kits/PathFinding.h"
#include "platform/widgets/UIFont.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using engine::Vector3;

using Rgb = engine::PixelPlot::Rgb;
using Plot = engine::PixelPlot;

constexpr Rgb kOutside{26, 34, 44}, kGround{62, 82, 56}, kBlocked{40, 50, 42}, kEdge{110, 128, 100};
constexpr Rgb kRoad{206, 178, 122}, kRoadEdge{86, 68, 40}, kPoint{245, 232, 200};
constexpr Rgb kCity{236, 228, 206}, kNpc{186, 96, 226}, kPatrol{255, 128, 176}, kMine{70, 222, 232};
constexpr Rgb kOwn{250, 208, 70}, kOther{84, 150, 246}, kFight{236, 62, 52}, kProtect{250, 250, 250};
constexpr Rgb kCart{242, 146, 40}, kWheel{30, 24, 20}, kDark{14, 14, 18};
constexpr Rgb kText{255, 255, 255}, kOwnText{255, 222, 110};


// ---- names ---------------------------------------------------------------------------------------

constexpr int kTypePixels = 14;
// Both loops in Get stop once a name has passed this width, so a longer name is cut off and its
// stamp is at most 322 pixels wide.
constexpr int kMaxNameWidth = 320;

// A name's coverage, made once per text: the ink and its edge (the ink grown by a pixel).
struct NameStamp {
    // Width 0 marks a name made without a usable font; DrawLabels skips it.
    int width = 0, height = 0;
    std::vector<uint8_t> ink, edge;
};

// The default font's outline file at the names' size, and the names drawn with it, kept for the
// run (the font by its file, so a test's own resources root finds its own).
class NameType {
public:
    // Before a picture's names: the font looked up (a new file forgets the stamps) and the
    // stamps forgotten when they have piled up (names come and go with the roles). Get keeps
    // every stamp until the next picture.
    void BeginPicture() {
        // Raster may itself drop the stamps, so both clearings happen here, before the picture's
        // first Get hands out a reference.
        raster_ = Raster();
        if (stamps_.size() > 1024) stamps_.clear();
    }
    // The reference stays good while other names are added, because a std::map does not move its
    // entries. Labels rely on this and keep the address until DrawLabels has run.
    const NameStamp& Get(std::string_view text) {
        if (auto it = stamps_.find(text); it != stamps_.end()) return it->second;
        // The entry is stored before the font is checked, so without a font an empty stamp is kept
        // under this text.
        NameStamp& st = stamps_[std::string(text)];
        engine::GlyphRasterizer* raster = raster_;
        if (raster == nullptr) return st;
        // The baseline row is 1 + 14 - 1 = 14. A glyph whose top is 10 above the baseline thus
        // starts in row 4 of the stamp.
        const int pad = 1, base = pad + kTypePixels - 1;
        int width = 2 * pad;
        for (size_t i = 0; i < text.size();) {
            const auto [cp, n] = engine::DecodeUtf8At(text, i);
            // The index moves on even when no character could be decoded, so a broken byte
            // sequence is skipped and the loop still ends.
            i += n;
            if (const engine::GlyphBitmap* g = cp ? raster->Get(*cp, kTypePixels) : nullptr)
                width += std::max(0, g->advance);
            if (width > kMaxNameWidth) break;
        }
        // Two columns are left free on each side and six rows in height for the edge and for
        // descenders. Advances of 50 pixels in total give 2 + 50 + 2 = 54 columns, with the pen
        // starting in column 2.
        st.width = std::min(width + 2, kMaxNameWidth + 2), st.height = kTypePixels + 6;
        st.ink.assign(static_cast<size_t>(st.width) * st.height, 0);
        int pen = pad + 1;
        for (size_t i = 0; i < text.size();) {
            const auto [cp, n] = engine::DecodeUtf8At(text, i);
            i += n;
            const engine::GlyphBitmap* g = cp ? raster->Get(*cp, kTypePixels) : nullptr;
            if (g == nullptr) continue;
            for (int gy = 0; gy < g->height; ++gy)
                for (int gx = 0; gx < g->width; ++gx) {
                    const int X = pen + g->left + gx, Y = base - g->top + gy;
                    // Glyphs may reach past their advance or start left of the pen, and a cut name
                    // runs over the right side, so each pixel is checked against the stamp.
                    if (X < 0 || Y < 0 || X >= st.width || Y >= st.height) continue;
                    uint8_t& c = st.ink[static_cast<size_t>(Y) * st.width + X];
                    // Neighbouring glyph boxes can overlap; keeping the larger coverage stops an
                    // empty corner of one glyph from erasing the other.
                    c = std::max(c, g->coverage[static_cast<size_t>(gy) * g->width + gx]);
                }
            pen += std::max(0, g->advance);
            if (pen > kMaxNameWidth) break;
        }
        st.edge.assign(st.ink.size(), 0);
        for (int y = 0; y < st.height; ++y)
            for (int x = 0; x < st.width; ++x) {
                // Each edge pixel takes the strongest ink among itself and its eight neighbours,
                // so the edge also lies beneath the ink and leaves no gap around soft outlines.
                uint8_t m = 0;
                for (int v = std::max(0, y - 1); v <= std::min(st.height - 1, y + 1); ++v)
                    for (int u = std::max(0, x - 1); u <= std::min(st.width - 1, x + 1); ++u)
                        m = std::max(m, st.ink[static_cast<size_t>(v) * st.width + u]);
                st.edge[static_cast<size_t>(y) * st.width + x] = m;
            }
        return st;
    }

private:
    // Gives nullptr when the font, its file or a valid outline is missing. The rasterizer is kept
    // from picture to picture and rebuilt only when the resolved path differs.
    engine::GlyphRasterizer* Raster() {
        std::shared_ptr<widgets::UIFont> font = widgets::UIFont::Load("Default");
        if (!font || font->fontFile().empty() || !engine::Resources::IsSafePath(font->fontFile()))
            return nullptr;
        const std::optional<std::filesystem::path> file =
            engine::Resources::FindWithExtension(font->fontFile(), "");
        if (!file) return nullptr;
        // The stamps hold shapes of the former font, so they go with it. A file that proves
        // invalid is remembered as well and is not opened again for each picture.
        if (!font_ || file_ != *file) {
            file_ = *file;
            font_ = std::make_unique<engine::GlyphRasterizer>(file_);
            stamps_.clear();
        }
        return font_->valid() ? font_.get() : nullptr;
    }
    std::filesystem::path file_;
    std::unique_ptr<engine::GlyphRasterizer> font_;
    // Points into font_ and owns nothing; BeginPicture renews it, so it must run before Get.
    engine::GlyphRasterizer* raster_ = nullptr;  // this picture's
    // The transparent comparison lets Get look up a string_view without building a string for
    // names already known.
    std::map<std::string, NameStamp, std::less<>> stamps_;
};

NameType& Names() {
    static NameType names;
    return names;
}

// The right and bottom bounds are exclusive: boxes from 0 to 10 and from 10 to 20 touch but do not
// overlap.
struct Box {
    int x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Rounds outward so that the box holds the whole mark: x 10.4 with r 8 gives 2 to 19.
Box Around(float x, float y, float r) {
    return {static_cast<int>(std::floor(x - r)), static_cast<int>(std::floor(y - r)),
            static_cast<int>(std::ceil(x + r)), static_cast<int>(std::ceil(y + r))};
}

// A name to stand beside its mark (the mark's box on the picture).
struct Label {
    // Borrowed from the NameType cache and valid until the next BeginPicture.
    const NameStamp* stamp;
    Box mark;
    Rgb colour;
};

// Each pixel gets its dark edge first and its ink over it, so one pass is enough. The edge is held
// to 200 of 255, which lets a little of the map show through.
void DrawStamp(Plot& plot, const NameStamp& st, int x, int y, Rgb colour) {
    for (int v = 0; v < st.height; ++v)
        for (int u = 0; u < st.width; ++u) {
            const size_t i = static_cast<size_t>(v) * st.width + u;
            if (st.edge[i] != 0) plot.Set(x + u, y + v, kDark, st.edge[i] * 200 / 255);
            if (st.ink[i] != 0) plot.Set(x + u, y + v, colour, st.ink[i]);
        }
}

// The names in order, each where it covers no mark and no earlier name: above its mark, below,
// right, left, then further up and down; where none is free, above. `taken` holds the marks.
void DrawLabels(Plot& plot, const std::vector<Label>& labels, std::vector<Box>& taken) {
    constexpr int kInkX = 2, kInkTop = 2, kInkBottom = 4;  // the stamp's edge around its ink
    for (const Label& l : labels) {
        const NameStamp& st = *l.stamp;
        if (st.width == 0) continue;
        // Only the ink area is tested for room, so the thin edges of two names may touch. A stamp
        // 54 wide and 20 high has an ink area of 50 by 14.
        const int inkW = st.width - 2 * kInkX, inkH = st.height - kInkTop - kInkBottom;
        // For a mark from 100 to 116 both ways and ink of 50 by 14, the centre is 108 and the
        // first try spans x 83 to 133 and y 85 to 99, one row clear of the mark.
        const int cx = (l.mark.x0 + l.mark.x1) / 2, cy = (l.mark.y0 + l.mark.y1) / 2;
        // Where the ink's top-left corner may go.
        const int tries[][2] = {{cx - inkW / 2, l.mark.y0 - inkH - 1},
                                {cx - inkW / 2, l.mark.y1 + 1},
                                {l.mark.x1 + 2, cy - inkH / 2},
                                {l.mark.x0 - 2 - inkW, cy - inkH / 2},
                                {cx - inkW / 2, l.mark.y0 - 2 * inkH - 2},
                                {cx - inkW / 2, l.mark.y1 + inkH + 2}};
        // Starts as the place above the mark, which stays in force when all the tries are taken.
        Box ink{tries[0][0], tries[0][1], tries[0][0] + inkW, tries[0][1] + inkH};
        for (const auto& t : tries) {
            const Box b{t[0], t[1], t[0] + inkW, t[1] + inkH};
            if (std::none_of(taken.begin(), taken.end(), [&](const Box& p) { return p.Overlaps(b); })) {
                ink = b;
                break;
            }
        }
        // Entered even when the name had to overlap something, so that later names still keep away
        // from it.
        taken.push_back(ink);
        DrawStamp(plot, st, ink.x0 - kInkX, ink.y0 - kInkTop, l.colour);
    }
}

// The height is ignored. The limit keeps one stray point from stretching the view until the map
// shrinks to nothing, and keeps pixel values within what an int can hold.
bool Usable(const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.z) && std::fabs(p.x) < 1e6f && std::fabs(p.z) < 1e6f;
}

// The floor's walkable grid: the one under the map's root, else the current one.
kits::NavigationGrid* FloorGrid(const WorldMapMain& map) {
    // The floor is a sibling of the city root, hence the step up to the parent. Any missing link
    // leads to the current grid, and an invalid grid to nullptr.
    engine::Transform* city = map.mapCityRoot.get();
    engine::Transform* root = city ? city->parent() : nullptr;
    engine::Transform* floor = root ? root->Find("Floor") : nullptr;
    kits::NavigationGrid* grid = floor ? floor->gameObject()->GetComponent<kits::NavigationGrid>() : nullptr;
    if (grid == nullptr) grid = kits::NavigationGrid::current();
    return grid != nullptr && grid->valid() ? grid : nullptr;
}

// The map's places under the root's holder (cities directly, "Npc/<no>", "Mine/<position>").
template <class Visit>
void ForEachPlace(engine::Transform* holder, Visit visit) {
    if (holder == nullptr) return;
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::Transform* t = holder->GetChild(i);
        // Children whose names are not numbers are passed over; that is how "Npc" and "Mine",
        // which hang beside the cities, are not taken for cities.
        if (const std::optional<int32_t> no = ParseInt32(t->gameObject()->name())) visit(*no, t);
    }
}

}  // namespace

void WorldMapPicture::Paint(engine::PixelImage& image) {
    if (const WorldMapMain* map = WorldMapMain::Instance()) Paint(*map, image);
}

void WorldMapPicture::Paint(const WorldMapMain& map, engine::PixelImage& image) {
    if (image.empty()) return;
    WorldMapData& data = WorldMapData::Instance();
    XmlFile& xml = XmlFile::Instance();
    engine::Transform* cityRoot = map.mapCityRoot.get();
    engine::Transform* npcs = cityRoot ? cityRoot->Find("Npc") : nullptr;
    engine::Transform* minePlaces = cityRoot ? cityRoot->Find("Mine") : nullptr;
    const int32_t ownId = RoleData::Instance().GetRoleId();
    // The role's scene object wins over its record, so a role that has one is drawn where the
    // object stands now.
    auto rolePos = [&](const MapRolePointRe& role) {
        if (engine::GameObject* obj = data.GetRoleObj(role.getRoleId())) return obj->transform()->position();
        return Vector3(role.getPointX(), 0.0f, role.getPointZ());
    };
    // Gives nullptr when the map has no "Mine" holder or no child for this position; the mine is
    // then not drawn.
    auto minePlace = [&](const SceneMineRe& mine) {
        return minePlaces ? minePlaces->Find(std::to_string(mine.getPosition())) : nullptr;
    };

    // The view: the roads, the places and the own role, with a margin, grown to the picture's
    // proportions (the same for every picture of the map while the own role stays on it); other
    // roles outside it are left out.
    float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
    auto take = [&](const Vector3& p) {
        if (!Usable(p)) return;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z),
        maxZ = std::max(maxZ, p.z);
    };
    for (const WorldMapPath& path : map.pathList)
        for (const Vector3& p : path.pointList) take(p);
    // Hidden places count here too, though they are not drawn later, so the view does not jump
    // when one is shown or hidden.
    ForEachPlace(cityRoot, [&](int32_t, engine::Transform* t) { take(t->position()); });
    ForEachPlace(npcs, [&](int32_t, engine::Transform* t) { take(t->position()); });
    ForEachPlace(minePlaces, [&](int32_t, engine::Transform* t) { take(t->position()); });
    if (const WorldMapData::Role own = data.GetRoleCache(ownId)) take(rolePos(*own));
    if (minX > maxX) return;  // nothing to show
    // The margin also gives a map with a single point a span of 48, so the divisions below never
    // meet a zero span.
    const float around = 24.0f;
    minX -= around, minZ -= around, maxX += around, maxZ += around;
    // Clear of the HUD's rows of buttons along the top and the bottom.
    const float marginX = 16.0f, marginY = std::min(72.0f, image.height() * 0.12f);
    const float spanX = maxX - minX, spanZ = maxZ - minZ;
    // The tighter direction decides. A 1000 by 800 picture with spans 484 and 300 allows 968 / 484
    // = 2 and 656 / 300 = 2.19, so the scale is 2.
    const float scale =
        std::min((image.width() - 2 * marginX) / spanX, (image.height() - 2 * marginY) / spanZ);
    // A picture no wider than its margins gives zero or less; written this way the test also stops
    // a NaN.
    if (!(scale > 0)) return;
    // Spreads the leftover pixels evenly as world units. In the example above growX is (1000 -
    // 968) / 2 / 2 = 8 and growZ is (800 - 600) / 2 / 2 = 50, so the view fills the picture
    // exactly.
    const float growX = (image.width() - spanX * scale) * 0.5f / scale,
                growZ = (image.height() - spanZ * scale) * 0.5f / scale;
    minX -= growX, maxX += growX, minZ -= growZ, maxZ += growZ;
    auto toX = [&](float x) { return (x - minX) * scale; };
    auto toY = [&](float z) { return (maxZ - z) * scale; };  // north up

    Plot plot(image);
    plot.Fill(0, 0, static_cast<float>(image.width()), static_cast<float>(image.height()), kOutside);
    if (kits::NavigationGrid* grid = FloorGrid(map)) {
        const Vector3 c = grid->Corner();
        const float s = grid->cellSize;
        // The part of the grid inside the view. Since toY turns z around, gz1 gives the upper side
        // of a rectangle and gz0 the lower.
        const float gx0 = std::max(c.x, minX), gx1 = std::min(c.x + grid->width() * s, maxX);
        const float gz0 = std::max(c.z, minZ), gz1 = std::min(c.z + grid->depth() * s, maxZ);
        if (gx0 < gx1 && gz0 < gz1) {
            plot.Fill(toX(gx0), toY(gz1), toX(gx1), toY(gz0), kGround);
            // Start rounds down and end rounds up, so cells cut by the view's border are included.
            // With the corner at 0, cells of 2 and a view from 3 to 9, cells 1 to 4 are visited
            // and clipped to 3 to 9.
            const int cx0 = std::max(0, static_cast<int>((gx0 - c.x) / s)),
                      cx1 = std::min(grid->width(), static_cast<int>(std::ceil((gx1 - c.x) / s)));
            const int cz0 = std::max(0, static_cast<int>((gz0 - c.z) / s)),
                      cz1 = std::min(grid->depth(), static_cast<int>(std::ceil((gz1 - c.z) / s)));
            // The ground is already filled in one piece, so only the cells that cannot be walked
            // need painting.
            for (int z = cz0; z < cz1; ++z)
                for (int x = cx0; x < cx1; ++x)
                    if (!grid->IsWalkable(x, z))
                        plot.Fill(toX(std::max(gx0, c.x + x * s)), toY(std::min(gz1, c.z + (z + 1) * s)),
                                  toX(std::min(gx1, c.x + (x + 1) * s)), toY(std::max(gz0, c.z + z * s)),
                                  kBlocked);
            plot.Frame(toX(gx0), toY(gz1), toX(gx1), toY(gz0), kEdge);
        }
    }

    // The roads: each path point to point, an edge under the road, a dot at each route point.
    const float road = std::clamp(scale * 3.0f, 3.0f, 8.0f);
    // The edges of all paths come before any road surface; drawn path by path, the edge of one
    // road would cut across another at a crossing.
    for (const WorldMapPath& path : map.pathList)
        for (size_t i = 0; i + 1 < path.pointList.size(); ++i) {
            const Vector3 a = path.pointList[i], b = path.pointList[i + 1];
            if (Usable(a) && Usable(b))
                plot.Line(toX(a.x), toY(a.z), toX(b.x), toY(b.z), road + 2, kRoadEdge);
        }
    for (const WorldMapPath& path : map.pathList)
        for (size_t i = 0; i + 1 < path.pointList.size(); ++i) {
            const Vector3 a = path.pointList[i], b = path.pointList[i + 1];
            if (Usable(a) && Usable(b)) plot.Line(toX(a.x), toY(a.z), toX(b.x), toY(b.z), road, kRoad);
        }
    for (const WorldMapPath& path : map.pathList)
        for (const Vector3& p : path.pointList)
            if (Usable(p)) plot.Disc(toX(p.x), toY(p.z), road * 0.5f + 0.5f, 0, kPoint);

    // Static so that their memory is reused from picture to picture, which means two Paint calls
    // must not overlap. The labels still hold last time's stamp addresses and are cleared before
    // the cache may drop those stamps.
    static std::vector<Label> labels;
    static std::vector<Box> taken;  // the marks, then the names
    static std::string text;
    labels.clear(), taken.clear();
    NameType& names = Names();
    names.BeginPicture();

    // Cities, shown NPCs and patrols, the map's mines.
    ForEachPlace(cityRoot, [&](int32_t no, engine::Transform* t) {
        if (!t->gameObject()->activeInHierarchy()) return;
        const Vector3 p = t->position();
        const float x = toX(p.x), y = toY(p.z), r = 7.0f;
        plot.Fill(x - r - 1, y - r - 1, x + r + 1, y + r + 1, kDark);
        plot.Fill(x - r, y - r, x + r, y + r, kCity);
        const MapCityInfo* row = xml.GetMapCityInfo(no);
        // A city without a table row is shown by its number. The text can be overwritten for the
        // next name because Get keeps its own copy.
        text = row ? row->Name : std::to_string(no);
        labels.push_back({&names.Get(text), Around(x, y, r + 1), kText});
        taken.push_back(labels.back().mark);
    });
    ForEachPlace(npcs, [&](int32_t no, engine::Transform* t) {
        if (!t->gameObject()->activeInHierarchy()) return;
        const Vector3 p = t->position();
        const float x = toX(p.x), y = toY(p.z), r = 7.0f;
        plot.Triangle(x, y, r + 1.5f, kDark);
        plot.Triangle(x, y, r, kNpc);
        const MapCityNpcInfo* row = xml.GetMapCityNpcInfo(no);
        text = row ? row->name : std::to_string(no);
        // This box reaches less far below the centre than above it, following the triangle: r 7 at
        // y 100 gives 92 to 105.
        labels.push_back({&names.Get(text),
                          Box{static_cast<int>(x - r), static_cast<int>(y - r - 1),
                              static_cast<int>(x + r + 1), static_cast<int>(y + r * 0.5f + 2)},
                          kText});
        taken.push_back(labels.back().mark);
    });
    // Patrols get neither a name nor a box in taken, so a name may be drawn over one.
    for (const engine::Ref<engine::GameObject>& patrol : map.GetPatrols()) {
        engine::GameObject* obj = patrol.get();
        if (obj == nullptr || !obj->activeInHierarchy() || !Usable(obj->transform()->position())) continue;
        const Vector3 p = obj->transform()->position();
        plot.Triangle(toX(p.x), toY(p.z), 5.5f, kDark);
        plot.Triangle(toX(p.x), toY(p.z), 4.0f, kPatrol);
    }
    if (const WorldMapData::MineList* mines = data.GetMineCacheList())
        for (const WorldMapData::Mine& mine : *mines) {
            engine::Transform* place = mine ? minePlace(*mine) : nullptr;
            if (place == nullptr) continue;
            const Vector3 p = place->position();
            const float x = toX(p.x), y = toY(p.z), r = 8.0f;
            plot.Diamond(x, y, r + 1.5f, kDark);
            plot.Diamond(x, y, r, kMine);
            plot.Diamond(x, y, r * 0.35f, kDark);
            // The label reads like "mine 12 3/0" when the mine has no info: its number, then the
            // count from getZlNum and a maximum of 0. A changed count is a new text and so a new
            // stamp.
            text = mine->mineInfo && !mine->mineInfo->name.empty()
                       ? mine->mineInfo->name
                       : "mine " + std::to_string(mine->getMineNo());
            text += ' ';
            text += std::to_string(mine->getZlNum());
            text += '/';
            text += std::to_string(mine->mineInfo ? mine->mineInfo->maxMiners : 0);
            labels.push_back({&names.Get(text), Around(x, y, r + 1.5f), kText});
            taken.push_back(labels.back().mark);
        }

    // The roles: the others, then the own role on top; a cart beside an escorting role.
    for (int pass = 0; pass < 2; ++pass)
        for (const WorldMapData::Role& role : data.GetRoleCacheList()) {
            // Pass 0 lets through the other roles and pass 1 the own one; empty entries are
            // skipped in both.
            if (!role || (role->getRoleId() == ownId) != (pass == 1)) continue;
            const Vector3 p = rolePos(*role);
            if (!Usable(p)) continue;
            const bool own = pass == 1;
            const float x = toX(p.x), y = toY(p.z), r = own ? 8.0f : 6.0f;
            const uint8_t status = role->getStatus();
            if (WorldMapMain::Escorting(status)) {
                const float cx = x + r + 9, cy = y + 2;
                plot.Fill(cx - 8, cy - 6, cx + 8, cy + 5, kDark);
                plot.Fill(cx - 7, cy - 5, cx + 7, cy + 4, kCart);
                plot.Disc(cx - 4, cy + 5, 2.5f, 0, kWheel);
                plot.Disc(cx + 4, cy + 5, 2.5f, 0, kWheel);
                // The cart has its own box, running 3 pixels below the body to hold the wheels. It
                // fills the space to the right of the role, so the name is kept from going there.
                taken.push_back(Box{static_cast<int>(cx - 8), static_cast<int>(cy - 6),
                                    static_cast<int>(cx + 8), static_cast<int>(cy + 8)});
            }
            plot.Disc(x, y, r + 1.5f, 0, kDark);
            plot.Disc(x, y, r, 0, own ? kOwn : kOther);
            if (own) plot.Disc(x, y, r * 0.55f, r * 0.55f - 1.6f, kProtect);
            // With both states the protect ring is drawn last and is half a pixel thinner: for the
            // own role it spans 10.5 to 12 over the fight ring's 10 to 12, leaving a thin inner
            // line of it.
            const bool ring = WorldMapMain::InFight(status) || WorldMapMain::InProtect(status);
            if (WorldMapMain::InFight(status)) plot.Disc(x, y, r + 4.0f, r + 2.0f, kFight);
            if (WorldMapMain::InProtect(status)) plot.Disc(x, y, r + 4.0f, r + 2.5f, kProtect);
            // With a ring the box grows to 4.5 beyond the disc, so the name stands clear of the
            // ring as well.
            const Label name{&names.Get(role->getRoleName()), Around(x, y, r + (ring ? 4.5f : 2.0f)),
                             own ? kOwnText : kText};
            taken.push_back(name.mark);
            // The own name is placed first, so it keeps its place beside its mark.
            if (own) {
                labels.insert(labels.begin(), name);
            } else {
                labels.push_back(name);
            }
        }
    // Runs last, when taken holds the boxes of every labelled mark and cart, and so that no mark
    // is painted over a name.
    DrawLabels(plot, labels, taken);
}

}  // namespace game
