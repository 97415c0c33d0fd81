#pragma once
// MessageCode: the encoder and decoder of one connection. It turns a head and a record into
// bytes and bytes into a head and a record by walking their declarations; each declaration is
// prepared once per key (the service name for the head, the message key for a record) and
// reused for every later message with that key.
//
// Message keys: the message id in decimal ("40962") for a top-level record; for a record in
// a list or nested field, the parent's key, "-" and the parent's plan text of that field
// ("40962-SETITEMLIST-ChestItemRe-COUNT" when decoding, "...-GETITEMLIST-..." when encoding).
//
// Thread-safe: the sending and the receiving thread of a connection use it at once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "net/ByteReader.h"
#include "net/FieldPlan.h"
#include "net/Message.h"
#include "net/WireFormat.h"

namespace game {

class MessageCode {
public:
    explicit MessageCode(std::string serviceName);
    MessageCode(const MessageCode&) = delete;
    MessageCode& operator=(const MessageCode&) = delete;

    const std::string& getServiceName() const { return serviceName; }

    // Encodes the head and then the body (if any, under the head's id in decimal). Throws
    // CodecError on a failure (a declared field without accessor is also logged as an error
    // with its plan text, "  : " and the plan's entry count; a string too long for its form).
    std::vector<uint8_t> setMessageSteam(const Message& message);
    // Appends the record's fields under message key `protocolId`. Throws CodecError.
    void setMessageBody(std::vector<uint8_t>& stream, std::string_view protocolId, const MessageBody& messageBody);
    // Reads the head's fields. Throws CodecError (no guard: the connection reports it).
    void getMessageHead(ByteReader& stream, MessageHead& messageHead);
    // Reads the record's fields under message key `protocolId`. Never throws: a failure stops
    // at the failing field (the fields before keep their values) and logs
    // "Exception throw when parse:0x<id> MessageBody<class> Exception:<reason>".
    // A list count is bounded by the body: when fewer bytes remain than elements still
    // claimed, decoding fails there instead of building empty elements. A body shorter than
    // its record decodes with the missing bytes as zeros and logs a warning (every build):
    // "message 0x<id> <class>: body of <n> bytes, its record reads <m>; ...".
    void getMessageBody(ByteReader& stream, std::string_view protocolId, MessageBody& messageBody);

    // The accessor table of the head's class (shared by every connection; immutable).
    const RecordClass& getMessageHeadMethod(const MessageHead& head) const { return head.GetRecordClass(); }
    // The prepared plan of the head, cached under the service name.
    const FieldPlan& getMessageHeadSeq(const MessageHead& head);
    // The accessor table of the record's class.
    const RecordClass& getMessageBodyMethod(std::string_view, const MessageBody& body) const {
        return body.GetRecordClass();
    }
    // The prepared plan of the record, cached under `protocolId` (and the record's class).
    const FieldPlan& getMessageBodySeq(std::string_view protocolId, const MessageBody& body) {
        // Replies of one kind often come in a row: try the plan used last before hashing. A
        // record of a type the plan has already served has the plan's class (a type always
        // describes itself by the same class), which spares asking the record for its class.
        const FieldPlan* last = lastBody_.load(std::memory_order_acquire);
        if (last && SameKey(last->key, protocolId) &&
            (last->servedType.load(std::memory_order_relaxed) == &typeid(body) ||
             last->cls == &body.GetRecordClass())) {
            return *last;
        }
        return BodyPlan(protocolId, body);
    }

    // How many plans this codec has prepared (each key and class once).
    size_t PlansBuilt() const;

    // Deepest nesting of lists and records decoded; deeper input fails the message.
    static constexpr int kMaxDepth = 32;

    ~MessageCode();

private:
    // Keys are a few digits: compared in line, without a call to the library's memcmp; one of
    // 4 to 8 bytes as its first and its last four (which overlap, and stay within the key).
    static bool SameKey(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        if (n >= 4 && n <= 8) {
            uint32_t a0, a1, b0, b1;
            std::memcpy(&a0, a.data(), 4);
            std::memcpy(&b0, b.data(), 4);
            std::memcpy(&a1, a.data() + n - 4, 4);
            std::memcpy(&b1, b.data() + n - 4, 4);
            return a0 == b0 && a1 == b1;
        }
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    class PlanTable;  // insert-only table of plans by key; lookups take no lock

    const FieldPlan& BodyPlan(std::string_view protocolId, const MessageBody& body);
    // The plan of class `cls` under `key`, built from `object`'s declaration (or a fresh
    // object's when `object` is null) the first time.
    const FieldPlan& PlanFor(PlanTable& table, std::string_view key, const RecordClass& cls,
                             const ProtocolRecord* object);
    const FieldPlan& ChildPlan(const FieldPlan& parent, const PlanStep& step, const RecordClass& cls, bool decoding);
    void Encode(const FieldPlan& plan, const ProtocolRecord& object, std::vector<uint8_t>& out, int depth);
    void Decode(const FieldPlan& plan, ProtocolRecord& object, ByteReader& in, int depth);
    // Cold paths kept out of the field loop.
    [[gnu::noinline]] void DecodeList(const FieldPlan& plan, const PlanStep& step, ProtocolRecord& object,
                                      ByteReader& in, int depth);
    [[gnu::noinline]] void DecodeRecord(const FieldPlan& plan, const PlanStep& step, ProtocolRecord& object,
                                        ByteReader& in, int depth);

    std::string serviceName;
    std::mutex _lock;                      // held only while a plan is added
    std::unique_ptr<PlanTable> msgHeadSeq;  // service name -> head plan
    std::unique_ptr<PlanTable> msgBodySeq;  // message key -> record plans
    std::atomic<size_t> plansBuilt_{0};
    std::atomic<const FieldPlan*> lastBody_{nullptr};  // the top-level plan used last
    std::atomic<const FieldPlan*> lastHead_{nullptr};  // the head plan used last
};

}  // namespace game
