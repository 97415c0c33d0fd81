// The hero screen's bag tab with 300 cells: a use refresh (the selected prop's count drops by one:
// its cell is filled again and that one row redrawn, the counter recounted) against the floor,
// one UpdateBagCustomData of that cell, and against handing the whole list to the grid again
// (UpdateCustomDataListAll). Goal: within 5x the floor and below a tenth of the hand-over.
// BM_UseRefreshWithoutTimerManager: the same without a timer manager in the scene (screens
// opened by tests and tools), where each lookup of the manager must not walk the scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CityHudWorld.h"
#include "core/TimerManager.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "ui/UIGridBag.h"
#include "uibase/UIMgr.h"

namespace {

constexpr int kCells = 300;

struct Fixture {
    std::filesystem::path root;
    game::UIMgr* mgr = nullptr;
    game::HerosProp* tab = nullptr;
    engine::GameObject* timers = nullptr;
    std::shared_ptr<game::BagItemRe> used;
    Fixture() {
        root = bench::CopyRunResources("bench-bagrefresh");
        bench::BootWithSampleRole(root);
        for (auto list : {game::LoadDataFormXML::HeroStageTables(), game::LoadDataFormXML::BattleTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(11);
        info->setHeroNo(30000001);
        info->setDeployStatus(1);
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(11);
        hero->setHeroInfo(info);
        game::HeroData::Instance().GetHeroDic().Add(11, hero);
        std::vector<std::shared_ptr<game::BagItemRe>> items;
        for (int i = 0; i < kCells; ++i) {
            auto item = std::make_shared<game::BagItemRe>();
            item->setItemId(1000 + i);
            item->setItemType(5);
            item->setItemNo(38100001);
            item->setItemNum(1000000);
            items.push_back(item);
        }
        game::BagItemData::Instance().InitBagItemList(items);
        // The timer manager the shipped first scene carries (the refresh arms its 0.6 s timer).
        timers = engine::GameObject::Create("Timers");
        timers->AddComponent<game::TimerManager>();
        mgr = bench::CreateUIRoot([](engine::GameObject*, engine::GameObject*) {});
        engine::Transform* t = mgr->OpenUI(game::HeroDetailPanel::kPanelName);
        for (int i = 0; i < 3; ++i) engine::Runtime::Instance().Frame();
        tab = t->gameObject()->GetComponent<game::HeroDetailPanel>()->herosProp.get();
        tab->m_preSelectItem = tab->allItemList[0];
        used = items[0];
    }
    ~Fixture() { bench::ShutDown(root); }
};

Fixture& F() {
    static Fixture f;
    return f;
}

void BM_UseRefresh(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        f.used->setItemNum(f.used->getItemNum() - 1);
        f.tab->RefreshBagItem(3, 1000, 38100001, 1, 0, "", 0);
        f.tab->bagRefreshes.clear();
    }
}

void BM_UseRefreshWithoutTimerManager(benchmark::State& state) {
    Fixture& f = F();
    if (f.timers) {
        engine::DestroyImmediate(f.timers);
        f.timers = nullptr;
    }
    for (auto _ : state) {
        f.used->setItemNum(f.used->getItemNum() - 1);
        f.tab->RefreshBagItem(3, 1000, 38100001, 1, 0, "", 0);
        f.tab->bagRefreshes.clear();
    }
}

void BM_FloorOneCellRedraw(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) f.tab->m_grid->UpdateBagCustomData(f.tab->allItemList[0]);
}

void BM_HandOverTheWholeList(benchmark::State& state) {
    Fixture& f = F();
    const std::vector<game::GridItemData> all(f.tab->allItemList.begin(), f.tab->allItemList.end());
    for (auto _ : state) f.tab->m_grid->UpdateCustomDataListAll(all);
}

BENCHMARK(BM_UseRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorOneCellRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandOverTheWholeList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UseRefreshWithoutTimerManager)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
