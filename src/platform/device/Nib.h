#pragma once
// Nib: the one screen-layout format of the device layer. A resource bundle is a folder below
// the resources ("kvBundle.bundle"); its "<Name>.nib.json" holds the layout:
//
//   { "owner": "SampleViewController",              // the owner's class (optional check)
//     "objects": [ VIEW, ... ],                     // the top-level objects, in order
//     "connections": [
//       { "outlet": "nameField", "from": "owner", "to": "field" },
//       { "action": "submit", "from": "button", "to": "owner", "event": "touchUpInside" } ] }
//   VIEW: { "class": "UIButton", "id": "button", "tag": 3, "frame": [x, y, width, height],
//           "looks": { "backgroundColor": "#20304080", "alpha": 1, "hidden": false,
//                      "userInteractionEnabled": true, "clipsToBounds": false,
//                      "cornerRadius": 6, "borderWidth": 1, "borderColor": "white",
//                      "gradient": ["#ffffff", "#cccccc"], "rotation": 0,
//                      "pattern": "bg.png" },
//           "properties": { "title": "OK", ... },    // the class's own properties, as text
//           "gestures": [ { "class": "UITapGestureRecognizer", "action": "tapped", "to": "owner" } ],
//           "subviews": [ VIEW, ... ] }
//
// "from" and "to" name "owner" or an object's "id"; "event" is touchDown, touchUpInside,
// touchUpOutside, touchCancel or valueChanged (touchUpInside when left out). Classes, the
// SDKs' too, register a factory, outlets (some required), actions and properties by name
// (NibClass); a class inherits its base's. Once every connection is made each object gets
// awakeFromNib, in the layout's order (depth first, a view before its subviews).
//
// A layout that is no JSON, names an unknown class, outlet, action, property or object, gives
// a wrong kind of value, or leaves an outlet its owner requires unconnected does not load: the
// error names the layout and what was wrong, and the load is logged as an error. Names are
// exact. Images ("image" properties, patterns) are PNG files of the bundle, named relative to
// its folder ("close.png"; Nib::Image during a load).
//
// Main thread.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

class Nib {
public:
    using Factory = std::function<std::shared_ptr<UIView>()>;
    // False when the view is of the wrong class for the outlet.
    using OutletSetter = std::function<bool(NSObject& object, const std::shared_ptr<UIView>& target)>;
    using ActionCaller = std::function<void(NSObject& object, UIView& sender)>;
    // False when the text is no value of the property.
    using PropertySetter = std::function<bool(NSObject& object, const std::string& value)>;
    using IsA = std::function<bool(const NSObject& object)>;

    struct ClassEntry {
        std::string name, base;
        Factory make;  // views only
        IsA isA;
        std::map<std::string, OutletSetter> outlets;
        std::set<std::string> required;
        std::map<std::string, ActionCaller> actions;
        std::map<std::string, PropertySetter> properties;
    };
    // Adds or replaces a class.
    static void Register(ClassEntry entry);
    static const ClassEntry* Find(const std::string& name);

    // The layout "<name>.nib.json" of a bundle folder (a name below the resources, or a path),
    // connected to the owner (of the class ownerClass; null: no owner). nullopt with `error`
    // set (and logged) when it does not load.
    static std::optional<std::vector<std::shared_ptr<UIView>>> Load(const std::string& bundle,
                                                                     const std::string& name, NSObject* owner,
                                                                     const std::string& ownerClass,
                                                                     std::string* error = nullptr);
    static std::optional<std::vector<std::shared_ptr<UIView>>> LoadText(const std::string& text,
                                                                         const std::string& name, NSObject* owner,
                                                                         const std::string& ownerClass,
                                                                         std::string* error = nullptr);
    // The folder of a bundle name: below the resources root unless it is a path of its own.
    static std::filesystem::path BundleFolder(const std::string& bundle);
    // An image of the bundle being loaded (for property setters); null when it has none.
    static std::shared_ptr<UIImage> Image(const std::string& name);
};

// Registers a class for layouts at the end of the full expression that builds it:
//   [[maybe_unused]] const bool kSample = (device::NibClass<Sample>("SampleViewController", "UIViewController")
//       .outlet("nameField", &Sample::nameField, true).action("submit", &Sample::submit), true);
template <class T>
class NibClass {
public:
    explicit NibClass(std::string name, std::string base = {}) {
        spec_.name = std::move(name);
        spec_.base = std::move(base);
        spec_.isA = [](const NSObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        if constexpr (std::is_base_of_v<UIView, T> && std::is_default_constructible_v<T>)
            spec_.make = [] { return std::static_pointer_cast<UIView>(std::make_shared<T>()); };
    }
    ~NibClass() { Nib::Register(std::move(spec_)); }
    NibClass(const NibClass&) = delete;
    NibClass& operator=(const NibClass&) = delete;

    template <class V>
    NibClass& outlet(const std::string& name, std::shared_ptr<V> T::*member, bool required = false) {
        spec_.outlets[name] = [member](NSObject& o, const std::shared_ptr<UIView>& v) {
            auto typed = std::dynamic_pointer_cast<V>(v);
            auto* self = dynamic_cast<T*>(&o);
            if (!typed || !self) return false;
            self->*member = std::move(typed);
            return true;
        };
        if (required) spec_.required.insert(name);
        return *this;
    }
    // An outlet that does not keep the view (it lives in the tree).
    template <class V>
    NibClass& weakOutlet(const std::string& name, V* T::*member, bool required = false) {
        spec_.outlets[name] = [member](NSObject& o, const std::shared_ptr<UIView>& v) {
            auto* typed = dynamic_cast<V*>(v.get());
            auto* self = dynamic_cast<T*>(&o);
            if (!typed || !self) return false;
            self->*member = typed;
            return true;
        };
        if (required) spec_.required.insert(name);
        return *this;
    }
    NibClass& action(const std::string& name, void (T::*method)(UIView& sender)) {
        spec_.actions[name] = [method](NSObject& o, UIView& sender) {
            if (auto* self = dynamic_cast<T*>(&o)) (self->*method)(sender);
        };
        return *this;
    }
    NibClass& property(const std::string& name, std::function<bool(T&, const std::string&)> set) {
        spec_.properties[name] = [set = std::move(set)](NSObject& o, const std::string& value) {
            auto* self = dynamic_cast<T*>(&o);
            return self != nullptr && set(*self, value);
        };
        return *this;
    }

private:
    Nib::ClassEntry spec_;
};

}  // namespace device
