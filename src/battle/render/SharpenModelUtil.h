#pragma once
// Sharper model textures through a negative mip-map bias.
//   SharpenModelUtil  SetMipMapBias(go, v): the bias of the "_MainTex" of the shared material of
//                     every active renderer on or below go; SharpenSet -1, SharpenReset 0.
//   SharpenModelMono  sharpens its object while enabled.
// The bias belongs to the shared texture: every user of it is sharpened meanwhile.
#include "platform/engine/Behaviour.h"

namespace game {

class SharpenModelUtil {
public:
    static constexpr float kSharpBias = -1.0f;
    static void SharpenSet(engine::GameObject* go);
    static void SharpenReset(engine::GameObject* go);
    static void SetMipMapBias(engine::GameObject* go, float value);
};

class SharpenModelMono : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
