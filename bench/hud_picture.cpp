// Drawing the city HUD "MainUIPanel" (opened through UIMgr with the sample role, its opening
// over) to a picture of the screen, as --screenshot-dir does, against its floor: filling the
// screen rectangles of the same visible widgets with one colour each by a plain loop.
// Goal: drawing within 5 times the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CityHudWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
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
        root = bench::CopyRunResources("bench-hud-picture");
        bench::BootWithSampleRole(root);
        mgr = bench::CreateUIRoot([](engine::GameObject* uiRoot, engine::GameObject* camera) {
            uiRoot->AddComponent<widgets::UIRoot>();
            camera->AddComponent<widgets::UICamera>();
        });
        mgr->OpenUI("MainUIPanel");
        // Every opening tween over, as the picture of a run waits for.
        for (int i = 0; i < 100; ++i) engine::Runtime::Instance().Frame();
    }
    ~Fixture() { bench::ShutDown(root); }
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
