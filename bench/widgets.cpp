// The toolkit's hot paths against their floors, the simplest loop over the same data:
//   grid reposition of 1,000 cells      floor: set 1,000 local positions (sorted by name first)
//   layout of 1,000 labels of mixed markup  floor: sum the font's advances per character,
//                                       skipping bracketed codes, breaking lines at the width
//   a tap among 5,000 widgets           floor: a loop over the same 5,000 widgets testing each
//                                       one's world rectangle and keeping the deepest hit
// Goal: each within 5 times its floor. Two more reference loops show the cost of the data's
// layout itself: the same text work with a local advance table, and the hit test over a flat
// array of rectangles (no objects at all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// One booted scene per benchmark: a root with a camera object and a panel object under it. Boot
// and Shutdown act on the single Runtime instance, so two of these must not be alive at once, and
// anything created under the panel may be used only while its Ui lives.
struct Ui {
    Ui() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        root = GameObject::Create("UI Root");
        root->AddComponent<widgets::UIRoot>();
        GameObject* cam = widgets::NGUITools::AddChild(root);
        cam->AddComponent<widgets::UICamera>();
        panel = widgets::NGUITools::AddChild(root);
        panel->AddComponent<widgets::UIPanel>();
    }
    ~Ui() { engine::Runtime::Instance().Shutdown(); }
    GameObject* root;
    GameObject* panel;
};

// ---- grid ------------------------------------------------------------------------------

GameObject* MakeGrid(Ui& ui, int cells, widgets::UIGrid::Sorting sorting) {
    GameObject* go = widgets::NGUITools::AddChild(ui.panel);
    auto* grid = go->AddComponent<widgets::UIGrid>();
    grid->sorting = sorting;
    // GridFloor repeats these three values as literals (10 per line, 100 by 100), so a change here
    // has to be made there too or the two stop doing the same work.
    grid->maxPerLine = 10;
    grid->cellWidth = 100;
    grid->cellHeight = 100;
    for (int i = 0; i < cells; ++i) {
        GameObject* c = widgets::NGUITools::AddChild(go);
        // 7919 is prime, so for 1,000 cells the remainders are a permutation of 0 to 999: children
        // 0, 1, 2, 3 become Item0, Item919, Item838, Item757. Names stay unique and start out of
        // order, which gives the name sorts real work. A cell count that is a multiple of 7919
        // would give every child the same name.
        c->set_name("Item" + std::to_string((i * 7919) % cells));
    }
    return go;
}

