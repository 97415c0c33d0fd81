// Encoding and decoding through MessageCode against a hand-written coder of the same bytes
// (the floor). Goal: the codec within 2x of the hand-written decoder once its plan is cached.
#include <benchmark/benchmark.h>

#include <cstring>

#include "net/MessageCode.h"

namespace {

using namespace game;

// One row takes 25 bytes plus its name: 4 for id, 2 for the name's length, 2 for level, 1 for
// kind, and 8 each for time and score.
class BenchRow final : public MessageBody {
    GAME_RECORD(BenchRow)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int16_t, level, Level)
    GAME_FIELD(uint8_t, kind, Kind)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(double, score, Score)
public:
    // The order of these calls is the order of the bytes, and the strings repeat the field names
    // above. HandDecodeList and HandEncodeList spell out the same order, so a field moved or added
    // here must change in both, or the two coders no longer handle the same bytes.
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("id");
        ps.addString("name", "flashCode");
        ps.add("level");
        ps.add("kind");
        ps.add("time");
        ps.add("score");
    }
};

class BenchListResp final : public MessageBody {
    GAME_RECORD(BenchListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BenchRow>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("result");
        ps.add("count");
        // The list has no length of its own in the bytes: its size is the count field, which must
        // therefore come earlier in the sequence and match the number of rows.
        ps.addObjectArray("list", "BenchRow", "count");
    }
};

class BenchSmallResp final : public MessageBody {
    GAME_RECORD(BenchSmallResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("result");
        ps.add("roleId");
        ps.addString("account", "flashCode");
        ps.add("time");
    }
};

}  // namespace

GAME_REGISTER_RECORD(BenchRow)
GAME_REGISTER_RECORD(BenchListResp)
GAME_REGISTER_RECORD(BenchSmallResp)

