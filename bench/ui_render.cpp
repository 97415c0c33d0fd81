// The interface renderer against its floor:
//   a panel of 500 widgets (400 sprites of the bundled atlas sheet, plain and sliced, and 100
//   labels in the bundled font) drawn to a 1136 x 640 image
//   floor: the same 500 screen rectangles filled with one colour each by a plain loop
// Goal: drawing within 5 times the floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/PixelImage.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"

namespace {

using engine::GameObject;

// Both benchmarks build the same seeded Scene outside the timed loop, then produce one whole image
// per iteration. The first hands the widget tree to the renderer; the second reads the widgets'
// screen rectangles once and fills them itself. Because the floor takes its rectangles from the
// live panel, a change to the layout in Scene reaches both sides.
constexpr int kW = 1136, kH = 640;

struct Scene {
    Scene() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        GameObject* root = GameObject::Create("UI Root");
        root->AddComponent<widgets::UIRoot>();
        GameObject* cam = widgets::NGUITools::AddChild(root);
        cam->AddComponent<widgets::UICamera>();
        GameObject* panel = widgets::NGUITools::AddChild(cam);
        panel->AddComponent<widgets::UIPanel>();
        // The fixed seed gives both benchmarks the same sizes and places. Adding, removing or
        // reordering a Range call shifts the values of the widgets after it.
        engine::Random::InitState(17);
        static const char* sprites[] = {"white", "item_cell", "btn_yellow", "dialog_bg", "tabBar_up"};
        for (int i = 0; i < 500; ++i) {
            GameObject* go = widgets::NGUITools::AddChild(panel);
            const int w = engine::Random::Range(20, 160), h = engine::Random::Range(20, 100);
            // Half the size is kept free at each edge: a width of 100 limits x to -518 through
            // 518.
            const float x = static_cast<float>(engine::Random::Range(-kW / 2 + w / 2, kW / 2 - w / 2));
            const float y = static_cast<float>(engine::Random::Range(-kH / 2 + h / 2, kH / 2 - h / 2));
            go->transform()->set_localPosition(engine::Vector3(x, y, 0));
            // Of every five widgets the last is a label, and those with remainder 2 or 3 are
            // sliced sprites, which makes 200 plain, 200 sliced and 100 labels.
            if (i % 5 == 4) {
                auto* l = go->AddComponent<widgets::UILabel>();
                l->set_fontName("Default");
                l->set_fontSize(20);
                l->set_overflowMethod(widgets::UILabel::Overflow::ClampContent);
                l->SetDimensions(w, 24);
                l->set_text("Score " + std::to_string(i * 37) + " [ffcc00]x" + std::to_string(i % 9) + "[-]");
                l->set_depth(i);
            } else {
                auto* s = go->AddComponent<widgets::UISprite>();
                s->set_atlasName("Common");
                s->set_spriteName(sprites[i % 5]);
                if (i % 5 == 2 || i % 5 == 3) s->set_type(widgets::UISprite::Type::Sliced);
                s->SetDimensions(w, h);
                // Each widget has its own depth, so no two tie where they overlap.
                s->set_depth(i);
            }
        }
        engine::Runtime::Instance().Frame();
        engine::Runtime::Instance().Frame();
    }
    ~Scene() { engine::Runtime::Instance().Shutdown(); }
};

void BM_DrawPanel(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        auto img = widgets::UIRenderer::Render(nullptr, kW, kH);
        benchmark::DoNotOptimize(img->pixels().data());
    }
}
BENCHMARK(BM_DrawPanel)->Unit(benchmark::kMillisecond);

void BM_DrawPanelFloor(benchmark::State& state) {
    Scene scene;
    struct R {
        int x0, y0, x1, y1;
        uint32_t c;
    };
    std::vector<R> rects;
    for (widgets::UIPanel* p : widgets::UIPanel::list())
        for (widgets::UIWidget* w : p->widgets()) {
            engine::Rect r = w->screenRect();
            // Screen y grows upwards while image rows count down from the top: y = 100 with height
            // 40 becomes rows 500 to 540, the end excluded. Clamping to the image keeps the fill
            // loop inside the buffer.
            rects.push_back({std::max(0, static_cast<int>(r.x)), std::max(0, kH - static_cast<int>(r.y + r.height)),
                             std::min(kW, static_cast<int>(r.x + r.width)), std::min(kH, kH - static_cast<int>(r.y)),
                             0xff8040ffu + static_cast<uint32_t>(rects.size())});
        }
    for (auto _ : state) {
        // Allocated and cleared inside the timed loop, so the floor also pays for a fresh
        // background of 727,040 pixels each time.
        std::vector<uint32_t> img(static_cast<size_t>(kW) * kH, 0xff000000u);
        for (const R& r : rects)
            for (int y = r.y0; y < r.y1; ++y) {
                uint32_t* row = img.data() + static_cast<size_t>(y) * kW;
                for (int x = r.x0; x < r.x1; ++x) row[x] = r.c;
            }
        benchmark::DoNotOptimize(img.data());
    }
}
BENCHMARK(BM_DrawPanelFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
