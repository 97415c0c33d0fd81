// Table loading: the real loaders over the bundled sample tables and over a synthetic table set
// of 100,000 rows, against the floor of reading the same binary files with the reader alone
// (fetch the bytes, build the document, find the rows). Goal: loaders at most 3x the floor.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/TbXml.h"
#include "tables/TbXmlSerializer.h"
#include "tables/XmlFile.h"

namespace {

using game::LoadDataFormXML;
using L = LoadDataFormXML;
namespace fs = std::filesystem;

// Compares two ways through the same binary tables: the game's loaders filling their store, and
// the bare reader finding the rows or also fetching each attribute. A spec ties a table's file
// name to the path of its rows and to the loader's member function, so one list of specs drives
// both sides. The sample specs read the bundled resources; the synthetic ones read files generated
// once per run into a temporary folder. Every measuring function first points TableResources at
// its root, because that root is shared state which the previous benchmark may have left
// elsewhere.
struct TableSpec {
    std::string name;
    std::string rowPath;
    L::Loader loader;
};

// Joins the loaders listed by FirstTables() with the row paths below by table name. The result
// keeps the order of FirstTables(), and a table that appears on one side only is left out, so a
// newly bundled table is measured only once it has a path here.
const std::vector<TableSpec>& SampleSpecs() {
    static const std::vector<TableSpec> specs = [] {
        std::vector<TableSpec> out;
        const std::pair<const char*, const char*> paths[] = {
            {"Text", "Text/String"},
            {"FixedText", "Text/String"},
            {"game-error", "error/item"},
            {"Prop", "Prop/Property"},
            {"PropBag", "PropBag/Property"},
            {"Snatch", "Snatch/Property"},
            {"RecruitDepotWare", "RecruitDepot/Property"},
            {"Task", "Task/Property"},
            {"Activity", "Activity/Property"},
            {"RandomName", "Name/Property"},
            {"SportsFieldBuy", "SportsFieldBuy/Property"},
            {"ShopBuy", "ShopBuy/Property"},
            {"ChestKind", "ChestKind/Property"},
            {"Sound", "Sound/Property"},
            {"Base", "Base/Property"},
            {"PropAttribute", "PropAttribute/Property"},
            {"GemCompose", "GemCompose/Property"},
            {"GoldBuy", "GoldBuy/Property"},
        };
        for (const auto& t : LoadDataFormXML::FirstTables())
            for (const auto& [name, path] : paths)
                if (t.table == name) out.push_back({name, path, t.load});
        return out;
    }();
    return specs;
}

// The synthetic set: six tables whose rows add up to 100,000 (each file stays within the
// format's 65,535 elements).
const std::vector<TableSpec>& SyntheticSpecs() {
    // The position in this list is the argument of the single-table benchmarks: 0 is Text, 5 is
    // Sound. Each name and path must match a file and the element names that WriteSynthetic()
    // produces.
    static const std::vector<TableSpec> specs = {
        {"Text", "Text/String", &L::LoadTextConfig},
        {"Base", "Base/Property", &L::LoadBaseInfoConfig},
        {"Prop", "Prop/Property", &L::LoadPropInfoConfig},
        {"Task", "Task/Property", &L::LoadTaskConfig},
        {"PropBag", "PropBag/Property", &L::LoadPropBagConfig},
        {"Sound", "Sound/Property", &L::LoadSoundConfig},
    };
    return specs;
}

// Rows per table: 25,000 + 20,000 + 15,000 + 20,000 + 10,000 + 10,000 = 100,000. Only elements at
// the row path count as rows, but nested ones use up the format's limit too: Prop has one Way per
// row, so 30,000 elements and the root, and PropBag has two Items per row, which comes to the
// same.
void WriteSynthetic(const fs::path& root) {
    fs::create_directories(root / "ConfigureXMLBytes");
    auto write = [&](const std::string& name, const std::string& xml) {
        // The XML text is turned into the binary form here, before any timing, so the benchmarks
        // never pay for parsing text.
        auto bytes = game::TbXmlSerializer().SerializeXmlString(xml);
        std::ofstream out(root / "ConfigureXMLBytes" / (name + ".bytes"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    };
    std::string x;
    x = "<Text>";
    for (int i = 0; i < 25000; ++i)
        x += "<String Name=\"text_" + std::to_string(i) + "\" Content=\"第" + std::to_string(i) +
             "条文本 {@0}\"/>";
    write("Text", x + "</Text>");
    x = "<Base>";
    for (int i = 0; i < 20000; ++i)
        x += "<Property No=\"Condition" + std::to_string(i) + "\" Name=\"数值" + std::to_string(i % 50) +
             "\" Amount=\"" + std::to_string(i * 7) + "\"/>";
    write("Base", x + "</Base>");
    x = "<Prop>";
    for (int i = 0; i < 15000; ++i) {
        x += "<Property No=\"" + std::to_string(38100000 + i) + "\" Icon=\"icon_" + std::to_string(i % 200) +
             "\" Name=\"道具" + std::to_string(i) + "\" UseLv=\"" + std::to_string(i % 60) +
             "\" Explain=\"说明\" Type=\"5\" SubType=\"1\" UseParam=\"100\" UseCondition=\"0\" Sell=\"" +
             std::to_string(i % 1000) + "\" Colour=\"" + std::to_string(i % 6) + "\">";
        x += "<Way No=\"1\" SpName=\"第一章\" OutputType=\"1\" ChallengeType=\"1\" Chapter=\"1\" Gate=\"" +
             std::to_string(i % 10) + "\" Drop=\"掉落\"/></Property>";
    }
    write("Prop", x + "</Prop>");
    x = "<Task>";
    for (int i = 0; i < 20000; ++i)
        x += "<Property No=\"" + std::to_string(1000 + i) + "\" Name=\"任务" + std::to_string(i) +
             "\" Type=\"1\" ShowCondition=\"rolelv-1\" FinishCondition=\"pass-1-" + std::to_string(i % 30) +
             "\" Spec=\"说明\" PrizeNo=\"30000003\" Npc=\"" + std::to_string(i % 9) + "," +
             std::to_string(i % 7) + "\" StoyId=\"" + std::to_string(i % 100) + "\"/>";
    write("Task", x + "</Task>");
    x = "<PropBag>";
    // The second item's numbers run from 38100000 to 38100499, all of which exist as No in the
    // Prop table above. The first item's minNum stays at 99 or less, below its maxNum of 100.
    for (int i = 0; i < 10000; ++i)
        x += "<Property No=\"" + std::to_string(30000000 + i) +
             "\" Type=\"礼包\"><Item Item=\"gold\" minNum=\"" + std::to_string(i % 100) +
             "\" maxNum=\"100\"/><Item Item=\"" + std::to_string(38100000 + i % 500) +
             "\" minNum=\"1\" maxNum=\"2\"/></Property>";
    write("PropBag", x + "</PropBag>");
    x = "<Sound>";
    for (int i = 0; i < 10000; ++i)
        x += "<Property No=\"" + std::to_string(200000 + i) + "\" Name=\"音效\" Resources=\"res_" +
             std::to_string(i) + "\" Sound=\"Audio/UiAudio/s" + std::to_string(i % 300) +
             "\" IsLoop=\"0\" FrontTime=\"0\" Priority=\"128\" Vol=\"0.8\"/>";
    write("Sound", x + "</Sound>");
}

// A folder of this run's own (two runs at once must not rewrite each other's tables), removed
// when the program ends.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (fs::temp_directory_path() / "bench_table_loading-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string holds the real folder name
        // only after this call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~RunFolder() {
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would delete the folder in its destructor while the other object still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& SyntheticRoot() {
    static const RunFolder folder;
    // Initialised after the folder and only once, so the files are written on the first call and
    // reused by every later benchmark. Callers evaluate this as an argument, which keeps the
    // writing out of the timed loop.
    static const bool written = (WriteSynthetic(folder.path()), true);
    (void)written;
    return folder.path();
}

double HeapInUseMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Linux reports ru_maxrss in KiB, hence the single division. It is the peak of the whole process
// and never falls, so a benchmark's figure includes whatever ran before it; run one alone to see
// its own peak.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The rows at the tables' row paths, which is what every loader walks.
size_t CountRows(const std::vector<TableSpec>& specs) {
    size_t rows = 0;
    for (const TableSpec& t : specs) {
        // A table whose file yields no bytes adds no rows here.
        auto bytes = game::TableResources::LoadConfigXML(t.name);
        if (bytes) rows += game::TbXml::Load(*bytes)->docNode.GetNodes(t.rowPath).size();
    }
    return rows;
}

// The real loaders, a fresh store each time.
void LoadThroughLoaders(benchmark::State& state, const std::vector<TableSpec>& specs, const fs::path& root) {
    engine::Debug::SetEcho(false);
    game::TableResources::SetRoot(root);
    // Counted ahead of the loop, so this extra read of all the files is not timed.
    const size_t rows = CountRows(specs);
    double storeMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the store with the timer stopped keeps the release of the previous iteration's
        // rows out of the time. The heap reading must follow it, or the old rows would be part of
        // the baseline.
        game::XmlFile::Reset();
        const double before = HeapInUseMiB();
        state.ResumeTiming();
        for (const TableSpec& t : specs)
            if (!(L::Instance().*t.loader)()) state.SkipWithError(("table failed: " + t.name).c_str());
        state.PauseTiming();
        // Overwritten in each iteration, so the counter shows the last one: the heap growth left
        // after all the tables are loaded.
        storeMiB = HeapInUseMiB() - before;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["store_MiB"] = storeMiB;
    // The library multiplies this per-iteration count by the iterations and divides by the time:
    // 100,000 rows at 50 ms an iteration give 2,000,000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakRSS_MiB"] = PeakRssMiB();
    // Leaves no rows behind to occupy the heap during the next benchmark.
    game::XmlFile::Reset();
}

// The floor: the same files through the reader alone.
void ReadThroughReader(benchmark::State& state, const std::vector<TableSpec>& specs, const fs::path& root) {
    engine::Debug::SetEcho(false);
    game::TableResources::SetRoot(root);
    size_t rows = 0;
    double docMiB = 0;
    // The break further down leaves only the loop over the tables, and SkipWithError does not end
    // a range-based benchmark loop by itself; this flag stops it on the next pass.
    bool failed = false;
    for (auto _ : state) {
        if (failed) break;
        rows = 0;
        docMiB = 0;
        for (const TableSpec& t : specs) {
            auto bytes = game::TableResources::LoadConfigXML(t.name);
            // Read after the bytes are fetched, so the difference covers the document and the list
            // of found rows but not the input buffer.
            const double before = HeapInUseMiB();
            auto doc = bytes ? game::TbXml::Load(*bytes) : nullptr;
            if (!doc) {
                state.SkipWithError(("no table file: " + t.name).c_str());
                failed = true;
                break;
            }
            // The list holds pointers to the document's nodes, so the document has to outlive it;
            // being declared first, it is destroyed last.
            auto found = doc->docNode.GetNodes(t.rowPath);
            // Each document is freed before the next table is read, so this sum is what all of
            // them would take together, not a peak.
            docMiB += HeapInUseMiB() - before;
            rows += found.size();
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["doc_MiB"] = docMiB;
    state.counters["peakRSS_MiB"] = PeakRssMiB();
}

// A second floor for comparison: the reader also hands out every attribute of every row
// (what any loader must at least do), without building rows.
void ReadEveryAttribute(benchmark::State& state, const std::vector<TableSpec>& specs, const fs::path& root) {
    engine::Debug::SetEcho(false);
    game::TableResources::SetRoot(root);
    bool failed = false;
    for (auto _ : state) {
        if (failed) break;
        for (const TableSpec& t : specs) {
            auto bytes = game::TableResources::LoadConfigXML(t.name);
            auto doc = bytes ? game::TbXml::Load(*bytes) : nullptr;
            if (!doc) {
                state.SkipWithError(("no table file: " + t.name).c_str());
                failed = true;
                break;
            }
            for (const game::TbXmlNode* row : doc->docNode.GetNodes(t.rowPath)) {
                // A row stores no attribute names of its own; they come from the template its
                // templateId selects. Each value is then fetched by name, so the lookup is part of
                // the measured cost.
                for (const std::string& name : doc->nodeTemplates[row->templateId].attributeNames)
                    benchmark::DoNotOptimize(row->GetValue(name));
            }
        }
    }
}
void BM_Synthetic100k_ReaderEveryAttribute(benchmark::State& state) {
    ReadEveryAttribute(state, SyntheticSpecs(), SyntheticRoot());
}

void BM_SampleTables_Loaders(benchmark::State& state) {
    LoadThroughLoaders(state, SampleSpecs(), CLIENT_RUN_RESOURCES);
}
void BM_SampleTables_ReaderFloor(benchmark::State& state) {
    ReadThroughReader(state, SampleSpecs(), CLIENT_RUN_RESOURCES);
}
void BM_Synthetic100k_Loaders(benchmark::State& state) {
    LoadThroughLoaders(state, SyntheticSpecs(), SyntheticRoot());
}
void BM_Synthetic100k_ReaderFloor(benchmark::State& state) {
    ReadThroughReader(state, SyntheticSpecs(), SyntheticRoot());
}

// One synthetic table at a time (argument: its position), loaders against the floor.
void BM_SyntheticTable_Loader(benchmark::State& state) {
    const auto& table = SyntheticSpecs()[static_cast<size_t>(state.range(0))];
    state.SetLabel(table.name);
    // The braces make a temporary one-element list that lives until the call returns.
    LoadThroughLoaders(state, {table}, SyntheticRoot());
}
void BM_SyntheticTable_ReaderFloor(benchmark::State& state) {
    const auto& table = SyntheticSpecs()[static_cast<size_t>(state.range(0))];
    state.SetLabel(table.name);
    ReadThroughReader(state, {table}, SyntheticRoot());
}

// Benchmarks run in the order registered here. As the peak memory figure only grows, the synthetic
// floor is read before the synthetic loaders can raise it, while the single-table figures start
// from the peak of everything above them.
BENCHMARK(BM_SampleTables_ReaderFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleTables_Loaders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Synthetic100k_ReaderFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic100k_ReaderEveryAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic100k_Loaders)->Unit(benchmark::kMillisecond);
// Both ends of the range are included, giving the six positions of SyntheticSpecs(). A seventh
// table needs an upper end of 6 here and on the next line.
BENCHMARK(BM_SyntheticTable_ReaderFloor)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyntheticTable_Loader)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
