#pragma once
// FieldPlan: a record's or head's declaration prepared for the codec. Built once per message
// key from setSequnce, it keeps the plan texts ("GETRESULT"/"SETRESULT", list entries such as
// "GETITEMLIST-ChestItemRe-COUNT") with their endian markers, and one resolved step per
// declared field, so encoding and decoding walk the steps without looking anything up.
// Declaration mistakes never throw here: they become failing steps (which fail the message
// when reached) and are listed in `problems` for the registry check.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "net/ProtocolSequence.h"
#include "net/RecordClass.h"

namespace game {

class FieldPlan;

struct PlanStep {
    enum class Op : uint8_t {
        Plain,   // a number or string field
        List,    // a list of records with its count field
        Record,  // one nested record
        Skip,    // declared plain, but the field is a list or record: not on the wire
        Fail,    // a field the class cannot serve (no accessor, wrong kind)
    };
    // What the codec does, byte order included, in one switch.
    enum class Code : uint8_t {
        Byte, Int16B, Int16L, Int32B, Int32L, Int64B, Int64L, SingleB, SingleL, DoubleB, DoubleL,
        StringB, StringL, List, Record, Skip, Fail,
    };
    Op op = Op::Fail;
    Code code = Code::Fail;
    WireType type = WireType::Int32;           // Plain: the field's wire type
    bool little = false;                       // marker other than "0"
    std::ptrdiff_t offset = 0;                 // Plain: the member's place in the record
    bool missingAccessor = false;              // Fail because no field has the declared name
    const FieldAccessor* field = nullptr;      // Plain, List, Record
    const FieldAccessor* countField = nullptr; // List; nullptr when the count cannot be read
    const RecordClass* elementClass = nullptr; // List, Record; nullptr when it names no record class
    size_t entry = 0;                          // index of this step's "GET" text in the plan (SET follows)
    std::string failure;                       // Fail; List without count field
    std::string elementFailure;                // List, Record without element class
    // Plans of the elements, resolved on first use under this step's child key.
    mutable std::atomic<const FieldPlan*> encodeChild{nullptr};
    mutable std::atomic<const FieldPlan*> decodeChild{nullptr};
};

class FieldPlan {
public:
    std::string key;                    // the message key (or service name for a head)
    const RecordClass* cls = nullptr;   // the class the plan was built for
    std::vector<std::string> entries;   // two texts per field: "GET" + plan text, "SET" + plan text
    std::vector<std::string> endians;   // the marker of each entry
    std::vector<PlanStep> steps;        // one per declared field, in wire order (sized once)
    std::vector<std::string> problems;  // declaration mistakes, for the registry check
    size_t minimumSize = 0;             // bytes of the plain fields' shortest well-formed encoding
    // The dynamic type of a record this plan last served (its class is `cls`), for the codec's
    // check of the plan used last; null until then.
    mutable std::atomic<const std::type_info*> servedType{nullptr};
};

// The step code of a plain field of `type` with the given byte order.
PlanStep::Code PlainCode(WireType type, bool little);

// Prepares the declaration `seq` of class `cls` under `key`.
std::unique_ptr<FieldPlan> BuildFieldPlan(std::string key, const RecordClass& cls, const ProtocolSequence& seq);

// Every declaration mistake of a class: a declared field without accessor, a list whose
// count field is missing, not a number or declared after the list, an element or nested class
// that is not a registered record of the field's type, a list element class without plain
// fields, a field declared twice, a plain declaration of a list or record field.
std::vector<std::string> CheckRecordClass(const RecordClass& cls);

}  // namespace game
