#pragma once
// BattleFieldPicture: the running battle's field, drawn beneath the interface in the client's
// pictures (UIRenderer's scene painter, set while a battle root lives), so a picture of the
// battle HUD or a result screen shows the fight it belongs to.
//
// Seen through the scene's main camera as the player sees it, so each army lies where the HUD
// puts its head bar (both go through the camera's projection); without a main camera from
// above, north (+z) up, east (+x) right, fitted into the picture with a margin. Read from the
// battle's own objects: the ground is the walkable grid's bounds (blocked cells darker), grown
// to take in every army; each army is a disc in its side's colour (blue, red) whose size follows
// its soldiers left (a hero alone: the smallest), a hero's army has a gold ring, a fallen army is
// a grey cross; through the camera an army stands as a stroke up to its model's height, where
// its head bar sits; above each living army a bar of its hit points (hero and soldiers
// together); every projectile in flight is a light dot. What lies behind the camera is left out.
namespace engine {
class PixelImage;
}

namespace game {

class FightMain;

class BattleFieldPicture {
public:
    // Draws the running battle's field (FightMain::s_instance()); nothing outside battles.
    static void Paint(engine::PixelImage& image);
    static void Paint(FightMain& battle, engine::PixelImage& image);
};

}  // namespace game
