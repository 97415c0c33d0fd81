/*
 * Encodes messages to bytes and decodes bytes into records by walking the steps of a FieldPlan.
 * setMessageSteam writes the head and then the body; getMessageHead and getMessageBody read them
 * back. A plan is built the first time a key and a class meet, goes into one of two PlanTables and
 * lives as long as the codec, so references and cached pointers to it stay valid. Finding a plan
 * needs no lock, building one takes _lock. Errors travel as CodecError: encoding and head decoding
 * let them through, getMessageBody logs them and returns.
 */
#include "net/MessageCode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>

#include "platform/engine/Debug.h"

namespace game {

namespace {

// The offset counts from the ProtocolRecord part of the object. Nothing is checked here: the
// record must be of the plan's class and the caller must cast to the type of the same step.
inline void* Member(ProtocolRecord& object, std::ptrdiff_t offset) {
    return reinterpret_cast<char*>(&object) + offset;
}

// Called for Plain steps only, whose type is never List or Record; those two cases just complete
// the switch.
inline void WritePlain(const PlanStep& step, const ProtocolRecord& object, std::vector<uint8_t>& out) {
    const void* p = reinterpret_cast<const char*>(&object) + step.offset;
    bool little = step.little;
    switch (step.type) {
        case WireType::Byte: out.push_back(*static_cast<const uint8_t*>(p)); break;
        case WireType::Int16: wire::Put(out, *static_cast<const int16_t*>(p), little); break;
        case WireType::Int32: wire::Put(out, *static_cast<const int32_t*>(p), little); break;
        case WireType::Int64: wire::Put(out, *static_cast<const int64_t*>(p), little); break;
        case WireType::Single: wire::Put(out, *static_cast<const float*>(p), little); break;
        case WireType::Double: wire::Put(out, *static_cast<const double*>(p), little); break;
        case WireType::String: wire::PutString(out, *static_cast<const std::string*>(p), little); break;
        case WireType::List:
        case WireType::Record: break;
    }
}

// [[noreturn]] lets ReadCount end on this call without a return value.
[[noreturn]] void BadCount(const FieldAccessor& f, const std::string& shown) {
    throw CodecError("count field " + f.name + " holds " + shown + ", not an int");
}

// The already decoded value of a count field as an int (its decimal text read back).
int32_t ReadCount(const FieldAccessor& f, const ProtocolRecord& object) {
    // The value comes from the record, not from the stream, so the count field's own step must
    // have run before the list's.
    const void* p = f.cref(object);
    // Takes 3.0 as 3 and refuses 3.5. NaN equals nothing, so the negated comparison refuses it
    // too; infinities pass that test and fall to the range check. The range must be checked before
    // the cast, which is undefined for a double that does not fit.
    auto integral = [&](double v) -> int32_t {
        if (!(v == std::floor(v)) || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max()) {
            BadCount(f, std::to_string(v));
        }
        return static_cast<int32_t>(v);
    };
    switch (f.type) {
        case WireType::Byte: return *static_cast<const uint8_t*>(p);
        case WireType::Int16: return *static_cast<const int16_t*>(p);
        case WireType::Int32: return *static_cast<const int32_t*>(p);
        case WireType::Int64: {
            int64_t v = *static_cast<const int64_t*>(p);
            // Checked before narrowing, or 4294967297 would pass as a count of 1.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                BadCount(f, std::to_string(v));
            }
            return static_cast<int32_t>(v);
        }
        case WireType::Single: return integral(*static_cast<const float*>(p));
        case WireType::Double: return integral(*static_cast<const double*>(p));
        case WireType::String: {
            // Surrounding spaces and tabs are dropped, so " +12 " counts as 12.
            std::string_view s = *static_cast<const std::string*>(p);
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
            // from_chars does not accept a leading plus sign.
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            int32_t v = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // The whole text must be used up: "12a" stops at the 'a' and is refused, as are an
            // empty text and a number beyond int32.
            if (s.empty() || ec != std::errc() || end != s.data() + s.size()) BadCount(f, "\"" + std::string(s) + "\"");
            return v;
        }
        case WireType::List:
        case WireType::Record: break;
    }
    BadCount(f, "a record");
}

// "a002" for the key "40962"; a list element's key reports its top-level message.
std::string HexId(std::string_view key) {
    // "40962-SETITEMLIST-ChestItemRe-COUNT" gives "40962"; without a '-' the whole key is taken.
    std::string_view top = key.substr(0, key.find('-'));
    int64_t id = 0;
    auto [end, ec] = std::from_chars(top.data(), top.data() + top.size(), id);
    // A key that is not a number is shown as it stands.
    if (ec != std::errc() || end != top.data() + top.size()) return std::string(top);
    char buf[24];
    // Narrowed to 32 bits first, so an id of -1 shows as ffffffff and not as sixteen digits.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(static_cast<uint32_t>(id)), 16);
    return std::string(buf, r.ptr);
}

}  // namespace

