// Emoticon layout against its floor: 1,000 chat lines of mixed markup, each with two codes,
// against a 50-row emoticon table, through PrintAndEmoticon and a label's sprite pass (pools
// warm), and the same lines through the plain printer (the floor). Goal: within 3 times the
// floor. "EmoticonRatio" times both in the same run and reports the ratio as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"
#include "ui/EmoticonLabel.h"
#include "ui/EmoticonText.h"

namespace {

using engine::GameObject;

// The one world that all the benchmarks here share. The plain and the emoticon pass walk the same
// lines and write to the same buffers, so their times differ only by the work done per line.
struct Chat {
    Chat() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        engine::Application::set_isPlaying(true);
        auto& table = game::XmlFile::Instance();
        // The codes run from "/e0;" to "/e49;", the same range as the two modulo-50 expressions
        // below, so each code in a chat line has a row in the table.
        for (int r = 0; r < 50; ++r)
            table.AddEmoticonInfo(game::Emoticon("/e" + std::to_string(r) + ";", "emo_smile", 32, 32, false));
        root = GameObject::Create("UI Root");
        root->AddComponent<widgets::UIRoot>();
        GameObject* panel = widgets::NGUITools::AddChild(root);
        panel->AddComponent<widgets::UIPanel>();
        label = widgets::NGUITools::AddChild(panel)->AddComponent<widgets::UILabel>();
        label->set_width(400);
        label->set_height(20);
        label->set_overflowMethod(widgets::UILabel::Overflow::ResizeHeight);
        label->set_pivot(widgets::Pivot::Left);
        static const char* styles[] = {"[ff0000]", "[b]", "[u]", "[i]", ""};
        for (int i = 0; i < 1000; ++i) {
            std::string s = "Player" + std::to_string(i) + ": " + styles[i % 5] + "hello there[-] /e" +
                            std::to_string(i % 50) + "; see you /e" + std::to_string((i * 7) % 50) + "; later";
            lines.push_back(std::move(s));
        }
        // NGUIText lays text out from shared static settings, not from a label argument, so they
        // are loaded from the label here, after its size, overflow and pivot are set.
        label->UpdateNGUIText();
    }
    ~Chat() {
        engine::Application::set_isPlaying(false);
        engine::Runtime::Instance().Shutdown();
    }
    // Clearing keeps the vectors' capacity, so once they have grown to the longest line the passes
    // measure layout rather than allocation. Afterwards they hold the last line only.
    void Plain() {
        for (const auto& l : lines) {
            verts.clear(), uvs.clear(), cols.clear();
            widgets::NGUIText::Print(l, verts, &uvs, &cols);
        }
    }
    void Emoticons() {
        for (const auto& l : lines) {
            verts.clear(), uvs.clear(), cols.clear();
            game::EmoticonText::PrintAndEmoticon(l, verts, &uvs, &cols);
            // Runs once per line, straight after that line's print and before the next one, so the
            // sprite work is counted 1,000 times per pass.
            pass.DrawEmoticons(*label);
        }
    }
    GameObject* root;
    widgets::UILabel* label;
    game::EmoticonLabel pass;
    std::vector<std::string> lines;
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> cols;
};

// Built on the first call and destroyed at process exit. Each benchmark fetches it before its
// timed loop, which keeps the set-up out of the figures and lets any one of them run alone under a
// filter.
Chat& World() {
    static Chat chat;
    return chat;
}

void PlainPrint(benchmark::State& state) {
    Chat& c = World();
    for (auto _ : state) {
        c.Plain();
        benchmark::DoNotOptimize(c.verts.data());
    }
    // The 1000 is the number of lines Chat builds; change both together or the rate per item is
    // wrong.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PlainPrint)->Unit(benchmark::kMillisecond);

void EmoticonPrintAndSprites(benchmark::State& state) {
    Chat& c = World();
    c.Emoticons();  // warm the pool
    for (auto _ : state) {
        c.Emoticons();
        benchmark::DoNotOptimize(c.verts.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(EmoticonPrintAndSprites)->Unit(benchmark::kMillisecond);

void EmoticonRatio(benchmark::State& state) {
    Chat& c = World();
    // An untimed pass first, so that filling the pool does not count against the emoticon side.
    c.Emoticons();
    using Clock = std::chrono::steady_clock;
    // Seconds summed over all iterations. The benchmark's own reported time covers both passes
    // together, so only the counter compares them.
    double plain = 0, emo = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        c.Plain();
        auto t1 = Clock::now();
        c.Emoticons();
        auto t2 = Clock::now();
        plain += std::chrono::duration<double>(t1 - t0).count();
        emo += std::chrono::duration<double>(t2 - t1).count();
    }
    // A ratio of totals, not a mean of ratios per iteration: 2 s plain and 5 s with emoticons give
    // 2.5. The test avoids dividing by zero.
    state.counters["ratio"] = plain > 0 ? emo / plain : 0.0;
}
BENCHMARK(EmoticonRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
