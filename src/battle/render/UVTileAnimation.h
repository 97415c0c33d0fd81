#pragma once
// UVTileAnimation: a flip-book over a tile sheet in its renderer's main texture (tile 0 the
// top-left cell, then row by row to the right and down: the vertical scale is negative on a
// repeating texture). Enabling it hides the renderer, then shows it from tile 0 after
// `startDelay` seconds; it moves on at most one tile per frame and at most `fps` a second of game
// time. ONCE hides it `stopDelay` after the last tile is reached; LOOP with a `playTime` above 0
// hides it `stopDelay` after that much play. Without a renderer or a material it disables itself.
//
// Prefab properties: "xTile", "yTile", "tileCount", "fps", "playMode" (0 ONCE, 1 LOOP),
// "startDelay", "stopDelay", "playTime".
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class Material;
}

namespace game {

enum class UV_TILE_PLAY_MODE : int32_t { ONCE = 0, LOOP = 1 };

class UVTileAnimation : public engine::Behaviour {
public:
    int xTile = 8;
    int yTile = 8;
    int tileCount = 64;
    int fps = 30;
    UV_TILE_PLAY_MODE playMode = UV_TILE_PLAY_MODE::LOOP;
    float startDelay = 0.0f;
    float stopDelay = 0.0f;
    float playTime = -1.0f;
    float curTime = 0.0f;
    float lastTime = 0.0f;
    int curTile = 0;
    bool stop = true;
    engine::Vector2 tempScale = engine::Vector2::zero;
    engine::Vector2 tempOffset = engine::Vector2::zero;
    std::shared_ptr<engine::Material> material;

    void Initialize();
    void StartOnTime();
    void StopOnTime();
    void _UpdateFrameSequence();

    void OnEnable() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    void ApplyTile();
    void SetShown(bool shown);
};

}  // namespace game