// Open addressing over plan pointers. Writers (under the codec's lock) fill empty slots and
// publish a larger copy when half full; readers load the current array and probe without any
// lock. Arrays are kept until the codec dies, so a reader on an older one stays safe.
class MessageCode::PlanTable {
public:
    // The size must be a power of two, because probing uses size - 1 as a mask; Add only ever
    // doubles it.
    PlanTable() { Grow(64); }

    // The class is compared as well as the key, since one key can have plans for several classes.
    // The loop ends because at least half the slots stay empty. A null result is not final: a
    // reader on an older array can miss a new plan, which PlanFor settles by looking again under
    // the lock.
    const FieldPlan* Find(std::string_view key, const RecordClass* cls) const {
        const Slots* slots = current_.load(std::memory_order_acquire);
        size_t mask = slots->size - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const FieldPlan* plan = slots->at[i].load(std::memory_order_acquire);
            if (!plan) return nullptr;
            if (plan->cls == cls && plan->key == key) return plan;
        }
    }

    // Caller holds the codec's lock.
    const FieldPlan& Add(std::unique_ptr<FieldPlan> plan) {
        Slots* slots = current_.load(std::memory_order_relaxed);
        // The new plan is counted in: with 64 slots the 32nd still fits (2 * 32 = 64), the 33rd
        // moves the table to 128.
        if (2 * (plans_.size() + 1) > slots->size) slots = Grow(2 * slots->size);
        Insert(*slots, plan.get());
        // Growth of plans_ moves the pointers and not the plans, so references handed out earlier
        // stay good.
        plans_.push_back(std::move(plan));
        return *plans_.back();
    }

private:
    struct Slots {
        explicit Slots(size_t n) : size(n), at(new std::atomic<const FieldPlan*>[n]) {
            // Set by hand because atomics made by new[] have no defined value before C++20.
            // Relaxed is enough while no other thread knows the array.
            for (size_t i = 0; i < n; ++i) at[i].store(nullptr, std::memory_order_relaxed);
        }
        size_t size;
        std::unique_ptr<std::atomic<const FieldPlan*>[]> at;
    };

    static size_t Hash(std::string_view key) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a: keys are short decimal texts
        for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
        // The mask keeps only low bits, so higher ones are folded into them. The hash only picks
        // where probing starts; Find compares the full key.
        return static_cast<size_t>(h ^ (h >> 29));
    }

    // Expects a free slot and a plan that is not in the array yet; it does not look for
    // duplicates.
    static void Insert(Slots& slots, const FieldPlan* plan) {
        size_t mask = slots.size - 1;
        size_t i = Hash(plan->key) & mask;
        while (slots.at[i].load(std::memory_order_relaxed)) i = (i + 1) & mask;
        // Pairs with the acquire load in Find: a reader that sees the pointer also sees the
        // finished plan behind it.
        slots.at[i].store(plan, std::memory_order_release);
    }

    // The larger array is filled before it is published, so a reader that switches to it finds
    // every earlier plan.
    Slots* Grow(size_t size) {
        auto next = std::make_unique<Slots>(size);
        for (const auto& plan : plans_) Insert(*next, plan.get());
        Slots* published = next.get();
        retired_.push_back(std::move(next));
        current_.store(published, std::memory_order_release);
        return published;
    }

    std::atomic<Slots*> current_{nullptr};
    std::vector<std::unique_ptr<Slots>> retired_;
    std::vector<std::unique_ptr<FieldPlan>> plans_;
};

// Head plans are keyed by the service name. Bodies and nested records share the other table, keyed
// by texts that begin with the protocol id or, below a head, the service name.
MessageCode::MessageCode(std::string serviceName)
    : serviceName(std::move(serviceName)),
      msgHeadSeq(std::make_unique<PlanTable>()),
      msgBodySeq(std::make_unique<PlanTable>()) {}

