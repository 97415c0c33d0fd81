#pragma once
// Turning skinned crowds into baked vertex animation at set-up.
//
//   SoldierFrameMeshAnimation::Do(warrior)  the soldiers of one army (not its hero, not buildings,
//       only models with a legacy animation) get one shared bake per soldier model and step (key
//       soldierNo "_" step; 15 fps, "run" and "diefly" at 20), each soldier a player on a new
//       child "FrameMeshAnimation" (Euler (-90, 0, 0), the skinned renderer's layer) with the
//       first soldier's material, "idle" played and one fixed step shown at once; the "bip"
//       skeleton children, the skinned renderer's object and the animation component go.
//       A refused bake (no skinned renderer with a mesh) is kept under its key and logged once;
//       its soldiers keep their own models and legacy animation rather than vanishing.
//   NpcFrameMeshAnimation::Do(npcGo, npcNo)  one NPC object: the model under "Scale", baked once
//       per NPC number in sub-meshes of 100 triangles, played by a FrameMeshAnimationMono.
//
// Bakes are kept for the whole run (a later battle reuses them); ResetForTests forgets them.
// Main thread only.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class Warrior;

class SoldierFrameMeshAnimation {
public:
    static constexpr int kFps = 15;
    static constexpr int kFastFps = 20;
    static void Do(Warrior* warrior);
    static size_t BakeCount();  // samplers kept so far
    static void ResetForTests();
};

class NpcFrameMeshAnimation {
public:
    static void Do(engine::GameObject* npcGo, const std::string& npcNo);
    static size_t BakeCount();
    static void ResetForTests();
};

}  // namespace game
