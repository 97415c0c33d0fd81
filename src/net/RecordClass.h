#pragma once
// How protocol records and heads describe themselves to the codec.
//
// A record lists each wire field once in its class with GAME_FIELD (type, member name,
// accessor suffix), which declares the member, its getX/setX accessors and its binding;
// setSequnce declares the wire order by field name; one registration line in a .cpp puts the
// class into the registry by name:
//
//     // AccountRecords.h
//     class UserVerifyResp final : public MessageBody {
//         GAME_RECORD(UserVerifyResp)
//         GAME_FIELD(int32_t, result, Result)
//         GAME_FIELD(std::string, account, Account)
//         GAME_FIELD(int32_t, count, Count)
//         GAME_FIELD(RecordList<UserRoleRe>, list, List)
//     public:
//         void setSequnce(ProtocolSequence& ps) const override {
//             ps.add("result");
//             ps.addString("account", "flashCode");
//             ps.add("count");
//             ps.addObjectArray("list", "UserRoleRe", "count");
//         }
//     };
//     // AccountRecords.cpp
//     GAME_REGISTER_RECORD(UserVerifyResp)
//
// Field types: uint8_t (BYTE), int16_t (INT16), int32_t (INT32), int64_t (INT64), float
// (SINGLE), double (DOUBLE), std::string (STRING), RecordList<T> (a list of records, T a
// MessageBody; RecordList<MessageBody> is the untyped form) and std::shared_ptr<T> (one nested
// record). Anything else does not compile. The codec matches declared names to bound fields
// case-insensitively, so `cmd` may be bound with accessors getCMD/setCMD.
// Without the registration line the class does not link (its record class is defined there).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

class ProtocolSequence;
class RecordClass;
class MessageBody;

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

// Base of protocol records (MessageBody) and heads (MessageHead).
class ProtocolRecord {
public:
    virtual ~ProtocolRecord() = default;
    // Appends this class's wire fields, in wire order, to `ps`.
    virtual void setSequnce(ProtocolSequence& ps) const = 0;
    // The class description (name, bound fields, factory) of the object's dynamic class.
    virtual const RecordClass& GetRecordClass() const = 0;
    // A fresh declaration on every call.
    ProtocolSequence getSequnce() const;
};

enum class WireType : uint8_t { Byte, Int16, Int32, Int64, Single, Double, String, List, Record };

// One bound field: its name and type-erased access to the member of a record.
struct FieldAccessor {
    std::string name;        // as bound ("roleId")
    std::string upperName;   // "ROLEID": the case-insensitive key
    WireType type;
    std::string_view typeName;  // "INT32", ... "LIST", "RECORD"
    void* (*ref)(ProtocolRecord&);               // address of a plain member
    const void* (*cref)(const ProtocolRecord&);  // the same, read-only
    // The member's distance from the ProtocolRecord base, fixed for the class (records derive
    // from it non-virtually), so the codec's field loop needs no call per field.
    std::ptrdiff_t offset = 0;
    // Lists: length, element i, whether a record fits the element type, replace the list.
    size_t (*listSize)(const ProtocolRecord&) = nullptr;
    const ProtocolRecord* (*listAt)(const ProtocolRecord&, size_t) = nullptr;
    void (*listAssign)(ProtocolRecord&, std::vector<std::shared_ptr<MessageBody>>&&) = nullptr;
    // Nested record: read, replace.
    const ProtocolRecord* (*recordGet)(const ProtocolRecord&) = nullptr;
    void (*recordAssign)(ProtocolRecord&, std::shared_ptr<MessageBody>) = nullptr;
    // Lists and nested records: whether a record may be stored in this field.
    bool (*accepts)(const ProtocolRecord&) = nullptr;
};

// Collects the bound fields of one class (used by the GAME_FIELD bindings).
class RecordFieldsBuilder {
public:
    template <auto Member>
    void Add(std::string_view name);
    std::vector<FieldAccessor> fields;
};

class RecordClass {
public:
    enum class Kind { Body, Head };

    RecordClass(std::string name, Kind kind, std::shared_ptr<ProtocolRecord> (*create)(),
                std::vector<FieldAccessor> fields);
    RecordClass(const RecordClass&) = delete;
    RecordClass& operator=(const RecordClass&) = delete;

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    std::shared_ptr<ProtocolRecord> Create() const { return create_(); }  // a new default object
    std::span<const FieldAccessor> Fields() const { return fields_; }
    // The bound field whose name equals `name` ignoring ASCII case, or nullptr.
    const FieldAccessor* FindField(std::string_view name) const;
    // Binding mistakes found when the class was described (two names differing only in case).
    const std::vector<std::string>& Problems() const { return problems_; }