// Defined here because deleting the tables needs PlanTable complete.
MessageCode::~MessageCode() = default;

// Counts plans of heads, bodies and nested records alike, one for each pair of key and class in a
// table.
size_t MessageCode::PlansBuilt() const { return plansBuilt_.load(); }

// Finds or builds the plan for `key` and `cls`. `object` is a record of that class to take the
// declaration from; with nullptr a sample is created for it.
const FieldPlan& MessageCode::PlanFor(PlanTable& table, std::string_view key, const RecordClass& cls,
                                     const ProtocolRecord* object) {
    if (const FieldPlan* plan = table.Find(key, &cls)) return *plan;
    std::lock_guard guard(_lock);
    // Another thread may have built the plan while this one waited for the lock; without the
    // second look it would be added twice.
    if (const FieldPlan* plan = table.Find(key, &cls)) return *plan;
    std::shared_ptr<ProtocolRecord> sample;
    // `sample` owns the created record for as long as `object` points to it.
    if (!object) object = (sample = cls.Create()).get();
    ++plansBuilt_;
    return table.Add(BuildFieldPlan(std::string(key), cls, object->getSequnce()));
}

const FieldPlan& MessageCode::getMessageHeadSeq(const MessageHead& head) {
    const RecordClass& cls = head.GetRecordClass();
    const FieldPlan* last = lastHead_.load(std::memory_order_acquire);
    // The class is compared, so a head of another class still gets its own plan and then replaces
    // the remembered one.
    if (last && last->cls == &cls) return *last;  // a connection has one head class
    const FieldPlan& plan = PlanFor(*msgHeadSeq, serviceName, cls, &head);
    lastHead_.store(&plan, std::memory_order_release);
    return plan;
}

const FieldPlan& MessageCode::BodyPlan(std::string_view protocolId, const MessageBody& body) {
    const FieldPlan& plan = PlanFor(*msgBodySeq, protocolId, body.GetRecordClass(), &body);
    // Stored before lastBody_, whose release store makes it visible to a thread that loads
    // lastBody_ with acquire.
    plan.servedType.store(&typeid(body), std::memory_order_relaxed);
    lastBody_.store(&plan, std::memory_order_release);
    return plan;
}

// Finds the plan of a nested record or list element, remembered in the step. Encoding and decoding
// have separate slots because their keys differ: under "40962" a list decodes with
// "40962-SETITEMLIST-ChestItemRe-COUNT" and encodes with the "GET" form.
const FieldPlan& MessageCode::ChildPlan(const FieldPlan& parent, const PlanStep& step, const RecordClass& cls,
                                        bool decoding) {
    std::atomic<const FieldPlan*>& slot = decoding ? step.decodeChild : step.encodeChild;
    const FieldPlan* cached = slot.load(std::memory_order_acquire);
    // Elements of one list may differ in class while encoding. The slot then changes hands, and
    // the plan it held is still found through the table.
    if (cached && cached->cls == &cls) return *cached;
    std::string key = parent.key + "-" + parent.entries[step.entry + (decoding ? 1 : 0)];
    const FieldPlan& plan = PlanFor(*msgBodySeq, key, cls, nullptr);
    slot.store(&plan, std::memory_order_release);
    return plan;
}