namespace {

// The floor: big-endian reads and writes written out for this one layout.
struct Hand {
    // Borrowed pointers: the buffer must outlive the Hand. p moves forward with each read and
    // never passes end.
    const uint8_t* p;
    const uint8_t* end;
    // Reads n bytes, highest first, with n at most 8: 00 00 03 E8 gives 1000. Past the end it
    // takes zeros without moving p, so 01 02 read with n = 4 gives 0x01020000.
    uint64_t Be(int n) {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | (p < end ? *p++ : 0);
        return v;
    }
    std::string Str() {
        size_t n = static_cast<size_t>(Be(2));
        // Measured after Be(2) has moved p past the length, so it counts only the bytes left for
        // the text. A length larger than that is cut to what remains.
        size_t avail = static_cast<size_t>(end - p);
        std::string s(reinterpret_cast<const char*>(p), n < avail ? n : avail);
        p += s.size();
        return s;
    }
};

// Appends the low n bytes of v, highest first: v = 1000 with n = 2 shifts by 8 and then 0, pushing
// 03 and E8.
void PutBe(std::vector<uint8_t>& out, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutStr(std::vector<uint8_t>& out, const std::string& s) {
    // Only two bytes hold the length, so s may have at most 65535 bytes. "hero_999" becomes 00 08
    // and its eight characters.
    PutBe(out, s.size(), 2);
    out.insert(out.end(), s.begin(), s.end());
}

BenchListResp HandDecodeList(std::span<const uint8_t> bytes) {
    Hand h{bytes.data(), bytes.data() + bytes.size()};
    BenchListResp r;
    r.setResult(static_cast<int32_t>(h.Be(4)));
    r.setCount(static_cast<int32_t>(h.Be(4)));
    RecordList<BenchRow> list;
    list.reserve(static_cast<size_t>(r.getCount()));
    for (int32_t i = 0; i < r.getCount(); ++i) {
        auto row = std::make_shared<BenchRow>();
        row->setId(static_cast<int32_t>(h.Be(4)));
        row->setName(h.Str());
        row->setLevel(static_cast<int16_t>(h.Be(2)));
        row->setKind(static_cast<uint8_t>(h.Be(1)));
        row->setTime(static_cast<int64_t>(h.Be(8)));
        // The score travels as the bit pattern of the double, not as a converted number. 1.25 is
        // 0x3FF4000000000000, and memcpy moves the bits without breaking the aliasing rules.
        uint64_t bits = h.Be(8);
        double d;
        std::memcpy(&d, &bits, 8);
        row->setScore(d);
        list.push_back(std::move(row));
    }
    r.setList(std::move(list));
    return r;
}

std::vector<uint8_t> HandEncodeList(const BenchListResp& r) {
    std::vector<uint8_t> out;
    PutBe(out, static_cast<uint32_t>(r.getResult()), 4);
    // Written from the field, not from the list's size, so the caller must keep the two equal, as
    // MakeList does with 1000.
    PutBe(out, static_cast<uint32_t>(r.getCount()), 4);
    for (const auto& row : r.getList()) {
        PutBe(out, static_cast<uint32_t>(row->getId()), 4);
        PutStr(out, row->getName());
        PutBe(out, static_cast<uint16_t>(row->getLevel()), 2);
        out.push_back(row->getKind());
        PutBe(out, static_cast<uint64_t>(row->getTime()), 8);
        uint64_t bits;
        double d = row->getScore();
        std::memcpy(&bits, &d, 8);
        PutBe(out, bits, 8);
    }
    return out;
}

BenchSmallResp HandDecodeSmall(std::span<const uint8_t> bytes) {
    Hand h{bytes.data(), bytes.data() + bytes.size()};
    BenchSmallResp r;
    r.setResult(static_cast<int32_t>(h.Be(4)));
    r.setRoleId(static_cast<int32_t>(h.Be(4)));
    r.setAccount(h.Str());
    r.setTime(static_cast<int64_t>(h.Be(8)));
    return r;
}

// For MakeSmall's record this gives 32 bytes: 4 + 4, then 2 + 14 for the account, then 8.
std::vector<uint8_t> HandEncodeSmall(const BenchSmallResp& r) {
    std::vector<uint8_t> out;
    PutBe(out, static_cast<uint32_t>(r.getResult()), 4);
    PutBe(out, static_cast<uint32_t>(r.getRoleId()), 4);
    PutStr(out, r.getAccount());
    PutBe(out, static_cast<uint64_t>(r.getTime()), 8);
    return out;
}

// Names run from "hero_0" to "hero_999", so rows differ in length. The encoded message is 32898
// bytes: 8 for result and count, 25000 for the rows' fixed parts and 7890 for the names.
BenchListResp MakeList() {
    BenchListResp r;
    r.setResult(1);
    r.setCount(1000);
    RecordList<BenchRow> list;
    for (int i = 0; i < 1000; ++i) {
        auto row = std::make_shared<BenchRow>();
        row->setId(100000 + i);
        row->setName("hero_" + std::to_string(i));
        row->setLevel(static_cast<int16_t>(i % 90));
        row->setKind(static_cast<uint8_t>(i % 7));
        row->setTime(1700000000000LL + i);
        row->setScore(i * 1.25);
        list.push_back(std::move(row));
    }
    r.setList(std::move(list));
    return r;
}

BenchSmallResp MakeSmall() {
    BenchSmallResp r;
    r.setResult(1);
    r.setRoleId(123456);
    r.setAccount("player_account");
    r.setTime(1700000000000LL);
    return r;
}

void BM_DecodeList_Codec(benchmark::State& state) {
    // Built once outside the timed loop, so its construction is not measured.
    MessageCode code("GameServer");
    // The input comes from the hand encoder, so both decoders read identical bytes.
    std::vector<uint8_t> bytes = HandEncodeList(MakeList());
    for (auto _ : state) {
        // A new record and reader in each pass make every pass decode the whole message from its
        // first byte.
        BenchListResp r;
        ByteReader in(bytes);
        code.getMessageBody(in, "40962", r);
        benchmark::DoNotOptimize(r.getList().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_DecodeList_Hand(benchmark::State& state) {
    std::vector<uint8_t> bytes = HandEncodeList(MakeList());
    for (auto _ : state) {
        BenchListResp r = HandDecodeList(bytes);
        benchmark::DoNotOptimize(r.getList().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_EncodeList_Codec(benchmark::State& state) {
    MessageCode code("GameServer");
    BenchListResp r = MakeList();
    for (auto _ : state) {
        // The buffer starts empty in each pass, as it does in HandEncodeList, so both sides pay
        // for its growth.
        std::vector<uint8_t> out;
        code.setMessageBody(out, "40961", r);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_EncodeList_Hand(benchmark::State& state) {
    BenchListResp r = MakeList();
    for (auto _ : state) {
        std::vector<uint8_t> out = HandEncodeList(r);
        benchmark::DoNotOptimize(out.data());
    }
}

// With only four fields, the fixed cost of a call weighs more here than in the list of 1000 rows.
void BM_DecodeSmall_Codec(benchmark::State& state) {
    MessageCode code("GameServer");
    std::vector<uint8_t> bytes = HandEncodeSmall(MakeSmall());
    for (auto _ : state) {
        BenchSmallResp r;
        ByteReader in(bytes);
        code.getMessageBody(in, "40962", r);
        benchmark::DoNotOptimize(r.getTime());
    }
}

void BM_DecodeSmall_Hand(benchmark::State& state) {
    std::vector<uint8_t> bytes = HandEncodeSmall(MakeSmall());
    for (auto _ : state) {
        BenchSmallResp r = HandDecodeSmall(bytes);
        benchmark::DoNotOptimize(r.getTime());
    }
}

void BM_EncodeSmall_Codec(benchmark::State& state) {
    MessageCode code("GameServer");
    BenchSmallResp r = MakeSmall();
    for (auto _ : state) {
        std::vector<uint8_t> out;
        code.setMessageBody(out, "40961", r);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_EncodeSmall_Hand(benchmark::State& state) {
    BenchSmallResp r = MakeSmall();
    for (auto _ : state) {
        std::vector<uint8_t> out = HandEncodeSmall(r);
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

// Each codec benchmark is registered just before its floor, so the two times to compare are
// printed on neighbouring lines.
BENCHMARK(BM_DecodeList_Codec);
BENCHMARK(BM_DecodeList_Hand);
BENCHMARK(BM_EncodeList_Codec);
BENCHMARK(BM_EncodeList_Hand);
BENCHMARK(BM_DecodeSmall_Codec);
BENCHMARK(BM_DecodeSmall_Hand);
BENCHMARK(BM_EncodeSmall_Codec);
BENCHMARK(BM_EncodeSmall_Hand);

BENCHMARK_MAIN();
