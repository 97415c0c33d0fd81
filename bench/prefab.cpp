// Opening a panel means parsing its prefab once and instantiating it each time: both measured
// on a panel-sized tree (60 nodes, two components each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace {

// Times the two halves of opening a panel: turning the prefab's JSON text into a description, and
// cloning a loaded prefab into a live object and destroying it again. Panel() builds the text; the
// fixture behind F() writes it under a temporary resource root and boots the runtime, so F() has
// to run before Resources or Instantiate are used. Every node carries this small component, which
// gives the parser a number, a text, a vector and an object reference to read.
class BenchWidget : public engine::Behaviour {
public:
    int depth = 0;
    std::string text;
    engine::Vector3 size;
    engine::Ref<engine::GameObject> target;
    void Deserialize(const engine::Properties& p) override {
        depth = p.GetInt("depth");
        text = p.GetString("text");
        size = p.GetVector3("size");
        target = p.GetGameObject("target");
    }
    // The copied reference goes through the clone's map, so that a target inside the prefab's tree
    // can become its counterpart in the new tree.
    void OnCloned(const engine::CloneContext& c) override { target = c.Map(target); }
};
ENGINE_REGISTER_COMPONENT(BenchWidget);

// Twelve rows of four items make 12 + 48 = 60 nodes below the root. The root adds one node with a
// single component, so a panel holds 121 components.
std::string Panel() {
    std::string children;
    for (int i = 0; i < 12; ++i) {
        std::string grand;
        for (int j = 0; j < 4; ++j) {
            grand += std::string(j ? "," : "") + R"({ "name": "Item)" + std::to_string(j) +
                     R"(", "position": [1, 2, 0], "components": [ { "type": "BenchWidget", "depth": 3, "text": "label", "size": [10, 20, 1], "target": "@Row0" }, { "type": "BenchWidget" } ] })";
        }
        children += std::string(i ? "," : "") + R"({ "name": "Row)" + std::to_string(i) +
                    R"(", "components": [ { "type": "BenchWidget", "depth": 2 }, { "type": "BenchWidget" } ], "children": [ )" +
                    grand + "] }";
    }
    return R"({ "name": "BenchPanel", "components": [ { "type": "BenchWidget" } ], "children": [ )" + children + "] }";
}

struct Fixture {
    std::filesystem::path root;
    Fixture() {
        engine::Debug::SetEcho(false);
        root = std::filesystem::temp_directory_path() / ("bench-prefab-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "UI/Panel");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Resources can read it.
        std::ofstream(root / "UI/Panel/BenchPanel.prefab.json") << Panel();
        engine::Resources::SetRoot(root);
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    }
    ~Fixture() {
        engine::Runtime::Instance().Shutdown();
        std::filesystem::remove_all(root);
    }
};

// Built on the first call and shared by both benchmarks; the runtime shuts down and the folder
// goes at program exit.
Fixture& F() {
    static Fixture f;
    return f;
}

void BM_ParsePanelPrefab(benchmark::State& state) {
    F();
    const std::string text = Panel();
    for (auto _ : state) {
        auto d = engine::PrefabParser::ParsePrefab(text, "UI/Panel/BenchPanel.prefab.json");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParsePanelPrefab);

void BM_InstantiatePanel(benchmark::State& state) {
    F();
    // Loaded once outside the loop, so the time covers cloning and destroying but no parsing.
    engine::GameObject* prefab = engine::Resources::Load("UI/Panel/BenchPanel");
    for (auto _ : state) {
        engine::GameObject* panel = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(panel);
        engine::DestroyImmediate(panel);
    }
    engine::Runtime::Instance().Frame();  // release what was destroyed
}
BENCHMARK(BM_InstantiatePanel);

}  // namespace

BENCHMARK_MAIN();
