// Loading a large table: the binary form through TbXml against pugixml on the same table as XML
// text. Each iteration loads the document and reads every attribute of every row into a row
// record, as a table loader does. Counters: doc_bytes (heap held by the loaded document) and
// peak_bytes (heap peak during load and read), both beyond what the input buffer takes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tables/TbXml.h"
#include "tables/TbXmlSerializer.h"

namespace {

// Heap accounting: every allocation carries its size in a header. Plain counters: the benchmark
// runs on one thread, and atomics would add their cost to every allocation of both contenders.
size_t gLive = 0;
size_t gPeak = 0;
constexpr size_t kHeader = alignof(std::max_align_t);

void* CountedAlloc(size_t size) {
    void* raw = std::malloc(size + kHeader);
    if (!raw) return nullptr;
    *static_cast<size_t*>(raw) = size;
    gLive += size;
    if (gLive > gPeak) gPeak = gLive;
    return static_cast<char*>(raw) + kHeader;
}

void CountedFree(void* p) {
    if (!p) return;
    void* raw = static_cast<char*>(p) - kHeader;
    gLive -= *static_cast<size_t*>(raw);
    std::free(raw);
}

}  // namespace

void* operator new(size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, size_t) noexcept { CountedFree(p); }

namespace {

constexpr int kRows = 20000;

const char* const kNames[] = {"Archer", "Knight", "Mage", "Priest", "Rogue", "Lancer", "Monk", "Sage"};

// 10 attributes per row: ids, names, icons and descriptions repeat as in the game's tables.
std::string MakeXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>\n";
    for (int i = 0; i < kRows; ++i) {
        xml += "  <Row No=\"" + std::to_string(1000 + i % 2500) + "\" Name=\"" + kNames[i % 8] + "\" Type=\"" +
               std::to_string(i % 5) + "\" Level=\"" + std::to_string(i % 90 + 1) + "\" Rate=\"" +
               std::to_string(i % 40) + ".25\" Hp=\"" + std::to_string(100 * (i % 300)) + "\" Attack=\"" +
               std::to_string(10 * (i % 150)) + "\" Icon=\"icon_" + std::to_string(i % 200) + "\" Desc=\"" +
               "A fighter of the " + std::to_string(i % 60) + "th line\" Open=\"" + (i % 3 ? "true" : "false") +
               "\" />\n";
    }
    return xml + "</Table>\n";
}

struct Row {
    int32_t No;
    std::string Name;
    uint8_t Type;
    int32_t Level;
    float Rate;
    int32_t Hp;
    int32_t Attack;
    std::string Icon;
    std::string Desc;
    bool Open;
};

const std::string& Xml() {
    static const std::string xml = MakeXml();
    return xml;
}

const std::vector<uint8_t>& Bytes() {
    static const std::vector<uint8_t> bytes = *game::TbXmlSerializer().SerializeXmlString(Xml());
    return bytes;
}

void BM_TbXmlLoadAndRead(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = Bytes();
    std::vector<Row> rows;
    rows.reserve(kRows);
    size_t docBytes = 0;
    size_t peakBytes = 0;
    for (auto _ : state) {
        rows.clear();
        size_t before = gLive;
        gPeak = before;
        auto doc = game::TbXml::Load(bytes);
        docBytes = gLive - before;
        for (const game::TbXmlNode* n : doc->docNode.GetNodes("Table/Row")) {
            rows.push_back({n->GetIntValue("No"), n->GetStringValue("Name"), n->GetByteValue("Type"),
                            n->GetIntValue("Level"), n->GetFloatValue("Rate"), n->GetIntValue("Hp"),
                            n->GetIntValue("Attack"), n->GetStringValue("Icon"), n->GetStringValue("Desc"),
                            n->GetBooleanValue("Open")});
        }
        benchmark::DoNotOptimize(rows.data());
        doc.reset();
        peakBytes = gPeak - before;
    }
    if (rows.size() != kRows) state.SkipWithError("wrong row count");
    state.counters["doc_bytes"] = static_cast<double>(docBytes);
    state.counters["peak_bytes"] = static_cast<double>(peakBytes);
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TbXmlLoadAndRead)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoadAndRead(benchmark::State& state) {
    pugi::set_memory_management_functions(CountedAlloc, CountedFree);
    const std::string& xml = Xml();
    std::vector<Row> rows;
    rows.reserve(kRows);
    size_t docBytes = 0;
    size_t peakBytes = 0;
    for (auto _ : state) {
        rows.clear();
        size_t before = gLive;
        gPeak = before;
        {
            pugi::xml_document doc;
            doc.load_buffer(xml.data(), xml.size());
            docBytes = gLive - before;
            for (pugi::xml_node n : doc.child("Table").children("Row")) {
                rows.push_back({n.attribute("No").as_int(), n.attribute("Name").as_string(),
                                static_cast<uint8_t>(n.attribute("Type").as_int()), n.attribute("Level").as_int(),
                                n.attribute("Rate").as_float(), n.attribute("Hp").as_int(),
                                n.attribute("Attack").as_int(), n.attribute("Icon").as_string(),
                                n.attribute("Desc").as_string(), n.attribute("Open").as_bool()});
            }
            benchmark::DoNotOptimize(rows.data());
        }
        peakBytes = gPeak - before;
    }
    if (rows.size() != kRows) state.SkipWithError("wrong row count");
    state.counters["doc_bytes"] = static_cast<double>(docBytes);
    state.counters["peak_bytes"] = static_cast<double>(peakBytes);
    state.counters["input_bytes"] = static_cast<double>(xml.size());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PugixmlLoadAndRead)->Unit(benchmark::kMillisecond);

}  // namespace


namespace {

// Loading alone, without reading: the document against pugixml's parse of the same table.
void BM_TbXmlLoadOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto doc = game::TbXml::Load(Bytes());
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_TbXmlLoadOnly)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoadOnly(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(Xml().data(), Xml().size());
        benchmark::DoNotOptimize(doc.first_child());
    }
}
BENCHMARK(BM_PugixmlLoadOnly)->Unit(benchmark::kMillisecond);

// The floor both contenders share: building the same row records from values already at hand
// (the texts copied into the rows' strings), without any document.
void BM_RowBuildingOnly(benchmark::State& state) {
    auto doc = game::TbXml::Load(Bytes());
    std::vector<Row> source;
    for (const game::TbXmlNode* n : doc->docNode.GetNodes("Table/Row")) {
        source.push_back({n->GetIntValue("No"), n->GetStringValue("Name"), n->GetByteValue("Type"),
                          n->GetIntValue("Level"), n->GetFloatValue("Rate"), n->GetIntValue("Hp"),
                          n->GetIntValue("Attack"), n->GetStringValue("Icon"), n->GetStringValue("Desc"),
                          n->GetBooleanValue("Open")});
    }
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (auto _ : state) {
        rows.clear();
        for (const Row& r : source) {
            rows.push_back({r.No, std::string(std::string_view(r.Name)), r.Type, r.Level, r.Rate, r.Hp, r.Attack,
                            std::string(std::string_view(r.Icon)), std::string(std::string_view(r.Desc)), r.Open});
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RowBuildingOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