void GridFloor(benchmark::State& state, bool byName) {
    Ui ui;
    GameObject* go = MakeGrid(ui, 1000, widgets::UIGrid::Sorting::None);
    for (auto _ : state) {
        // A copy, so sorting it leaves the children in their shuffled order and each round sorts
        // from the same start.
        std::vector<engine::Transform*> list = go->transform()->children();
        if (byName)
            std::sort(list.begin(), list.end(),
                      [](engine::Transform* a, engine::Transform* b) { return a->name() < b->name(); });
        int x = 0, y = 0;
        for (engine::Transform* t : list) {
            t->set_localPosition(Vector3(100.0f * x, -100.0f * y, 0));
            // Wraps after ten columns: the cell at index 12 gets x = 2, y = 1 and so the position
            // (200, -100, 0). Rows grow downwards, hence the negative y.
            if (++x >= 10) x = 0, ++y;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
// Builds the grid once and times only Reposition, on the same shuffled names that GridFloor uses.
void GridReposition(benchmark::State& state, widgets::UIGrid::Sorting sorting) {
    Ui ui;
    auto* grid = MakeGrid(ui, 1000, sorting)->GetComponent<widgets::UIGrid>();
    for (auto _ : state) grid->Reposition();
    state.SetItemsProcessed(state.iterations() * 1000);
}
void BM_GridFloor_ChildOrder(benchmark::State& s) { GridFloor(s, false); }
void BM_Grid_ChildOrder(benchmark::State& s) { GridReposition(s, widgets::UIGrid::Sorting::None); }
void BM_GridFloor_ByName(benchmark::State& s) { GridFloor(s, true); }
void BM_Grid_ByName(benchmark::State& s) { GridReposition(s, widgets::UIGrid::Sorting::Alphabetic); }

// ---- labels ----------------------------------------------------------------------------

std::vector<std::string> Texts() {
    const char* samples[] = {
        "[ffcc00]Gold[-] x 1200",
        "Hero [b]Lv.45[/b] reached the [u]third[/u] stage of the trial",
        "[00ff00]Victory![-] Rewards: [ff0000]300[-] silver and 2 chests",
        "Plain words that wrap across a few lines inside the label width",
        "[sub]1[/sub] [sup]2[/sup] [url=item:42]Sword[/url] [i]rare[/i]",
    };
    std::vector<std::string> t;
    // The suffix makes all 1,000 strings distinct while each sample appears 200 times; number 7 is
    // the third sample followed by " #7".
    for (int i = 0; i < 1000; ++i) t.push_back(std::string(samples[i % 5]) + " #" + std::to_string(i));
    return t;
}

// UseFont picks the source of the advances at compile time, so both versions share the rest of the
// loop and their difference in time is the cost of the glyph lookup.
template <bool UseFont>
void LabelsFloorT(benchmark::State& state) {
    Ui ui;
    std::shared_ptr<widgets::UIFont> font = widgets::UIFont::Load("Default");
    std::vector<std::string> texts = Texts();
    float adv[128];
    for (int c = 0; c < 128; ++c) adv[c] = c == ' ' ? 5.0f : 10.0f;
    for (auto _ : state) {
        float total = 0;
        for (const std::string& s : texts) {
            float x = 0, maxX = 0;
            int lines = 1;
            for (size_t i = 0; i < s.size(); ++i) {
                if (s[i] == '[') {
                    size_t e = s.find(']', i);
                    // Jumping to the bracket's end lets the loop's own increment step past it: in
                    // "[b]Lv" i goes from 0 to 2, then on to 'L' at 3. A '[' with no ']' after it
                    // is measured as an ordinary character.
                    if (e != std::string::npos) {
                        i = e;
                        continue;
                    }
                }
                float w;
                if constexpr (UseFont) {
                    // The cast keeps bytes above 127 from turning negative. A character without a
                    // glyph adds no width.
                    const widgets::BMGlyph* g = font->GetGlyph(static_cast<unsigned char>(s[i]));
                    w = g != nullptr ? static_cast<float>(g->advance) : 0.0f;
                } else {
                    // The mask keeps the index inside the 128 entries, whatever the byte.
                    w = adv[static_cast<unsigned char>(s[i]) & 127];
                }
                // Breaks before the character that would pass 200, even inside a word. A line of
                // exactly 200 still fits, so with the table twenty non-space characters fill a
                // line and the next one starts another.
                if (x + w > 200) {
                    maxX = std::max(maxX, x);
                    x = 0;
                    ++lines;
                }
                x += w;
            }
            // The last line never reached the break above, so its width is compared here. With the
            // table, the first text measures as "Gold x 1200 #0": 125 wide on one line, adding 125
            // + 20 = 145.
            total += std::max(maxX, x) + lines * 20.0f;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void LabelsFloor(benchmark::State& state) { LabelsFloorT<true>(state); }
void LabelsReferenceTable(benchmark::State& state) { LabelsFloorT<false>(state); }

void LabelsLayout(benchmark::State& state) {
    Ui ui;
    std::vector<std::string> texts = Texts();
    std::vector<widgets::UILabel*> labels;
    for (int i = 0; i < 1000; ++i) {
        auto* l = widgets::NGUITools::AddChild<widgets::UILabel>(ui.panel, "Label");
        l->set_overflowMethod(widgets::UILabel::Overflow::ResizeHeight);
        // The same width of 200 at which the floor breaks its lines.
        l->SetDimensions(200, 20);
        l->set_fontSize(20);
        labels.push_back(l);
    }
    int round = 0;
    for (auto _ : state) {
        // A different text each round, so every label really lays out again.
        ++round;
        float total = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            // Shifts the texts by one label per round: label 0 gets text 1 in round 1 and text 2
            // in round 2, and the remainder wraps label 999 round to text 0.
            labels[i]->set_text(texts[(i + static_cast<size_t>(round)) % texts.size()]);
            total += labels[i]->printedSize().y;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// ---- hit test --------------------------------------------------------------------------

struct FlatRect {
    float x0, y0, x1, y1;
    int depth;
};

void HitReferenceFlat(benchmark::State& state) {
    std::vector<FlatRect> rects;
    for (int i = 0; i < 5000; ++i) {
        // A hundred columns and fifty rows, 10 apart, centred near the origin: x runs from -500 to
        // 490, y from -250 to 240, and i = 2550 lands on (0, 0).
        float x = static_cast<float>((i % 100) * 10 - 500), y = static_cast<float>((i / 100) * 10 - 250);
        rects.push_back({x - 20, y - 20, x + 20, y + 20, i % 17});
    }
    for (auto _ : state) {
        const FlatRect* best = nullptr;
        // Each rectangle is 40 wide at a spacing of 10, so the point (3, 7) lies in 16 of them.
        // Two share the greatest depth, 16 (i = 2549 and 2651); the strict comparison keeps the
        // first.
        for (const FlatRect& r : rects)
            if (3.0f >= r.x0 && 3.0f <= r.x1 && 7.0f >= r.y0 && 7.0f <= r.y1 && (!best || r.depth > best->depth)) best = &r;
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}

// Puts widgets at the same positions, sizes and depths as the rectangles in HitReferenceFlat, so
// the three hit tests face the same layout. Keep the two loops in step.
void AddHitWidgets(Ui& ui) {
    for (int i = 0; i < 5000; ++i) {
        GameObject* go = widgets::NGUITools::AddChild(ui.panel);
        go->transform()->set_localPosition(Vector3(static_cast<float>((i % 100) * 10 - 500), static_cast<float>((i / 100) * 10 - 250), 0));
        auto* s = go->AddComponent<widgets::UISprite>();
        s->SetDimensions(40, 40);
        s->set_depth(i % 17);
        go->AddComponent<widgets::BoxCollider>()->size = Vector3(40, 40, 0);
    }
    // Runs one frame before any timing, so the new widgets and colliders have been through an
    // update first.
    engine::Runtime::Instance().Frame();
}

void HitFloor(benchmark::State& state) {
    Ui ui;
    AddHitWidgets(ui);
    // Gathered once outside the timed loop, which leaves only the walk over the objects in the
    // measurement.
    std::vector<widgets::UIWidget*> all = ui.panel->GetComponentsInChildren<widgets::UIWidget>();
    // The tap in UI units (the camera shows the root's units as pixels).
    const Vector3 p = ui.root->transform()->TransformPoint(Vector3(3, 7, 0));
    for (auto _ : state) {
        widgets::UIWidget* best = nullptr;
        for (widgets::UIWidget* w : all) {
            const engine::Matrix4x4& m = w->transform()->localToWorldMatrix();
            // Half sizes scaled by the matrix diagonal, around its translation as the centre. This
            // holds only for widgets that are not rotated and have their pivot in the middle.
            float hw = w->width() * 0.5f * m.m00, hh = w->height() * 0.5f * m.m11;
            float cx = m.m03, cy = m.m13;
            if (p.x >= cx - hw && p.x <= cx + hw && p.y >= cy - hh && p.y <= cy + hh && (!best || w->depth() > best->depth()))
                best = w;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}

void HitTest(benchmark::State& state) {
    Ui ui;
    AddHitWidgets(ui);
    // The offset (3, 7) from (568, 320), the screen point taken for the root's origin, makes this
    // the same tap as in the floor.
    const Vector2 tap(568 + 3, 320 + 7);
    for (auto _ : state) benchmark::DoNotOptimize(widgets::UICamera::Raycast(tap));
    state.SetItemsProcessed(state.iterations() * 5000);
}

}  // namespace

// Benchmarks run in the order registered, so each floor is reported just before the code it is
// compared with.
BENCHMARK(BM_GridFloor_ChildOrder);
BENCHMARK(BM_Grid_ChildOrder);
BENCHMARK(BM_GridFloor_ByName);
BENCHMARK(BM_Grid_ByName);
BENCHMARK(LabelsReferenceTable);
BENCHMARK(LabelsFloor);
BENCHMARK(LabelsLayout);
BENCHMARK(HitReferenceFlat);
BENCHMARK(HitFloor);
BENCHMARK(HitTest);
BENCHMARK_MAIN();
