#pragma once
// HeroDetailPanel: the tabbed hero screen (panel "HeroDetailPanel"). So far what other screens
// read of it: its bag tab and its chip tab, each remembering whether the prop detail pop-up it
// opened is showing; closing it; what the hero and bag replies hand it and its tabs (the hero
// shown, the refreshes asked for, recorded). `Instance` is the recorded screen, else the first
// one found in the scene.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class UIGridBag;
class UIGridItem;
class HeroDetailRe;

// The hero screen's bag tab: the bag as a virtualised grid ("ScrollView/Grid" below the tab),
// whose cells are BagItemInfo records (instance id, item number, record). So far the grid's
// start-up and the two cells the tutorial points at; filling and drawing the cells belong to
// the bag tab's own fill.
class HerosProp : public engine::Behaviour {
public:
    bool CommonPropDetailPanelShow = false;
    engine::Ref<UIGridBag> m_grid;

    // The row object that shows cell 0; nullptr without a grid or a row.
    engine::GameObject* GetFirstChildInGrid() const;
    // The row object of the first cell, in grid order, whose item (read again from the bag
    // model: the piece's equipNo for equipment, the prop's itemNo otherwise) is itemNo. The
    // search ends with nullptr at the first cell without a row or without a bag record (an
    // empty cell), so a number that is not in the bag gives nullptr.
    engine::GameObject* GetGridChildByNo(int32_t itemNo) const;

    // The bag changed: `type` 0 an item was used, 1 something sold, 5 something composed; the
    // entry used, a second entry spent with it, the gain text. Not drawn yet: each call is kept.
    struct BagRefresh {
        int32_t type = 0, useId = 0, useNo = 0, useNum = 0, extraUseId = 0;
        std::string gainItem;
        int32_t gainId = 0;
    };
    std::vector<BagRefresh> bagRefreshes;
    void RefreshBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, int32_t extraUseId,
                        const std::string& gainItem, int32_t gainId);
    // A one-key equip: the ids put on and taken off (each joined by ","). Kept.
    std::vector<std::pair<std::string, std::string>> oneKeyRefreshes;
    void RefreshBagItemAfterOnekeyEquip(const std::string& upEquipId, const std::string& downEquipId) {
        oneKeyRefreshes.emplace_back(upEquipId, downEquipId);
    }

    void Awake() override;

private:
    void OnGridChange(UIGridItem* item);
};

// The hero screen's chip tab.
class HerosChip : public engine::Behaviour {
public:
    bool CommonPropDetailPanelShow = false;
    // The tab has not been shown yet: it fills itself from the bag when it first shows.
    bool FirstInit = true;

    // The chips changed: `type` 0 a chip composed, 1 a chip sold, 2 chips gained by using an
    // item; the entry and the gain text. Not drawn yet: each call is kept.
    struct ChipRefresh {
        int32_t type = 0, useId = 0, useNo = 0, useNum = 0;
        std::string gainItem;
    };
    std::vector<ChipRefresh> chipRefreshes;
    void RefreshChipBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, const std::string& gainItem);
    // The mask over the tab while a compose is under way.
    bool maskVisible = false;
    void SetMaskVisible(bool visible) { maskVisible = visible; }
};

class HeroDetailPanel : public engine::Behaviour {
public:
    engine::Ref<HerosProp> herosProp;
    engine::Ref<HerosChip> herosChip;

    static constexpr const char* kPanelName = "HeroDetailPanel";

    static HeroDetailPanel* Instance();

    // Redraws the shown hero after a change of its values; `delay` waits a frame first. Not
    // drawn yet: the calls are counted and the last `delay` kept.
    void UpdateHeroDetails(bool delay);
    // The hero the screen shows (kept; drawn by UpdateHeroDetails).
    std::shared_ptr<HeroDetailRe> shownHero;
    void SetShowData(std::shared_ptr<HeroDetailRe> hero) { shownHero = std::move(hero); }
    int32_t heroDetailsUpdates = 0;
    bool lastUpdateDelayed = false;

    // What the equipment and skill replies ask of the screen, in order ("Name(arguments)").
    std::vector<std::string> calls;
    void InitTab(bool first, bool second, bool third) {
        auto flag = [](bool v) { return v ? std::string("true") : std::string("false"); };
        calls.push_back("InitTab(" + flag(first) + ", " + flag(second) + ", " + flag(third) + ")");
    }
    void UpdateHeroSkilInfo() { calls.push_back("UpdateHeroSkilInfo()"); }
    void ShowSkillUpTips() { calls.push_back("ShowSkillUpTips()"); }

    // Closes the screen with the equipment and magic item pop-ups it opened; go may be null.
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
