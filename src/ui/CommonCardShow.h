#pragma once
// CommonCardShow: the large hero card of the hero reveal: the full picture drawn through a
// material with a separate alpha texture, the name, the camp badge and the colour frame. Made by
// Create on a fresh instance of the prefab "UI/Panel/CommonCardShow", whose own panels are put
// above the parent's ("PanelInfo/Info/Name", "Kingdom", "Pic", "Color", "StarGrid").
//
// CreateHeroImageMaterialWithAlphaChannel builds a new material on every call, so a caller may
// change it without touching the shared hero material or another picture.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
}

namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class CommonCardShow : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "CommonCardShow";

    // A new card under parent named by the hero number; every panel of it parentPanelDepth
    // deeper. nullptr (logged) when the prefab is missing.
    static CommonCardShow* Create(engine::Transform* parent, int32_t parentPanelDepth, float size, int32_t no,
                                  int32_t star, int32_t color, const std::string& name);
    // Scale, name (the table's when empty), camp badge (the player's race for race 0), the
    // picture and the colour frame. The star row stays as the prefab has it.
    void Init(float size, int32_t no, int32_t stars, int32_t color, const std::string& name);
    // A new material for a hero picture with its alpha in a separate texture; half-masked it
    // also fades through the "zhezhao" mask.
    static std::shared_ptr<engine::Material> CreateHeroImageMaterialWithAlphaChannel(std::string_view heroNo,
                                                                                     bool isHalfMask);

    void FindChildObjs();
    void OnDestroy() override;

    engine::Ref<widgets::UILabel> m_labelName;
    engine::Ref<widgets::UISprite> m_spriteKingdom;
    engine::Ref<widgets::UITexture> m_spritePic;
    engine::Ref<widgets::UISprite> m_spriteColor;
    engine::Ref<engine::Transform> m_starGrid;
};

}  // namespace game