    template <class T>
    static const RecordClass& Describe(const char* name);

private:
    std::string name_;
    Kind kind_;
    std::shared_ptr<ProtocolRecord> (*create_)();
    std::vector<FieldAccessor> fields_;
    std::unordered_map<std::string, size_t> byUpperName_;
    std::vector<std::string> problems_;
};

// The closed, compiled-in set of record and head classes, by name. Filled only by the
// registration lines (static initialisers of the layers); configuration and the wire can only
// select among these.
class RecordRegistry {
public:
    // Adds a class; a second class whose name equals an earlier one ignoring case is refused
    // and reported by Conflicts().
    static bool Add(const RecordClass& cls);
    // The class named `name` ignoring ASCII case, or nullptr.
    static const RecordClass* Find(std::string_view name);
    // Like Find, but only a class of the given kind.
    static const RecordClass* Find(std::string_view name, RecordClass::Kind kind);
    // A new record (MessageBody) of the named class, or nullptr when no body class has the name.
    static std::shared_ptr<MessageBody> CreateBody(std::string_view name);
    // Every registered class in registration order.
    static std::vector<const RecordClass*> All();
    // Registration lines refused because their name was taken.
    static std::vector<std::string> Conflicts();
};

// ASCII upper case, for the codec's case-insensitive names.
std::string ToUpperAscii(std::string_view text);

namespace detail {

template <int N>
struct FieldSlot : FieldSlot<N - 1> {};
template <>
struct FieldSlot<0> {};
inline constexpr int kMaxFieldSlots = 240;

template <class T>
struct FieldKind;
template <> struct FieldKind<uint8_t> { static constexpr WireType type = WireType::Byte; static constexpr const char* name = "BYTE"; };
template <> struct FieldKind<int16_t> { static constexpr WireType type = WireType::Int16; static constexpr const char* name = "INT16"; };
template <> struct FieldKind<int32_t> { static constexpr WireType type = WireType::Int32; static constexpr const char* name = "INT32"; };
template <> struct FieldKind<int64_t> { static constexpr WireType type = WireType::Int64; static constexpr const char* name = "INT64"; };
template <> struct FieldKind<float> { static constexpr WireType type = WireType::Single; static constexpr const char* name = "SINGLE"; };
template <> struct FieldKind<double> { static constexpr WireType type = WireType::Double; static constexpr const char* name = "DOUBLE"; };
template <> struct FieldKind<std::string> { static constexpr WireType type = WireType::String; static constexpr const char* name = "STRING"; };
template <class E>
struct FieldKind<std::vector<std::shared_ptr<E>>> {
    static constexpr WireType type = WireType::List;
    static constexpr const char* name = "LIST";
    using Element = E;
};
template <class E>
struct FieldKind<std::shared_ptr<E>> {
    static constexpr WireType type = WireType::Record;
    static constexpr const char* name = "RECORD";
    using Element = E;
};

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

// Getter result: numbers by value, everything else by const reference.
template <class T>
using GetterType = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

}  // namespace detail

template <auto Member>
void RecordFieldsBuilder::Add(std::string_view name) {
    using C = typename detail::MemberOf<decltype(Member)>::Class;
    using T = typename detail::MemberOf<decltype(Member)>::Type;
    using K = detail::FieldKind<T>;
    FieldAccessor f{};
    f.name = std::string(name);
    f.upperName = ToUpperAscii(name);
    f.type = K::type;
    f.typeName = K::name;
    f.ref = [](ProtocolRecord& r) -> void* { return &(static_cast<C&>(r).*Member); };
    f.cref = [](const ProtocolRecord& r) -> const void* { return &(static_cast<const C&>(r).*Member); };
    if constexpr (K::type == WireType::List || K::type == WireType::Record) {
        using E = typename K::Element;
        static_assert(std::is_base_of_v<MessageBody, E>, "list and nested fields hold MessageBody records");
        f.accepts = [](const ProtocolRecord& r) { return dynamic_cast<const E*>(&r) != nullptr; };
        if constexpr (K::type == WireType::List) {
            f.listSize = [](const ProtocolRecord& r) { return (static_cast<const C&>(r).*Member).size(); };
            f.listAt = [](const ProtocolRecord& r, size_t i) -> const ProtocolRecord* {
                return (static_cast<const C&>(r).*Member)[i].get();
            };
            f.listAssign = [](ProtocolRecord& r, std::vector<std::shared_ptr<MessageBody>>&& items) {
                T& list = static_cast<C&>(r).*Member;
                list.clear();
                list.reserve(items.size());
                for (auto& item : items) list.push_back(std::static_pointer_cast<E>(std::move(item)));
            };
        } else {
            f.recordGet = [](const ProtocolRecord& r) -> const ProtocolRecord* {
                return (static_cast<const C&>(r).*Member).get();
            };
            f.recordAssign = [](ProtocolRecord& r, std::shared_ptr<MessageBody> item) {
                static_cast<C&>(r).*Member = std::static_pointer_cast<E>(std::move(item));
            };
        }
    }
    fields.push_back(std::move(f));
}

