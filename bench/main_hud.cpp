// Opening the city HUD "MainUIPanel" through UIMgr with the sample role (its set-up finds the
// widgets, binds the buttons, draws the values and the VIP effect) against the floor: opening
// the same prefab without its behaviour. Each iteration opens, closes and runs the frame that
// destroys the panel. Goal: within 2x the floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "net/records/HeroRecords.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path root;
    game::UIMgr* mgr = nullptr;
    Fixture() {
        engine::Debug::SetEcho(false);
        root = fs::temp_directory_path() / ("bench-hud-" + std::to_string(::getpid()));
        fs::create_directories(root);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
            fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        // The same prefab without its behaviour.
        std::ifstream in(root / "UI/Panel/MainUIPanel.prefab.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string bare = text.str();
        const std::string behaviour = ",\n  {\n   \"type\": \"MainUIPanel\"\n  }";
        const size_t at = bare.find(behaviour);
        if (at != std::string::npos) bare.erase(at, behaviour.size());
        std::ofstream(root / "UI/Panel/MainUIPanelBare.prefab.json") << bare;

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
        uiRoot->SetActive(true);
        engine::Runtime::Instance().Frame();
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

void OpenAndClose(benchmark::State& state, const char* name) {
    Fixture& f = F();
    for (auto _ : state) {
        engine::Transform* panel = f.mgr->OpenUI(name);
        benchmark::DoNotOptimize(panel);
        f.mgr->CloseUI(name);
        engine::Runtime::Instance().Frame();
    }
    if (!f.mgr->allOpendUIList.empty()) state.SkipWithError("a panel stayed open");
}

void BM_OpenMainHud(benchmark::State& state) { OpenAndClose(state, "MainUIPanel"); }
BENCHMARK(BM_OpenMainHud);

void BM_OpenMainHudFloor(benchmark::State& state) { OpenAndClose(state, "MainUIPanelBare"); }
BENCHMARK(BM_OpenMainHudFloor);

}  // namespace

BENCHMARK_MAIN();
