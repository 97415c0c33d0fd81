/*
 * Turns the texts a record class declares into a FieldPlan whose steps the codec can walk without
 * name lookups. BuildFieldPlan takes the texts in pairs of descriptor and byte-order marker, tells
 * lists, nested records and plain fields apart by the separator in the descriptor, and resolves
 * accessors and element classes. Mistakes are recorded, not thrown: in the plan's problems and,
 * where a step cannot be carried out, in the step as the text the codec throws. CheckRecordClass
 * builds such plans only to collect the problems and adds one check on list elements.
 */
#include "net/FieldPlan.h"

#include <unordered_map>

#include "net/MessageBody.h"

namespace game {

namespace {

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one empty part;
// callers rely on parts[0] being there. "itemList-ChestItemRe-count" gives three parts. The parts
// are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The fewest bytes a plain field takes. A string counts as an empty one, 1 byte when little and 2
// when not; kinds that are not plain count 0. An Int32 and a big-endian String together give 4 + 2
// = 6.
size_t PlainSize(WireType type, bool little) {
    switch (type) {
        case WireType::Byte: return 1;
        case WireType::Int16: return 2;
        case WireType::Int32: return 4;
        case WireType::Int64: return 8;
        case WireType::Single: return 4;
        case WireType::Double: return 8;
        case WireType::String: return little ? 1 : 2;
        default: return 0;
    }
}

// A count of another plain kind is only reported, not refused: ReadCount in the codec also takes a
// Single, Double or String that holds a whole number.
bool IsCountType(WireType type) {
    return type == WireType::Byte || type == WireType::Int16 || type == WireType::Int32 || type == WireType::Int64;
}

// Whether a record of class `element` may be stored in `field` (a list or nested record field).
bool Accepts(const FieldAccessor& field, const RecordClass& element) {
    // The accessor judges an object, not a class, so a sample is created to ask it; a class that
    // creates none counts as not fitting.
    std::shared_ptr<ProtocolRecord> sample = element.Create();
    return sample && field.accepts(*sample);
}

}  // namespace

// Byte has one code because a single byte has no order. The Fail after the switch covers a value
// outside the enumeration, so decoding such a step throws.
PlanStep::Code PlainCode(WireType type, bool little) {
    using C = PlanStep::Code;
    switch (type) {
        case WireType::Byte: return C::Byte;
        case WireType::Int16: return little ? C::Int16L : C::Int16B;
        case WireType::Int32: return little ? C::Int32L : C::Int32B;
        case WireType::Int64: return little ? C::Int64L : C::Int64B;
        case WireType::Single: return little ? C::SingleL : C::SingleB;
        case WireType::Double: return little ? C::DoubleL : C::DoubleB;
        case WireType::String: return little ? C::StringL : C::StringB;
        case WireType::List: return C::List;
        case WireType::Record: return C::Record;
    }
    return C::Fail;
}

// The plan keeps a pointer to `cls`, so the class description must outlive it; `seq` is only read
// during the call.
std::unique_ptr<FieldPlan> BuildFieldPlan(std::string key, const RecordClass& cls, const ProtocolSequence& seq) {
    auto plan = std::make_unique<FieldPlan>();
    plan->key = std::move(key);
    plan->cls = &cls;
    plan->problems = cls.Problems();
    const std::vector<std::string>& list = seq.getList();
    // Upper-cased plain names already declared, for the count-before-list and twice checks.
    std::unordered_map<std::string, size_t> declared;
    // Sized once because PlanStep holds atomics and can be neither copied nor moved, which rules
    // out push_back. The division drops an unpaired last text just as the loop does: 5 texts give
    // 2 steps, for i = 0 and 2.
    plan->steps = std::vector<PlanStep>(list.size() / 2);
    size_t next = 0;

    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const std::string& descriptor = list[i];
        const std::string& marker = list[i + 1];
        PlanStep& step = plan->steps[next++];
        step.little = marker != "0";
        // Each step adds two entries below, so step k starts at 2k with "GET" and has "SET" right
        // after it. ChildPlan in the codec builds its keys on this spacing.
        step.entry = plan->entries.size();
        std::string text;
        std::string fieldName;

        // A list is declared as field-class-count. This test comes before the one for ',', so a
        // descriptor holding both is taken as a list.
        if (descriptor.find('-') != std::string::npos) {
            std::vector<std::string_view> parts = Split(descriptor, '-');
            fieldName = std::string(parts[0]);
            std::string_view className = parts.size() > 1 ? parts[1] : std::string_view{};
            std::string_view countName = parts.size() > 2 ? parts[2] : std::string_view{};
            // The class name keeps its case, the other two are upper-cased. The text is built
            // before the checks, so a failing step has its entries too.
            text = ToUpperAscii(parts[0]) + "-" + std::string(className) + "-" + ToUpperAscii(countName);
            step.field = cls.FindField(parts[0]);
            if (parts.size() < 3) {
                step.op = PlanStep::Op::Fail;
                step.failure = "list \"" + descriptor + "\" does not name its class and count field";
            } else if (!step.field) {
                step.op = PlanStep::Op::Fail;
                step.missingAccessor = true;
                step.failure = cls.Name() + " has no accessor for list \"" + fieldName + "\"";
            } else if (step.field->type != WireType::List) {
                step.op = PlanStep::Op::Fail;
                step.failure = cls.Name() + "." + step.field->name + " is declared as a list but is not one";
            } else {
                // The step stays a List even when its count field or element class turns out
                // unusable. Encoding takes length and classes from the list itself and does not
                // need them; decoding throws the stored text when it does.
                step.op = PlanStep::Op::List;
                step.countField = cls.FindField(countName);
                if (!step.countField) {
                    step.failure = cls.Name() + " has no count field \"" + std::string(countName) + "\" for list \"" +
                                   fieldName + "\"";
                } else if (step.countField->type == WireType::List || step.countField->type == WireType::Record) {
                    step.failure = cls.Name() + "." + step.countField->name + " cannot count list \"" + fieldName + "\"";
                    // Cleared so that DecodeList stops with `failure` instead of handing a list or
                    // record to ReadCount.
                    step.countField = nullptr;
                } else {
                    // Steps run in order, so a count declared after its list would still hold its
                    // earlier value when the list is decoded. `declared` has only the fields of
                    // earlier steps here; the current one is added after the branches.
                    if (!declared.count(step.countField->upperName)) {
                        plan->problems.push_back(cls.Name() + ": count field \"" + std::string(countName) +
                                                 "\" of list \"" + fieldName + "\" is not declared before it");
                    }
                    if (!IsCountType(step.countField->type)) {
                        plan->problems.push_back(cls.Name() + ": count field \"" + std::string(countName) +
                                                 "\" is not an integer");
                    }
                }
                // The op is List here, so the Fail check after the branches does not add this text
                // a second time.
                if (!step.failure.empty()) plan->problems.push_back(step.failure);
                // Asking for a Body class is what lets the codec cast the created elements to
                // MessageBody unchecked.
                step.elementClass = RecordRegistry::Find(className, RecordClass::Kind::Body);
                if (!step.elementClass) {
                    step.elementFailure = "no record class named " + std::string(className);
                } else if (!Accepts(*step.field, *step.elementClass)) {
                    step.elementFailure = step.elementClass->Name() + " does not fit list " + cls.Name() + "." +
                                          step.field->name;
                    // Without an element class DecodeList throws `elementFailure`, but only for a
                    // count above 0; an empty list still decodes.
                    step.elementClass = nullptr;
                }
                if (!step.elementFailure.empty()) plan->problems.push_back(cls.Name() + ": " + step.elementFailure);
            }
        } else if (descriptor.find(',') != std::string::npos) {
            std::vector<std::string_view> parts = Split(descriptor, ',');
            fieldName = std::string(parts[0]);
            // The ',' found above guarantees a second part.
            std::string_view className = parts[1];
            text = ToUpperAscii(parts[0]) + "," + std::string(className);
            step.field = cls.FindField(parts[0]);
            if (!step.field) {
                step.op = PlanStep::Op::Fail;
                step.missingAccessor = true;
                step.failure = cls.Name() + " has no accessor for record \"" + fieldName + "\"";
            } else if (step.field->type != WireType::Record) {
                step.op = PlanStep::Op::Fail;
                step.failure = cls.Name() + "." + step.field->name + " is declared as a record but is not one";
            } else {
                step.op = PlanStep::Op::Record;
                step.elementClass = RecordRegistry::Find(className, RecordClass::Kind::Body);
                if (!step.elementClass) {
                    step.elementFailure = "no record class named " + std::string(className);
                } else if (!Accepts(*step.field, *step.elementClass)) {
                    step.elementFailure = step.elementClass->Name() + " does not fit record " + cls.Name() + "." +
                                          step.field->name;
                    // A nested record has no count that could be 0, so DecodeRecord throws
                    // `elementFailure` whenever it reaches this step.
                    step.elementClass = nullptr;
                }
                if (!step.elementFailure.empty()) plan->problems.push_back(cls.Name() + ": " + step.elementFailure);
            }
        } else {
            fieldName = descriptor;
            text = ToUpperAscii(descriptor);
            step.field = cls.FindField(descriptor);
            if (!step.field) {
                step.op = PlanStep::Op::Fail;
                step.missingAccessor = true;
                step.failure = cls.Name() + " has no accessor for field \"" + descriptor + "\"";
            } else if (step.field->type == WireType::List || step.field->type == WireType::Record) {
                // Not a wire type: neither written nor read, as for any value outside the type table.
                step.op = PlanStep::Op::Skip;
                plan->problems.push_back(cls.Name() + ": \"" + descriptor +
                                         "\" is a list or record declared as a plain field");
            } else {
                step.op = PlanStep::Op::Plain;
                step.type = step.field->type;
                // Type and offset must come from the same accessor: the codec casts the memory at
                // the offset to the type without a check.
                step.offset = step.field->offset;
                // Lists and nested records add nothing, so a class made of those alone stays at 0,
                // which is what CheckRecordClass looks for.
                plan->minimumSize += PlainSize(step.field->type, step.little);
            }
        }
        if (step.op == PlanStep::Op::Fail) plan->problems.push_back(step.failure);
        // A repeated field is reported but keeps its step, so it is written and read twice. A step
        // without accessor has no upperName to compare.
        if (step.field && !declared.emplace(step.field->upperName, i).second) {
            plan->problems.push_back(cls.Name() + ": field \"" + fieldName + "\" is declared twice");
        }
        // Encode switches on `op` and Decode on `code`, so the two must stand for the same action.
        switch (step.op) {
            case PlanStep::Op::Plain: step.code = PlainCode(step.type, step.little); break;
            case PlanStep::Op::List: step.code = PlanStep::Code::List; break;
            case PlanStep::Op::Record: step.code = PlanStep::Code::Record; break;
            case PlanStep::Op::Skip: step.code = PlanStep::Code::Skip; break;
            case PlanStep::Op::Fail: step.code = PlanStep::Code::Fail; break;
        }
        plan->entries.push_back("GET" + text);
        plan->entries.push_back("SET" + text);
        // Pushed twice so that endians[n] belongs to entries[n].
        plan->endians.push_back(marker);
        plan->endians.push_back(marker);
    }
    if (list.size() % 2) plan->problems.push_back(cls.Name() + ": declaration has an odd number of texts");
    return plan;
}

// The plans here are dropped on return, so the class name serves as key. Of an element's plan only
// minimumSize is used; the element class's own mistakes show when it is checked itself.
std::vector<std::string> CheckRecordClass(const RecordClass& cls) {
    std::shared_ptr<ProtocolRecord> sample = cls.Create();
    std::unique_ptr<FieldPlan> plan = BuildFieldPlan(cls.Name(), cls, sample->getSequnce());
    std::vector<std::string> problems = plan->problems;
    for (const PlanStep& step : plan->steps) {
        // An unresolved element class is already among the problems. Nested records are passed
        // over because no count multiplies them.
        if (step.op != PlanStep::Op::List || !step.elementClass) continue;
        std::shared_ptr<ProtocolRecord> element = step.elementClass->Create();
        std::unique_ptr<FieldPlan> elementPlan =
            BuildFieldPlan(step.elementClass->Name(), *step.elementClass, element->getSequnce());
        // Each element must take body bytes, or a hostile count could not be bounded by the body.
        if (elementPlan->minimumSize == 0) {
            problems.push_back(cls.Name() + ": list element class " + step.elementClass->Name() +
                               " has no plain field");
        }
    }
    return problems;
}

}  // namespace game