template <class T>
const RecordClass& RecordClass::Describe(const char* name) {
    static const RecordClass cls = [name] {
        RecordFieldsBuilder b;
        T::GameBindFields(b, detail::FieldSlot<detail::kMaxFieldSlots>{});
        std::shared_ptr<ProtocolRecord> sample = std::make_shared<T>();
        for (FieldAccessor& f : b.fields) {
            f.offset = static_cast<const char*>(f.cref(*sample)) - reinterpret_cast<const char*>(sample.get());
        }
        Kind kind = std::is_base_of_v<MessageBody, T> ? Kind::Body : Kind::Head;
        auto create = []() -> std::shared_ptr<ProtocolRecord> { return std::make_shared<T>(); };
        return RecordClass(name, kind, +create, std::move(b.fields));
    }();
    return cls;
}

}  // namespace game

// In the class body, first: declares the class description. Leaves access at public.
#define GAME_RECORD(Self)                                                                              \
    GAME_RECORD_COMMON(Self)                                                                           \
    static void GameBindBase(::game::RecordFieldsBuilder&) {}

// For a record that extends another record class: the base's fields come first.
#define GAME_RECORD_EXTENDS(Self, Base)                                                                \
    GAME_RECORD_COMMON(Self)                                                                           \
    static void GameBindBase(::game::RecordFieldsBuilder& b) {                                         \
        Base::GameBindFields(b, ::game::detail::FieldSlot<::game::detail::kMaxFieldSlots>{});          \
    }

#define GAME_RECORD_COMMON(Self)                                                                       \
public:                                                                                                \
    static const ::game::RecordClass& StaticRecordClass();                                             \
    const ::game::RecordClass& GetRecordClass() const override;                                        \
    static void GameBindFields(::game::RecordFieldsBuilder& b, ::game::detail::FieldSlot<0>) {         \
        GameBindBase(b);                                                                               \
    }                                                                                                  \
    static constexpr int kGameFieldBase = __COUNTER__;                                                 \
    using GameSelf = Self;

// One wire field: a private member `name` of `Type` (default value), the public accessors
// get<Name>() and set<Name>(value), and its binding under the name `name`.
#define GAME_FIELD(Type, name, Name) GAME_FIELD_I(Type, name, Name, __COUNTER__)
#define GAME_FIELD_I(Type, name, Name, counter) GAME_FIELD_II(Type, name, Name, counter)
#define GAME_FIELD_II(Type, name, Name, counter)                                                        \
private:                                                                                                 \
    Type name{};                                                                                         \
                                                                                                         \
public:                                                                                                  \
    ::game::detail::GetterType<Type> get##Name() const { return name; }                                  \
    void set##Name(Type value) { this->name = std::move(value); } /* a field may be named value */       \
    static void GameBindFields(::game::RecordFieldsBuilder& b,                                           \
                               ::game::detail::FieldSlot<counter - kGameFieldBase>) {                    \
        static_assert(counter - kGameFieldBase < ::game::detail::kMaxFieldSlots, "too many fields");     \
        GameBindFields(b, ::game::detail::FieldSlot<counter - kGameFieldBase - 1>{});                    \
        b.template Add<&GameSelf::name>(#name);                                                          \
    }

// In a .cpp of the layer: defines the class description without registering it (for classes
// that must stay out of the registry, such as deliberately broken test records).
#define GAME_DEFINE_RECORD(Self)                                                                       \
    const ::game::RecordClass& Self::StaticRecordClass() { return ::game::RecordClass::Describe<Self>(#Self); } \
    const ::game::RecordClass& Self::GetRecordClass() const { return StaticRecordClass(); }

#define GAME_REGISTER_CONCAT_(a, b) a##b
#define GAME_REGISTER_CONCAT(a, b) GAME_REGISTER_CONCAT_(a, b)
// In a .cpp of the layer: defines the class description and registers the class by name.
#define GAME_REGISTER_RECORD(Self)                                                                     \
    GAME_DEFINE_RECORD(Self)                                                                           \
    namespace {                                                                                        \
    [[maybe_unused]] const bool GAME_REGISTER_CONCAT(gameRecordRegistered_, __COUNTER__) =             \
        ::game::RecordRegistry::Add(Self::StaticRecordClass());                                        \
    }
