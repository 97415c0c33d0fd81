#pragma once
// GameLayers: the names of the game's layers, given once when the client sets itself up
// (before the first scene loads) so that every lookup by name (LayerMask::NameToLayer) and every
// layer name in a prefab finds the same number in every scene. The engine's own names (0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI") stay as they are.
//
// The numbers are fixed because scene and prefab files and the rays' masks hold them as
// numbers: 8 is the layer of the interface's widgets (the rays' mask 256), 9 the ground the rays
// test (mask 512), 10 to 15 the culled groups of the battle scenes' cull distances (masks 1024,
// 8192, 14336 and 49152), 20 the tutorial's layer that the guide camera draws and answers
// (mask 1048576 in the scenes' rig); 18 and 19 the hero and NPC models shown on the interface's
// model cameras. No layer is named "Nothing".
#include <array>

namespace game {

class GameLayers {
public:
    struct Named {
        int layer;
        const char* name;
    };

    static constexpr int kNGUI = 8;
    static constexpr int kGround = 9;
    static constexpr int kEffect = 10;
    static constexpr int kCameraCullLOD0 = 11;
    static constexpr int kCameraCullLOD1 = 12;
    static constexpr int kCameraCullLOD2 = 13;
    static constexpr int kGasWall = 14;
    static constexpr int kBuilding = 15;
    static constexpr int kFloor = 16;
    static constexpr int kShadow = 17;
    static constexpr int kModel = 18;
    static constexpr int kNpcModel = 19;
    static constexpr int kUserGuide = 20;

    static constexpr std::array<Named, 13> kNamed = {{
        {kNGUI, "NGUI"},
        {kGround, "Ground"},
        {kEffect, "Effect"},
        {kCameraCullLOD0, "CameraCull_LOD0"},
        {kCameraCullLOD1, "CameraCull_LOD1"},
        {kCameraCullLOD2, "CameraCull_LOD2"},
        {kGasWall, "GasWall"},
        {kBuilding, "Building"},
        {kFloor, "Floor"},
        {kShadow, "Shadow"},
        {kModel, "Model"},
        {kNpcModel, "NpcModel"},
        {kUserGuide, "UserGuide"},
    }};

    // Names every layer of kNamed (again: calling it twice changes nothing).
    static void Define();
};

}  // namespace game
