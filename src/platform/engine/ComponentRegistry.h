#pragma once
// ComponentRegistry: component types by name, for prefabs and AddComponent("Type"), and the
// factory and copy function of every component type, for Instantiate.
//
// One line per component class, in its .cpp:
//     ENGINE_REGISTER_COMPONENT(UILabel);              // registered as "UILabel"
//     ENGINE_REGISTER_COMPONENT_AS(game::Foo, "Foo");  // explicit name
// A namespace qualifier in the macro argument is dropped from the name. Layers are shared
// libraries, so these static registrations run when the library loads.
//
// The copy function of a type assigns the original's fields to the clone with the type's copy
// assignment (engine identity and state are never copied, see Object.h). A type without copy
// assignment is cloned in its default state (a warning is logged once per type).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Copier = void (*)(const Component& from, Component& to);
    struct Entry {
        std::string name;  // "" for types only known through AddComponent<T>()
        std::type_index type;
        Factory create;
        Copier copy;
    };

    // Registers (or names) a type. A name already taken by another type is refused (logged).
    static bool Register(std::string name, std::type_index type, Factory create, Copier copy);
    static const Entry* Find(std::string_view name);  // nullptr when unknown
    static const Entry* Find(std::type_index type);
    // Creates a component by name; nullptr (no log) when unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::vector<std::string> Names();  // every registered name, sorted

    template <class T>
    static const Entry& EntryFor() {
        static const Entry& entry = Ensure<T>("");
        return entry;
    }
    // What ENGINE_REGISTER_COMPONENT calls; false when the name belongs to another type.
    template <class T>
    static bool RegisterType(std::string name) {
        return Register(std::move(name), typeid(T), &Make<T>, &CopyFields<T>);
    }

private:
    template <class T>
    static const Entry& Ensure(std::string name) {
        Register(std::move(name), typeid(T), &Make<T>, &CopyFields<T>);
        return *Find(std::type_index(typeid(T)));
    }
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::unique_ptr<Component>(new T());
    }
    template <class T>
    static void CopyFields(const Component& from, Component& to) {
        if constexpr (std::is_copy_assignable_v<T>) {
            static_cast<T&>(to) = static_cast<const T&>(from);
        } else {
            WarnNotCopyable(typeid(T));
        }
    }
    static void WarnNotCopyable(std::type_index type);
};

// The name under which a macro argument is registered: the part after the last "::".
constexpr std::string_view ComponentNameOf(std::string_view qualified) {
    size_t at = qualified.rfind("::");
    return at == std::string_view::npos ? qualified : qualified.substr(at + 2);
}

}  // namespace engine

#define ENGINE_REGISTRY_CAT2(a, b) a##b
#define ENGINE_REGISTRY_CAT(a, b) ENGINE_REGISTRY_CAT2(a, b)
#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                         \
    namespace {                                                                          \
    [[maybe_unused]] const bool ENGINE_REGISTRY_CAT(engine_registered_, __LINE__) =      \
        ::engine::ComponentRegistry::RegisterType<Type>(std::string(Name));               \
    }
#define ENGINE_REGISTER_COMPONENT(Type) \
    ENGINE_REGISTER_COMPONENT_AS(Type, ::engine::ComponentNameOf(#Type))