// Appends to `out` step by step, so after a throw the bytes already written remain there. The
// depth limit also ends a chain of records that leads back to itself.
void MessageCode::Encode(const FieldPlan& plan, const ProtocolRecord& object, std::vector<uint8_t>& out, int depth) {
    if (depth > kMaxDepth) throw CodecError("records nested deeper than " + std::to_string(kMaxDepth));
    for (const PlanStep& step : plan.steps) {
        switch (step.op) {
            case PlanStep::Op::Plain: WritePlain(step, object, out); break;
            case PlanStep::Op::List: {
                // The list's own size decides how many elements go out. The count field is written
                // by its own step with whatever it holds, so whoever fills the record must set it
                // to match.
                size_t n = step.field->listSize(object);
                for (size_t i = 0; i < n; ++i) {
                    const ProtocolRecord* element = step.field->listAt(object, i);
                    if (element == &object) continue;  // a list holding its own record skips it
                    if (!element) throw CodecError("list " + step.field->name + " holds an absent record");
                    Encode(ChildPlan(plan, step, element->GetRecordClass(), false), *element, out, depth + 1);
                }
                break;
            }
            case PlanStep::Op::Record: {
                // Written as its fields; an absent record as a default one, so the reader stays in step.
                const ProtocolRecord* nested = step.field->recordGet(object);
                // Keeps the default record alive until its fields are written.
                std::shared_ptr<ProtocolRecord> fallback;
                // With neither a record nor a known class the step writes nothing.
                if (!nested && step.elementClass) nested = (fallback = step.elementClass->Create()).get();
                if (nested) Encode(ChildPlan(plan, step, nested->GetRecordClass(), false), *nested, out, depth + 1);
                break;
            }
            case PlanStep::Op::Skip: break;
            case PlanStep::Op::Fail:
                // Logs the plan text and the number of entries, two per declared field, before the
                // throw.
                if (step.missingAccessor) {
                    engine::Debug::LogError(plan.entries[step.entry] + "  : " + std::to_string(plan.entries.size()));
                }
                throw CodecError(step.failure);
        }
    }
}

// Fills `object` field by field, so after a throw it keeps what the earlier steps read. The order
// matters to lists, whose count is taken from a field set before.
void MessageCode::Decode(const FieldPlan& plan, ProtocolRecord& object, ByteReader& in, int depth) {
    using C = PlanStep::Code;
    for (const PlanStep& step : plan.steps) {
        // The code already carries the byte order, so each field costs one switch and no further
        // test of the marker.
        switch (step.code) {
            case C::Byte: *static_cast<uint8_t*>(Member(object, step.offset)) = wire::GetByte(in); break;
            case C::Int16B: *static_cast<int16_t*>(Member(object, step.offset)) = wire::Get<int16_t>(in, false); break;
            case C::Int16L: *static_cast<int16_t*>(Member(object, step.offset)) = wire::Get<int16_t>(in, true); break;
            case C::Int32B: *static_cast<int32_t*>(Member(object, step.offset)) = wire::Get<int32_t>(in, false); break;
            case C::Int32L: *static_cast<int32_t*>(Member(object, step.offset)) = wire::Get<int32_t>(in, true); break;
            case C::Int64B: *static_cast<int64_t*>(Member(object, step.offset)) = wire::Get<int64_t>(in, false); break;
            case C::Int64L: *static_cast<int64_t*>(Member(object, step.offset)) = wire::Get<int64_t>(in, true); break;
            case C::SingleB: *static_cast<float*>(Member(object, step.offset)) = wire::Get<float>(in, false); break;
            case C::SingleL: *static_cast<float*>(Member(object, step.offset)) = wire::Get<float>(in, true); break;
            case C::DoubleB: *static_cast<double*>(Member(object, step.offset)) = wire::Get<double>(in, false); break;
            case C::DoubleL: *static_cast<double*>(Member(object, step.offset)) = wire::Get<double>(in, true); break;
            case C::StringB: wire::GetStringFast(in, false, *static_cast<std::string*>(Member(object, step.offset))); break;
            case C::StringL: wire::GetStringFast(in, true, *static_cast<std::string*>(Member(object, step.offset))); break;
            case C::List: DecodeList(plan, step, object, in, depth); break;
            case C::Record: DecodeRecord(plan, step, object, in, depth); break;
            case C::Skip: break;
            case C::Fail: throw CodecError(step.failure);
        }
    }
}

void MessageCode::DecodeRecord(const FieldPlan& plan, const PlanStep& step, ProtocolRecord& object, ByteReader& in,
                               int depth) {
    if (!step.elementClass) throw CodecError(step.elementFailure);
    // Decode does not test the depth itself, so this comes before the descent. Since the child
    // runs at depth + 1, the deepest level allowed is kMaxDepth, the same as in Encode.
    if (depth >= kMaxDepth) throw CodecError("records nested deeper than " + std::to_string(kMaxDepth));
    // The unchecked cast holds because BuildFieldPlan looks element classes up as Body only.
    auto item = std::static_pointer_cast<MessageBody>(step.elementClass->Create());
    Decode(ChildPlan(plan, step, *step.elementClass, true), *item, in, depth + 1);
    // Assigned after decoding, so a throw inside the nested record leaves the field as it was.
    step.field->recordAssign(object, std::move(item));
}

