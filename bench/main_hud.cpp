// Opening the city HUD "MainUIPanel" through UIMgr with the sample role (its set-up finds the
// widgets, binds the buttons, draws the values and the VIP effect) against the floor: opening
// the same prefab without its behaviour. Each iteration opens, closes and runs the frame that
// destroys the panel. Goal: within 2x the floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CityHudWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "uibase/UIMgr.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path root;
    game::UIMgr* mgr = nullptr;
    Fixture() {
        root = bench::CopyRunResources("bench-hud");
        // The same prefab without its behaviour.
        std::ifstream in(root / "UI/Panel/MainUIPanel.prefab.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string bare = text.str();
        const std::string behaviour = ",\n  {\n   \"type\": \"MainUIPanel\"\n  }";
        const size_t at = bare.find(behaviour);
        if (at != std::string::npos) bare.erase(at, behaviour.size());
        std::ofstream(root / "UI/Panel/MainUIPanelBare.prefab.json") << bare;

        bench::BootWithSampleRole(root);
        mgr = bench::CreateUIRoot([](engine::GameObject*, engine::GameObject*) {});
    }
    ~Fixture() { bench::ShutDown(root); }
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
