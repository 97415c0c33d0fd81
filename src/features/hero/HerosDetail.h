#pragma once
// The hero screen family's small areas, plain objects over parts of a prefab:
// - HerosDetail: the experience area ("Info/HeroFunction/DetailPanel"): experience against the
//   next level's (HeroUp type 1) as a bar and a text, or the top-level mark.
// - HerosUpgradeLv: a level-up pane (HeroUp type 2): attributes now and after the next level,
//   the silver for one and for ten levels ("Condition101" per missing point), and the buttons
//   sending the level-up request (0xA405). Other heroes are capped by the main hero's level;
//   the main hero is not levelled here.
// - HeroUpgradeStar: a star pane whose fill and button do nothing.
#include <cstdint>
#include <memory>

#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
class UIEventListener;
}  // namespace widgets

namespace game {

class HeroDetailRe;
class HeroInfoRe;

class HerosDetail {
public:
    explicit HerosDetail(engine::Transform* root);
    void SetHerosDetailData(const HeroDetailRe& record);

    engine::Ref<engine::GameObject> obj;
    engine::Ref<widgets::UILabel> m_exp, m_lvMax;
    engine::Ref<widgets::UISprite> m_expProgress;
};

class HerosUpgradeLv {
public:
    explicit HerosUpgradeLv(engine::Transform* root);
    ~HerosUpgradeLv();
    void setHerosUpgradeLvData(const HeroDetailRe& record);
    void OnOnceHandler(engine::GameObject* go);
    void OnTenHandler(engine::GameObject* go);
    void ShowEffect() {}

    engine::Ref<engine::GameObject> obj;
    engine::Ref<widgets::UILabel> labelLv, labelForce, labelIntelligence, labelTroop, labelOnceNeed, labelTenNeed;
    engine::Ref<widgets::UIEventListener> btnOnceUpgrade, btnTenUpgrade;
    std::shared_ptr<HeroInfoRe> heroInfoRe;

private:
    bool hasNext_ = false;
};

class HeroUpgradeStar {
public:
    explicit HeroUpgradeStar(engine::Transform* root);
    ~HeroUpgradeStar();
    void setHeroUpgradeStarData() {}
    void OnUpgradeStarHandler(engine::GameObject*) {}

    engine::Ref<engine::GameObject> obj;
    engine::Ref<widgets::UIEventListener> btnUpgradeStar;
    int32_t haveNum = 0;
};

}  // namespace game