void MessageCode::DecodeList(const FieldPlan& plan, const PlanStep& step, ProtocolRecord& object, ByteReader& in,
                             int depth) {
    if (!step.countField) throw CodecError(step.failure);
    int32_t count = ReadCount(*step.countField, object);
    std::vector<std::shared_ptr<MessageBody>> items;
    // A count of 0 or less reads nothing, and the field is then set to an empty list.
    if (count > 0) {
        if (!step.elementClass) throw CodecError(step.elementFailure);
        if (depth >= kMaxDepth) throw CodecError("records nested deeper than " + std::to_string(kMaxDepth));
        // One lookup serves all elements, as decoding creates every one from the same class.
        const FieldPlan& child = ChildPlan(plan, step, *step.elementClass, true);
        size_t claimed = static_cast<size_t>(count);
        // Memory follows the bytes present, not the claim: a count of 1000000 with 20 bytes left
        // reserves 20 places.
        items.reserve(claimed < in.Remaining() ? claimed : in.Remaining());
        for (size_t i = 0; i < claimed; ++i) {
            // Every element takes at least one byte: a count the body cannot hold is hostile.
            if (in.Remaining() < claimed - i) {
                throw CodecError("list " + step.field->name + " claims " + std::to_string(claimed) +
                                 " elements but the body has " + std::to_string(in.Remaining()) +
                                 " bytes left for the last " + std::to_string(claimed - i));
            }
            auto item = std::static_pointer_cast<MessageBody>(step.elementClass->Create());
            Decode(child, *item, in, depth + 1);
            items.push_back(std::move(item));
        }
    }
    // Reached only when all elements decoded; until then the record keeps its former list.
    step.field->listAssign(object, std::move(items));
}

// The bytes are built in a local vector, so a throw leaves the caller with no half-written
// message.
std::vector<uint8_t> MessageCode::setMessageSteam(const Message& message) {
    if (!message.header) throw CodecError("message without head");
    std::vector<uint8_t> stream;
    Encode(getMessageHeadSeq(*message.header), *message.header, stream, 0);
    // The body's plan key is the head's protocol id in decimal, with GameMessageHead its MsgType,
    // so the id must be set before encoding.
    if (message.body) setMessageBody(stream, std::to_string(message.header->getProtocolId()), *message.body);
    return stream;
}

// Appends to what `stream` already holds, which is how the body lands behind the head.
void MessageCode::setMessageBody(std::vector<uint8_t>& stream, std::string_view protocolId,
                                 const MessageBody& messageBody) {
    Encode(getMessageBodySeq(protocolId, messageBody), messageBody, stream, 0);
}

// Unlike getMessageBody this catches nothing, so a CodecError reaches the caller.
void MessageCode::getMessageHead(ByteReader& stream, MessageHead& messageHead) {
    Decode(getMessageHeadSeq(messageHead), messageHead, stream, 0);
}

void MessageCode::getMessageBody(ByteReader& stream, std::string_view protocolId, MessageBody& messageBody) {
    // The reader may already have counted missing bytes before the body, so only the increase is
    // charged to this record.
    const size_t bodyBytes = stream.Remaining(), missingBefore = stream.Missing();
    try {
        Decode(getMessageBodySeq(protocolId, messageBody), messageBody, stream, 0);
        // A short body still decodes (missing bytes as zeros, 255 or empty strings), but says so
        // in every build: a server and a client that disagree on a record show here.
        if (const size_t missing = stream.Missing() - missingBefore) {
            // A body of 6 bytes for a record of two int32 fields is reported as reading 8 with 2
            // missing. Bytes left over after the last step are not reported.
            engine::Debug::LogWarning("message 0x" + HexId(protocolId) + " " + messageBody.GetRecordClass().Name() +
                                      ": body of " + std::to_string(bodyBytes) + " bytes, its record reads " +
                                      std::to_string(bodyBytes + missing) + "; the missing " + std::to_string(missing) +
                                      " read as zero (a byte as 255)");
        }
    } catch (const std::exception& e) {
        // The caller gets no signal beyond this log line; the body keeps the fields decoded before
        // the failure and its prior values in the rest.
        engine::Debug::Log("Exception throw when parse:0x" + HexId(protocolId) + " MessageBody" +
                           messageBody.GetRecordClass().Name() + " Exception:" + e.what());
    }
}

}  // namespace game
