#pragma once
// HerosCard: the fixed card of the hero screen ("RealPanel/Info/Card"): the name with level,
// the deployed heroes' fight value, one slot per equipment type ("Equips/1".."Equips/n", slot
// k the first worn piece of Type k, named Type-id-No; an empty frame named k otherwise) and the
// hero's model under the model camera's "Card", turned by dragging the picture and animated by
// a tap. Its buttons open the attribute pop-up and wear the bag's better pieces in one step.
//
// HerosEquip: a three-column grid of every piece in the bag, padded to at least 4 rows, with
// a scroll bar from 5 rows on. A plain object over a host's prefab part.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace widgets {
class UILabel;
class UITexture;
class UIEventListener;
}  // namespace widgets

namespace game {

class HeroDetailRe;
class HeroInfoRe;

class HerosCard {
public:
    explicit HerosCard(engine::Transform* root);
    ~HerosCard();

    void SetHeroCardData(std::shared_ptr<HeroDetailRe> record);
    void SetLabelData();
    void SetHeroEquip(const HeroDetailRe& record);
    void SetHeroModel();
    void ClearCardObjChild();

    void OnDragHandler(engine::GameObject* go, engine::Vector2 delta);
    void OnHeroClickHandler(engine::GameObject* go);
    void OnEquipmentHandler(engine::GameObject* cell);
    void OnClickOneKeyBtn(engine::GameObject* go);
    void OnClickDetailBtn(engine::GameObject* go);

    engine::Ref<engine::GameObject> obj, cardObj;
    engine::Ref<widgets::UILabel> heroName, heroLv, fightValue;
    engine::Ref<widgets::UITexture> modelTexture;
    engine::Ref<engine::Transform> model;
    std::vector<engine::Ref<engine::GameObject>> equipList;
    std::shared_ptr<HeroDetailRe> heroDetailRe;
    std::shared_ptr<HeroInfoRe> heroInfoRe;
    std::string otherName;
    // The idle clip numbers a tap asked the model for, in order.
    std::vector<int32_t> idlePlays;

private:
    engine::Ref<widgets::UIEventListener> modelEvent, btnDetail, btnOneKey;
};

class HerosEquip {
public:
    explicit HerosEquip(engine::Transform* root);

    void setHerosEquipData();
    // Rows for `count` pieces (4 below 12 pieces, else count / 3 rounded up); the grid gets
    // exactly rows x 3 shown cells, named by index.
    int32_t CreateAllEmpty(int32_t count);
    void RefreshEquip(engine::Transform* cell, int32_t equipNo, int32_t equipId);
    void SetDragScrollView(int32_t rows);
    void OnClickHandler(engine::GameObject* cell);

    engine::Ref<engine::GameObject> obj, itemGrid, selectEquip;
    engine::Ref<engine::Transform> scrollView;
};

}  // namespace game
