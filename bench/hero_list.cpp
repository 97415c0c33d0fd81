// The hero list "NewHerosUIPanel" with 200 heroes: opening it (the list built, sorted and handed
// to the grid, the visible cells filled with their heads, marks and dots) and scrolling it end
// to end a cell height per frame, against the floor: the same prefab and grid holding the same
// 200 items with an empty row callback, scrolled the same way. Each iteration opens, scrolls,
// closes and runs the frame that destroys the panel. Goal: within 3x the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CityHudWorld.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/UIGridBag.h"
#include "uibase/UIMgr.h"

namespace {

constexpr int kHeroes = 200;
constexpr float kCell = 110.0f;  // the prefab's cell height

struct Fixture {
    std::filesystem::path root;
    game::UIMgr* mgr = nullptr;
    std::vector<game::GridItemData> floorItems;
    Fixture() {
        root = bench::CopyRunResources("bench-herolist");
        bench::BootWithSampleRole(root);
        for (auto list : {game::LoadDataFormXML::HeroStageTables(), game::LoadDataFormXML::BattleTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
        const int32_t numbers[] = {35000001, 35000002, 35000021, 35000022, 35000023, 35000024, 35000025, 30000003};
        for (int i = 0; i < kHeroes; ++i) {
            auto info = std::make_shared<game::HeroInfoRe>();
            info->setHeroId(100 + i);
            info->setHeroNo(numbers[i % 8]);
            info->setHeroLevel(static_cast<int16_t>(1 + i % 60));
            info->setQuality(static_cast<uint8_t>(1 + i % 5));
            info->setHeroStar(static_cast<uint8_t>(i % 3));
            info->setDeployStatus(static_cast<int16_t>(i < 4 ? 2 + i : 0));
            auto hero = std::make_shared<game::HeroDetailRe>();
            hero->setHeroId(100 + i);
            hero->setHeroInfo(info);
            game::HeroData::Instance().GetHeroDic().Add(100 + i, hero);
            floorItems.push_back(std::make_shared<game::NewheroInfo>());
        }
        mgr = bench::CreateUIRoot([](engine::GameObject*, engine::GameObject*) {});
    }
    ~Fixture() { bench::ShutDown(root); }
};

Fixture& F() {
    static Fixture f;
    return f;
}

void Scroll(game::UIGridBag* grid) {
    auto* view = grid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    for (int i = 0; i < kHeroes; ++i) {
        view->MoveRelative(engine::Vector3(0, kCell, 0));
        engine::Runtime::Instance().Frame();
    }
}

void OnEmptyRow(game::UIGridItem*) {}

void BM_OpenAndScrollHeroList(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        engine::Transform* t = f.mgr->OpenUI("NewHerosUIPanel");
        auto* screen = t->gameObject()->GetComponent<game::NewHerosUIPanel>();
        screen->Init();
        Scroll(screen->heroObjGrid.get());
        f.mgr->CloseUI("NewHerosUIPanel");
        engine::Runtime::Instance().Frame();
    }
}

void BM_FloorSameGridEmptyRows(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        engine::Transform* t = f.mgr->OpenUI("NewHerosUIPanel");
        game::UIGridBag* grid =
            t->Find("RealPanel/Info/HeroPanel/ScrollView/Grid")->gameObject()->GetComponent<game::UIGridBag>();
        grid->set_enabled(true);
        grid->BindCustomCallBack(game::UIGridBag::OnUpdateDataRow(&OnEmptyRow));
        grid->StartCustom();
        grid->AddCustomDataList(f.floorItems);
        Scroll(grid);
        f.mgr->CloseUI("NewHerosUIPanel");
        engine::Runtime::Instance().Frame();
    }
}

BENCHMARK(BM_OpenAndScrollHeroList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSameGridEmptyRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
