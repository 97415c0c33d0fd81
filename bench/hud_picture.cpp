// Drawing the city HUD "MainUIPanel" (opened through UIMgr with the sample role, its opening
// over) to a picture of the screen, as --screenshot-dir does, against its floor: filling the
// screen rectangles of the same visible widgets with one colour each by a plain loop.
// Goal: drawing within 5 times the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "net/records/HeroRecords.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIWidget.h"
#include "uibase/UIMgr.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path root;
    game::UIMgr* mgr = nullptr;
    Fixture() {
        engine::Debug::SetEcho(false);
        root = fs::temp_directory_path() / ("bench-hud-picture-" + std::to_string(::getpid()));
        fs::create_directories(root);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
            fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        engine::Resources::SetRoot(root);
        game::TableResources::SetRoot(root);
        game::XmlFile::Reset();
        for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        // The sample role: its records and a main hero.
        auto login = std::make_shared<game::UserLoginResp>();
        login->setRoleId(1);
        game::RoleData::Instance().set_UserData(login);
        auto info = std::make_shared<game::QueryRoleInfoResp>();
        info->setRoleName("Aria");
        info->setCoin(5200);
        info->setMoney(250000);
        game::RoleData::Instance().set_RoleInfoResp(info);
        auto detail = std::make_shared<game::RoleDetailResp>();
        detail->setSp(42);
        game::RoleData::Instance().set_RoleDetail(detail);
        auto hero = std::make_shared<game::HeroInfoRe>();
        hero->setHeroId(1);
        hero->setHeroNo(30000001);
        hero->setHeroLevel(10);
        hero->setDeployStatus(1);
        auto heroDetail = std::make_shared<game::HeroDetailRe>();
        heroDetail->setHeroId(1);
        heroDetail->setHeroInfo(hero);
        game::HeroData::Instance().GetHeroDic().Add(1, heroDetail);
        game::HeroData::Instance().set_PreMainHeroLv(10);

        engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->transform()->SetParent(uiRoot->transform(), false);
        uiRoot->SetActive(false);
        mgr = uiRoot->AddComponent<game::UIMgr>();
        mgr->uiCamera = camera->transform();
        uiRoot->AddComponent<widgets::UIRoot>();
        camera->AddComponent<widgets::UICamera>();
        uiRoot->SetActive(true);
        engine::Runtime::Instance().Frame();
        mgr->OpenUI("MainUIPanel");
        // Every opening tween over, as the picture of a run waits for.
        for (int i = 0; i < 100; ++i) engine::Runtime::Instance().Frame();
    }
    ~Fixture() {
        engine::Runtime::Instance().Shutdown();
        game::HeroData::Instance().Clear();
        game::XmlFile::Reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Fixture& F() {
    static Fixture f;
    return f;
}

void BM_DrawCityHud(benchmark::State& state) {
    F();
    for (auto _ : state) {
        auto img = widgets::UIRenderer::RenderScreen();
        benchmark::DoNotOptimize(img->pixels().data());
    }
}
BENCHMARK(BM_DrawCityHud)->Unit(benchmark::kMillisecond);

void BM_DrawCityHudFloor(benchmark::State& state) {
    F();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    struct R {
        int x0, y0, x1, y1;
        uint32_t c;
    };
    std::vector<R> rects;
    for (widgets::UIPanel* p : widgets::UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        for (widgets::UIWidget* wd : p->widgets()) {
            if (!wd->isVisible()) continue;
            engine::Rect r = wd->screenRect();
            rects.push_back({std::max(0, static_cast<int>(r.x)), std::max(0, h - static_cast<int>(r.y + r.height)),
                             std::min(w, static_cast<int>(r.x + r.width)), std::min(h, h - static_cast<int>(r.y)),
                             0xff8040ffu + static_cast<uint32_t>(rects.size())});
        }
    }
    if (rects.empty()) state.SkipWithError("the HUD shows no widget");
    for (auto _ : state) {
        std::vector<uint32_t> img(static_cast<size_t>(w) * h, 0xff000000u);
        for (const R& r : rects)
            for (int y = r.y0; y < r.y1; ++y) {
                uint32_t* row = img.data() + static_cast<size_t>(y) * w;
                for (int x = r.x0; x < r.x1; ++x) row[x] = r.c;
            }
        benchmark::DoNotOptimize(img.data());
    }
}
BENCHMARK(BM_DrawCityHudFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
