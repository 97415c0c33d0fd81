/*
 * Plays a tile sheet by moving the texture offset of the renderer's material. OnEnable resets the
 * state through Initialize and schedules the start; Update then advances the tiles while stop is
 * false and schedules the end. Hiding switches off the renderer and not the component, so Update
 * keeps running meanwhile.
 */
#include "battle/render/UVTileAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UVTileAnimation);

void UVTileAnimation::OnEnable() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) {
        set_enabled(false);
        return;
    }
    Initialize();
    Invoke(&UVTileAnimation::StartOnTime, startDelay);
}

void UVTileAnimation::Initialize() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    material = renderer ? renderer->material() : nullptr;
    // A count of 0 gives scale 0 instead of a division by zero; 8 by 8 tiles give (0.125, -0.125).
    tempScale = {xTile != 0 ? 1.0f / static_cast<float>(xTile) : 0.0f,
                 yTile != 0 ? -1.0f / static_cast<float>(yTile) : 0.0f};
    tempOffset = engine::Vector2::zero;
    if (material) {
        material->set_mainTextureScale(tempScale);
        material->set_mainTextureOffset(tempOffset);
    }
    stop = true;
    lastTime = engine::Time::time();
    curTile = 0;
    curTime = 0.0f;
    SetShown(false);
}

void UVTileAnimation::StartOnTime() {
    stop = false;
    SetShown(true);
}

void UVTileAnimation::StopOnTime() {
    stop = true;
    SetShown(false);
}

void UVTileAnimation::SetShown(bool shown) {
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->set_enabled(shown);
}

void UVTileAnimation::Update() {
    if (playMode == UV_TILE_PLAY_MODE::ONCE) {
        if (curTile == tileCount - 1) Invoke(&UVTileAnimation::StopOnTime, stopDelay);
    } else if (playTime > 0.0f) {
        // With a playTime of 0 or less, as by default, this is not reached and LOOP has no end of
        // its own.
        curTime += engine::Time::deltaTime();
        if (curTime > playTime) {
            curTime = 0.0f;
            Invoke(&UVTileAnimation::StopOnTime, stopDelay);
        }
    }
    if (!stop) _UpdateFrameSequence();
}

// lastTime takes the present time, not one period more, so a long frame skips no tiles. At 30 fps
// with frames of 0.02 s, the first frame is too early and the second, at 0.04 s, advances, which
// makes 25 tiles a second.
void UVTileAnimation::_UpdateFrameSequence() {
    if (fps <= 0 || tileCount <= 0 || xTile <= 0 || yTile <= 0) return;
    const float now = engine::Time::time();
    if (now - lastTime <= 1.0f / static_cast<float>(fps)) return;
    curTile = (curTile + 1) % tileCount;
    ApplyTile();
    lastTime = now;
}

// Tile 10 of an 8 by 8 sheet is column 10 % 8 = 2 and row 10 / 8 = 1, so the offset is (0.25,
// -0.125). The caller has already refused counts of 0, which would divide by zero here.
void UVTileAnimation::ApplyTile() {
    tempOffset = {static_cast<float>(curTile % xTile) / static_cast<float>(xTile),
                  -static_cast<float>(curTile / xTile) / static_cast<float>(yTile)};
    tempScale = {1.0f / static_cast<float>(xTile), -1.0f / static_cast<float>(yTile)};
    if (material) {
        material->set_mainTextureOffset(tempOffset);
        material->set_mainTextureScale(tempScale);
    }
}

void UVTileAnimation::Deserialize(const engine::Properties& p) {
    xTile = p.GetInt("xTile", xTile);
    yTile = p.GetInt("yTile", yTile);
    tileCount = p.GetInt("tileCount", tileCount);
    fps = p.GetInt("fps", fps);
    // Any number other than 0 means LOOP.
    playMode = p.GetInt("playMode", static_cast<int>(playMode)) == 0 ? UV_TILE_PLAY_MODE::ONCE : UV_TILE_PLAY_MODE::LOOP;
    startDelay = p.GetFloat("startDelay", startDelay);
    stopDelay = p.GetFloat("stopDelay", stopDelay);
    playTime = p.GetFloat("playTime", playTime);
}

}  // namespace game
