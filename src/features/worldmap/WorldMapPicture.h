#pragma once
// WorldMapPicture: the loaded world map seen from above, drawn beneath the interface in the
// client's pictures (UIRenderer's scene painter, set while the scene's WorldMapScene lives), so a
// picture of the map's HUD or of a pop-up over it shows the map it belongs to.
//
// Read from the map's own objects and caches, never from the HUD: the ground is the floor's
// walkable grid (blocked cells darker); the view takes in the roads, the map's places and the own
// role with a margin, grown to the picture's proportions; the roads are the route paths, point to
// point, with a dot at each route point; a city is a light square, a shown NPC a violet triangle,
// a patrol a small pink one, a cached mine a cyan diamond labelled with its name and miners; each
// cached role is a disc at its object (else at its cached point): the own role a larger gold one
// with a white ring, the others blue, a red ring while in a fight, a white one while protected,
// and an escorting role's cart an orange box with two wheels beside it. Names stand beside their
// marks in white (the own role's in gold) with a dark edge, where they cover no mark and no
// earlier name. North (+z) is up, east (+x) right, proportions kept.
namespace engine {
class PixelImage;
}

namespace game {

class WorldMapMain;

class WorldMapPicture {
public:
    // Draws the loaded map (WorldMapMain::Instance()); nothing without one.
    static void Paint(engine::PixelImage& image);
    static void Paint(const WorldMapMain& map, engine::PixelImage& image);
};

}  // namespace game
