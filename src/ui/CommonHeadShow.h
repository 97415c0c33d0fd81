#pragma once
// CommonHeadShow: the small square hero head (portrait, quality frame, up to five stars, level,
// awakening mark, deploy mark, HP bar, dead mark, selection and call-out mark); it also shows an
// NPC by its NPC number. Made by Create on a fresh instance of the prefab "UI/Panel/CommonHeadShow"
// (children "SpriteColor", "Icon", "StarGrid" with stars "1" to "5", "Die", "HpBar", "LabelLv",
// "SpriteAwake", "SpriteDeploy", "Cue", "SpriteSelect").
//
// The star row moves relative to where it stands (InitStars): a head that shows a new star
// count uses ResetStars.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class CommonHeadShow : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "CommonHeadShow";
    enum class ShowType { Hero = 0, Npc = 1 };

    // A new head under parent, every widget (inactive ones included) addDepth deeper, then Init.
    static CommonHeadShow* Create(engine::Transform* parent, int32_t addDepth, ShowType showType, int32_t no,
                                  int32_t color, int32_t star, int32_t level, bool isShowDeploy, int32_t race,
                                  int32_t heroId);
    // The same with quality, stars and level 0 and no deploy mark.
    static CommonHeadShow* CreateEmpty(engine::Transform* parent, int32_t addDepth, ShowType showType,
                                       int32_t no, int32_t race, int32_t heroId);
    // A fresh instance named "CommonHeadShow" under parent with the component added and bound;
    // nullptr (logged) when the prefab is missing.
    static engine::Transform* CreatePrefab(engine::Transform* parent);

    void Init(ShowType showType, int32_t no, int32_t quality, int32_t star, int32_t level, int32_t race,
              int32_t heroId, bool isShowDeploy);
    // Hides the stars above `star` and moves the row right by (5 - star) half cells.
    void InitStars(int32_t star);
    // Back to the row's bound position with all five stars, then InitStars.
    void ResetStars(int32_t star);
    // 0 hides the awakening mark, else "lv_" + frameColor.
    void setAwakeLevel(int32_t frameColor);
    void SetHeadCue(uint8_t status);
    // The bar shows while hp or mp is above 0; hp above 0 is its value (a fraction).
    void SetHPMPData(float hp, float mp);
    void SetHeroDead();
    void SetSelected(bool selected);
    // The frame, the portrait and every star take the colour.
    void SetAllColor(const engine::Color& color);
    void DisableColor() { SetAllColor(grayColor); }
    void EnableColor() { SetAllColor(engine::Color::white); }

    int32_t get_Race() const { return race; }
    void set_Race(int32_t value) { race = value; }
    int32_t get_HeroId() const { return heroId; }
    void set_HeroId(int32_t value) { heroId = value; }

    void FindChildObjs();
    void OnDestroy() override;

    // ---- fields ----
    engine::Ref<widgets::UISprite> border;
    engine::Ref<widgets::UITexture> icon;
    engine::Ref<widgets::UIGrid> starGrid;
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::GameObject> dieFlag;
    engine::Ref<engine::GameObject> hpObj;
    engine::Ref<widgets::UILabel> labelLv;
    engine::Ref<widgets::UISprite> awakeSprite;
    engine::Ref<widgets::UISprite> spriteDeploy;
    engine::Ref<engine::Transform> die;
    engine::Ref<engine::GameObject> heroCue;
    engine::Vector3 starGridOriPos;

private:
    void HideStarsAbove(int32_t star);

    int32_t race = 0;
    int32_t heroId = 0;
};

}  // namespace game
