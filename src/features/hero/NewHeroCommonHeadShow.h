#pragma once
// NewHeroCommonHeadShow: the hero head of the hero screens (and of the arena, battle report, PVP
// result and other-player screens): the head texture on a background coloured by quality, a row
// of quality marks, a star row, a level label, an office mark, a bed frame, an arrow and a prompt
// dot. Each head is a copy of the UI prefab "NewHeroCommonHeadShow" under its parent, made filled
// (Create) or empty (CreateEmpty), and refilled with Init.
//
// Quality: a hero's quality is the Level of a HeroUpCost row; the row's Colour picks the
// background ("grid_bg" for 1, else "sbBg_<Colour>"), FrameColour the marks' sprite
// ("zuanshi_<FrameColour>") and FrameCount how many marks show. A missing Hero row keeps the
// texture, a missing HeroUpCost row keeps the background (both logged once per number).
//
// Children (by name, each may be missing: the steps using it skip, logged with the path once):
// "TextureIcon", "SpriteBg", "SpriteBedFrame", "Color/1".."Color/n", "SpriteBgArrow", "Office"
// (with "SpriteXianF"), "LabelLv", "Prompt", "StarGrid" with "1".."n".
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class NewHeroCommonHeadShow : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "NewHeroCommonHeadShow";

    // ---- making heads -------------------------------------------------------------------
    // A copy of the prefab under parent (local zero, unit scale, active) carrying this
    // component with its children bound, named "NewHeroCommonHeadShow"; null (logged) when the
    // prefab is missing or parent is null.
    static engine::Transform* CreatePrefab(engine::Transform* parent);
    // A filled head; every widget's depth, inactive ones included, rises by addDepth.
    // isShowLv has no effect (the level label is set by SetHeroLv only). Null as CreatePrefab.
    static NewHeroCommonHeadShow* Create(engine::Transform* parent, int32_t addDepth, int32_t heroId, int32_t heroNo,
                                         uint8_t quality, uint8_t heroStar, uint8_t isShowOffice, bool isShowBedFrame,
                                         bool isShowArrow, bool isShowLv);
    // An empty head, depths raised the same way.
    static NewHeroCommonHeadShow* CreateEmpty(engine::Transform* parent, int32_t addDepth, uint8_t isShowOffice,
                                              bool isShowBedFrame, bool isShowArrow);

    // ---- filling ------------------------------------------------------------------------
    // Shows the hero: texture (kept without a Hero row), background and marks (kept / hidden
    // without a HeroUpCost row), bed frame, arrow, office and stars. isShowLv has no effect.
    void Init(int32_t heroId, int32_t heroNo, uint8_t quality, uint8_t heroStar, uint8_t isShowOffice,
              bool isShowBedFrame, bool isShowArrow, bool isShowLv);
    // The empty head: no texture, "grid_bg", no marks, stars or level.
    void Init(uint8_t isShowOffice, bool isShowBedFrame, bool isShowArrow);

    // ---- single settings ----------------------------------------------------------------
    // The star row shown; star k shows "star_1" when k < heroStar, else hidden; laid out again.
    void SetHeroStar(uint8_t heroStar);
    // "NewHero_Level" with the owned hero's level, 1 for an id of 0 or below or not owned; the
    // label's visibility is left as it is.
    void SetHeroLv(int32_t heroId);
    // true shows the texture, the quality marks' container and the stars; false hides them and
    // sets the background to "grid_bg".
    void HideHeroTexture(bool isHide);
    // The prompt dot shows exactly when enable.
    void SetTips(bool enable);
    // 1 and 2 show the office mark with its "SpriteXianF"; 0 and any other value hide it.
    void SetOfficeShow(uint8_t isShowOffice);

    int32_t heroId = 0;  // the hero shown, 0 for an empty head

    // ---- bound children (empty when the prefab lacks them) -------------------------------
    engine::Ref<widgets::UITexture> iconTexture;
    engine::Ref<widgets::UISprite> bgSprite;
    engine::Ref<engine::GameObject> spriteBedFrame;
    std::vector<engine::Ref<widgets::UISprite>> colorSpriteList;
    engine::Ref<engine::GameObject> arrowSprite;
    engine::Ref<engine::GameObject> OfficeObj;
    engine::Ref<widgets::UILabel> heroLvLabel;
    engine::Ref<widgets::UISprite> tipsSprite;
    engine::Ref<widgets::UIGrid> starGrid;
    std::vector<engine::Ref<widgets::UISprite>> starSpriteList;

    void OnDestroy() override;

private:
    void FindChildObjs();
    static void RaiseDepth(engine::Transform* head, int32_t addDepth);
};

}  // namespace game
