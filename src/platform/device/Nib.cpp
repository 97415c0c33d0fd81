/*
 * Builds a tree of views from a JSON layout and wires it to an owner. Load finds the file and sets
 * the bundle folder that image names resolve against, then LoadText parses the text, has a Loader
 * make the objects, connects outlets, actions and gestures, and finally wakes the views. Class
 * names, properties, outlets and actions come from a registry whose entries name their base, so a
 * lookup climbs from a class to its ancestors. A mistake in the layout is thrown as an exception,
 * and LoadText turns it into a logged message and an empty result.
 */
#include "platform/device/Nib.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/device/Controls.h"
#include "platform/device/ScrollViews.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace device {

namespace {

using json = nlohmann::json;

std::map<std::string, Nib::ClassEntry>& Classes() {
    // A local static is built on first use, so classes can be registered during static
    // initialization, whichever source file's initializers run first.
    static std::map<std::string, Nib::ClassEntry> classes;
    return classes;
}

// The bundle folder of the load running now (images by name).
std::filesystem::path& CurrentBundle() {
    // Empty while no Load is running. Image then finds nothing, so text given straight to LoadText
    // cannot name images unless a Load surrounds it.
    static std::filesystem::path folder;
    return folder;
}

// The registered entries of a class and of its bases, nearest first.
std::vector<const Nib::ClassEntry*> Chain(const std::string& name) {
    std::vector<const Nib::ClassEntry*> chain;
    std::string at = name;
    // The limit of 16 ends the walk when bases form a loop, and an unregistered base simply ends
    // the chain. "UIButton" gives the entries of UIButton, UIControl and UIView, in that order.
    while (!at.empty() && chain.size() < 16) {
        const Nib::ClassEntry* entry = Nib::Find(at);
        if (!entry) break;
        chain.push_back(entry);
        at = entry->base;
    }
    return chain;
}

// The nearest class that knows the name wins, so a derived class can replace an outlet of its
// base. The result points into the registry and is null when no class in the chain has the outlet.
const Nib::OutletSetter* FindOutlet(const std::string& cls, const std::string& name) {
    for (const auto* entry : Chain(cls))
        if (auto it = entry->outlets.find(name); it != entry->outlets.end()) return &it->second;
    return nullptr;
}

const Nib::ActionCaller* FindAction(const std::string& cls, const std::string& name) {
    for (const auto* entry : Chain(cls))
        if (auto it = entry->actions.find(name); it != entry->actions.end()) return &it->second;
    return nullptr;
}

const Nib::PropertySetter* FindProperty(const std::string& cls, const std::string& name) {
    for (const auto* entry : Chain(cls))
        if (auto it = entry->properties.find(name); it != entry->properties.end()) return &it->second;
    return nullptr;
}

std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "12px" stops early and is refused, as are an empty text
    // and a leading space. from_chars also reads "inf" and "nan", which the last test keeps out of
    // geometry.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Only these two spellings count. They are also what Loader::Text makes of a JSON flag, so true
// and "true" work alike in a layout.
std::optional<bool> Flag(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<NSTextAlignment> Alignment(const std::string& text) {
    if (text == "left") return NSTextAlignment::Left;
    if (text == "center") return NSTextAlignment::Center;
    if (text == "right") return NSTextAlignment::Right;
    return std::nullopt;
}

// Carries a layout mistake from any depth of the Loader up to the catch in LoadText, which adds
// the layout's name to the message.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Made {
    std::shared_ptr<UIView> view;
    // The name the layout used, which is where registry lookups for this object start; the view's
    // own idea of its class is not asked.
    std::string className;
};

// The state of one load. Make must have run for every top-level object before Connect runs,
// because a connection or gesture may name an object that stands later in the layout. Make fills
// byId, order and the gesture lists, and Connect reads them. The shared pointers here keep every
// made view alive until the load is over.
struct Loader {
    std::string name;
    NSObject* owner = nullptr;
    std::string ownerClass;
    std::map<std::string, Made> byId;
    std::vector<Made> order;  // every made object, depth first

    // Always throws; the attribute lets helpers such as Text end in Fail without a return value.
    [[noreturn]] void Fail(const std::string& why) const { throw LoadError(why); }

    // Property setters take text, so a layout may write 14 or "14", true or "true", and both reach
    // the setter the same way. Null, lists and objects are refused.
    std::string Text(const json& v, const std::string& what) const {
        if (v.is_string()) return v.get<std::string>();
        if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
        if (v.is_number()) return v.dump();
        Fail(what + " is not a text, number or flag");
    }

    // Stricter than Text: frames and looks need a real JSON number, and "5" in quotes fails.
    double Num(const json& v, const std::string& what) const {
        if (!v.is_number()) Fail(what + " is not a number");
        return v.get<double>();
    }

    bool Bool(const json& v, const std::string& what) const {
        if (!v.is_boolean()) Fail(what + " is not true or false");
        return v.get<bool>();
    }

    UIColor Color(const json& v, const std::string& what) const {
        // The kind is tested first, so the name is read only from a string; the name must then be
        // one UIColor knows.
        if (!v.is_string() || !UIColor::Known(v.get<std::string>())) Fail(what + " is not a colour");
        return UIColor(v.get<std::string>());
    }

    void Looks(UIView& view, const json& looks, const std::string& id) {
        if (!looks.is_object()) Fail("the looks of \"" + id + "\" are not an object");
        // This json type keeps its keys sorted, so looks are applied in alphabetical order and not
        // in the order written. With both "backgroundColor" and "pattern" present, the pattern is
        // applied last and replaces the colour.
        for (const auto& [key, v] : looks.items()) {
            const std::string what = "\"" + id + "\" looks." + key;
            if (key == "backgroundColor") view.backgroundColor = Color(v, what);
            else if (key == "alpha") view.alpha = std::clamp(Num(v, what), 0.0, 1.0);
            else if (key == "hidden") view.hidden = Bool(v, what);
            else if (key == "userInteractionEnabled") view.userInteractionEnabled = Bool(v, what);
            else if (key == "clipsToBounds") view.clipsToBounds = Bool(v, what);
            else if (key == "cornerRadius") view.layer.cornerRadius = Num(v, what);
            else if (key == "borderWidth") view.layer.borderWidth = Num(v, what);
            else if (key == "borderColor") view.layer.borderColor = Color(v, what);
            else if (key == "rotation") view.rotation = Num(v, what);
            else if (key == "gradient") {
                if (!v.is_array() || v.size() < 2) Fail(what + " is not a list of two or more colours");
                // The list replaces any gradient the view was made with, instead of adding to it.
                view.layer.gradientColors.clear();
                for (const auto& c : v) view.layer.gradientColors.push_back(Color(c, what));
            } else if (key == "pattern") {
                // Null covers both a name that Image refuses and a picture that cannot be loaded;
                // either one ends the load here.
                auto image = Nib::Image(Text(v, what));
                if (!image) Fail(what + " names no image of the bundle: \"" + Text(v, what) + "\"");
                view.backgroundColor = UIColor::colorWithPatternImage(image);
            } else {
                Fail("\"" + id + "\" has an unknown look \"" + key + "\"");
            }
        }
    }

    // Makes one object and, through recursion, its subviews. The path stands in for a missing id
    // in messages and is passed down: the second subview of the first top-level object is "object
    // 0/1", or "panel/1" if that object has the id "panel". Only an id written in the layout can
    // be used by connections.
    std::shared_ptr<UIView> Make(const json& object, const std::string& path) {
        if (!object.is_object()) Fail(path + " is not an object");
        if (!object.contains("class") || !object["class"].is_string()) Fail(path + " names no class");
        const std::string cls = object["class"].get<std::string>();
        const Nib::ClassEntry* entry = Nib::Find(cls);
        if (!entry || !entry->make) Fail("unknown class \"" + cls + "\" (" + path + ")");
        std::string id = path;
        if (object.contains("id")) {
            if (!object["id"].is_string() || object["id"].get<std::string>().empty()) Fail(path + " has a bad id");
            id = object["id"].get<std::string>();
            // "owner" is reserved because Named gives it to the object that asked for the load. A
            // second use of an id would make connections ambiguous.
            if (id == "owner" || byId.count(id)) Fail("the id \"" + id + "\" is used twice (or is \"owner\")");
        }
        std::shared_ptr<UIView> view = entry->make();
        if (object.contains("id")) view->identifier = id;
        if (object.contains("tag")) {
            if (!object["tag"].is_number_integer()) Fail("\"" + id + "\" tag is not a whole number");
            view->tag = object["tag"].get<int>();
        }
        if (object.contains("frame")) {
            const json& f = object["frame"];
            if (!f.is_array() || f.size() != 4) Fail("\"" + id + "\" frame is not [x, y, width, height]");
            // [10, 20, 100, 40] puts the view at x 10, y 20 with a width of 100 and a height of
            // 40.
            view->frame = {Num(f[0], "frame"), Num(f[1], "frame"), Num(f[2], "frame"), Num(f[3], "frame")};
        }
        if (object.contains("looks")) Looks(*view, object["looks"], id);
        if (object.contains("properties")) {
            const json& props = object["properties"];
            if (!props.is_object()) Fail("the properties of \"" + id + "\" are not an object");
            for (const auto& [key, v] : props.items()) {
                // The search includes the bases, so a "UIButton" object also accepts "enabled"
                // from UIControl.
                const Nib::PropertySetter* set = FindProperty(cls, key);
                if (!set) Fail("class \"" + cls + "\" has no property \"" + key + "\" (\"" + id + "\")");
                const std::string text = Text(v, "\"" + id + "\" " + key);
                // A setter answers false when it cannot read the text or, for an image, find the
                // picture. That ends the load, so a bad value is never passed over.
                if (!(*set)(*view, text)) Fail("\"" + id + "\" " + key + ": \"" + text + "\" is no value of it");
            }
        }
        Made made{view, cls};
        // Recorded before the subviews are made, so a subview that repeats its parent's id is
        // caught. In the order list, too, a parent stands before its children, and LoadText wakes
        // the views in that order.
        if (object.contains("id")) byId[id] = made;
        order.push_back(made);
        if (object.contains("gestures")) {
            const json& gestures = object["gestures"];
            if (!gestures.is_array()) Fail("the gestures of \"" + id + "\" are not a list");
            for (const json& g : gestures) Gesture(*view, g, id);
        }
        if (object.contains("subviews")) {
            const json& subs = object["subviews"];
            if (!subs.is_array()) Fail("the subviews of \"" + id + "\" are not a list");
            // Each child is finished, with its own subviews, before it is added; list order
            // becomes the order of the addSubview calls.
            for (size_t i = 0; i < subs.size(); ++i)
                view->addSubview(Make(subs[i], id + "/" + std::to_string(i)));
        }
        // A misspelled field such as "subview" fails the load instead of being ignored. The view
        // is already built by now, but a failed load returns none of its views.
        for (const auto& [key, v] : object.items()) {
            static const std::set<std::string> known = {"class", "id", "tag", "frame", "looks", "properties",
                                                        "gestures", "subviews"};
            if (!known.count(key)) Fail("\"" + id + "\" has an unknown field \"" + key + "\"");
        }
        return view;
    }

    // What Connect needs to bind a gesture later: the action and target names from the layout, and
    // the id of the view for reference.
    struct PendingGesture {
        UIGestureRecognizer* recognizer;
        std::string action, to, id;
    };
    std::vector<PendingGesture> gestures;
    std::vector<std::shared_ptr<UIGestureRecognizer>> keepGestures;

    // The recognizer takes its callback when it is constructed, but the target may not have been
    // made yet. The callback therefore goes through a shared, still empty function, the slot,
    // which Connect fills in.
    void Gesture(UIView& view, const json& g, const std::string& id) {
        if (!g.is_object() || !g.contains("class") || !g["class"].is_string() || !g.contains("action") ||
            !g["action"].is_string())
            Fail("a gesture of \"" + id + "\" needs a class and an action");
        const std::string cls = g["class"].get<std::string>();
        // Without "to" the gesture calls the owner, so such a layout can only be loaded with one.
        const std::string to = g.contains("to") ? Text(g["to"], "gesture target") : "owner";
        std::shared_ptr<UIGestureRecognizer> r;
        // The action is bound once the objects are all made (see Connect).
        auto slot = std::make_shared<std::function<void(UIGestureRecognizer&)>>();
        auto call = [slot](UIGestureRecognizer& rec) {
            // An empty slot does nothing, so a recognizer that fires before it is bound has no
            // effect.
            if (*slot) (*slot)(rec);
        };
        if (cls == "UITapGestureRecognizer") r = std::make_shared<UITapGestureRecognizer>(call);
        else if (cls == "UIPanGestureRecognizer") r = std::make_shared<UIPanGestureRecognizer>(call);
        else Fail("unknown class \"" + cls + "\" (a gesture of \"" + id + "\")");
        view.addGestureRecognizer(r);
        // This list and slots grow together, one entry each per gesture: Connect uses the index of
        // one to find its partner in the other.
        gestures.push_back({r.get(), g["action"].get<std::string>(), to, id});
        slots.push_back(slot);
    }
    std::vector<std::shared_ptr<std::function<void(UIGestureRecognizer&)>>> slots;

    // The object a connection names and its class.
    std::pair<NSObject*, std::string> Named(const std::string& ref, const std::string& what) const {
        // The owner is found by its reserved name and carries the class name the caller gave;
        // other names are ids from the layout.
        if (ref == "owner") {
            if (!owner) Fail(what + " names the owner, and there is none");
            return {owner, ownerClass};
        }
        auto it = byId.find(ref);
        if (it == byId.end()) Fail(what + " names no object \"" + ref + "\"");
        return {it->second.view.get(), it->second.className};
    }

    // Has no case for the owner, and Make refuses "owner" as an id. An outlet therefore cannot be
    // given the owner, and the owner cannot be the sender of an action.
    std::shared_ptr<UIView> NamedView(const std::string& ref, const std::string& what) const {
        auto it = byId.find(ref);
        if (it == byId.end()) Fail(what + " names no object \"" + ref + "\"");
        return it->second.view;
    }

    void Connect(const json& connections) {
        if (!connections.is_array()) Fail("the connections are not a list");
        // The outlets set by this load, for each object. The checks for required outlets at the
        // end go by this record, so a value an outlet held beforehand does not count.
        std::map<NSObject*, std::set<std::string>> connected;
        for (const json& c : connections) {
            if (!c.is_object()) Fail("a connection is not an object");
            // Reads one required text of the connection; a missing field or one of another kind
            // ends the load and names the key.
            auto field = [&](const char* key) {
                if (!c.contains(key) || !c[key].is_string()) Fail(std::string("a connection has no \"") + key + "\"");
                return c[key].get<std::string>();
            };
            // An entry with both "outlet" and "action" is taken as an outlet.
            if (c.contains("outlet")) {
                const std::string outlet = field("outlet");
                auto [object, cls] = Named(field("from"), "the outlet \"" + outlet + "\"");
                const Nib::OutletSetter* set = FindOutlet(cls, outlet);
                if (!set) Fail("class \"" + cls + "\" has no outlet \"" + outlet + "\"");
                const std::string to = field("to");
                // The setter refuses a view of a kind the outlet cannot hold, and the message then
                // names the outlet, the class and the view.
                if (!(*set)(*object, NamedView(to, "the outlet \"" + outlet + "\"")))
                    Fail("the outlet \"" + outlet + "\" of class \"" + cls + "\" cannot hold \"" + to + "\"");
                connected[object].insert(outlet);
            } else if (c.contains("action")) {
                const std::string action = field("action");
                auto [target, cls] = Named(field("to"), "the action \"" + action + "\"");
                const Nib::ActionCaller* call = FindAction(cls, action);
                if (!call) Fail("class \"" + cls + "\" has no action \"" + action + "\"");
                std::shared_ptr<UIView> sender = NamedView(field("from"), "the action \"" + action + "\"");
                // Actions are sent by control events, so a plain view or a label cannot be the
                // sender even though it has an id.
                auto* control = dynamic_cast<UIControl*>(sender.get());
                if (!control) Fail("the action \"" + action + "\" comes from \"" + field("from") + "\", no control");
                // A button's usual tap is the default, so "event" is needed only for the other
                // four.
                const std::string event = c.contains("event") ? field("event") : "touchUpInside";
                static const std::map<std::string, unsigned> events = {
                    {"touchDown", kTouchDown}, {"touchUpInside", kTouchUpInside}, {"touchUpOutside", kTouchUpOutside},
                    {"touchCancel", kTouchCancel}, {"valueChanged", kValueChanged}};
                auto e = events.find(event);
                if (e == events.end()) Fail("the action \"" + action + "\" has an unknown event \"" + event + "\"");
                // The target is the owner or a view of the layout; neither is kept by the control.
                Nib::ActionCaller caller = *call;
                NSObject* raw = target;
                // A target view is held weakly: a strong pointer could form a cycle when the
                // control lies inside its own target. Once the view is gone the action does
                // nothing. The owner is called through a plain pointer and has to outlive the
                // control's events.
                std::weak_ptr<UIView> weakTarget;
                if (raw != owner) weakTarget = NamedView(field("to"), "");
                const bool isOwner = raw == owner;
                control->addTarget(raw, [caller, raw, weakTarget, isOwner](UIControl& s) {
                    if (isOwner) caller(*raw, s);
                    else if (auto t = weakTarget.lock()) caller(*t, s);
                }, e->second);
            } else {
                Fail("a connection is neither an outlet nor an action");
            }
        }
        for (const PendingGesture& g : gestures) {
            auto [target, cls] = Named(g.to, "the gesture action \"" + g.action + "\"");
            const Nib::ActionCaller* call = FindAction(cls, g.action);
            if (!call) Fail("class \"" + cls + "\" has no action \"" + g.action + "\"");
            Nib::ActionCaller caller = *call;
            NSObject* raw = target;
            // The loop variable refers to an element of the vector, so the difference of addresses
            // is its index: the third gesture gives 2 and fills slots[2].
            const size_t i = static_cast<size_t>(&g - gestures.data());
            *slots[i] = [caller, raw](UIGestureRecognizer& rec) {
                // The action receives the view the recognizer is attached to as its sender; a
                // recognizer without a view calls nothing.
                if (rec.view) caller(*raw, *rec.view);
            };
        }
        // Runs after all connections, since they may come in any order. The whole chain is
        // searched, so an outlet required by a base class is required of the derived owner too.
        if (owner) {
            for (const auto* entry : Chain(ownerClass))
                for (const std::string& need : entry->required)
                    if (!connected[owner].count(need))
                        Fail("the owner \"" + ownerClass + "\" requires the outlet \"" + need + "\", not connected");
        }
        // The same rule for every object the layout made, nested ones included, by the class name
        // written in the layout.
        for (const Made& m : order) {
            for (const auto* entry : Chain(m.className))
                for (const std::string& need : entry->required)
                    if (!connected[m.view.get()].count(need))
                        Fail("class \"" + m.className + "\" requires the outlet \"" + need + "\", not connected");
        }
    }
};

}  // namespace

void Nib::Register(ClassEntry entry) {
    std::string name = entry.name;
    // Registering a name again replaces its earlier entry.
    Classes()[name] = std::move(entry);
}

// Null for an unknown name. The entry lives in a std::map, so the pointer stays good when other
// classes are registered afterwards.
const Nib::ClassEntry* Nib::Find(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

// An absolute path is taken as it is; a relative one is looked for under the resources' root.
std::filesystem::path Nib::BundleFolder(const std::string& bundle) {
    std::filesystem::path p(bundle);
    if (p.is_absolute()) return p;
    return engine::Resources::Root() / p;
}

std::shared_ptr<UIImage> Nib::Image(const std::string& name) {
    if (name.empty() || CurrentBundle().empty()) return nullptr;
    std::filesystem::path rel(name);
    // Names are relative to the bundle folder. Two dots in a row are refused anywhere, so "a..b"
    // is turned down along with "../a".
    if (rel.is_absolute() || name.find("..") != std::string::npos) return nullptr;
    std::filesystem::path file = CurrentBundle() / rel;
    // "icons/back" becomes "icons/back.png", while "back.jpg" keeps its extension.
    if (rel.extension().empty()) file += ".png";
    return UIImage::imageWithContentsOfFile(file);
}

std::optional<std::vector<std::shared_ptr<UIView>>> Nib::Load(const std::string& bundle, const std::string& name,
                                                              NSObject* owner, const std::string& ownerClass,
                                                              std::string* error) {
    const std::filesystem::path folder = BundleFolder(bundle);
    const std::filesystem::path file = folder / (name + ".nib.json");
    std::string why;
    std::optional<std::string> text = engine::AtomicFile::Read(file, &why);
    if (!text) {
        const std::string message = "layout \"" + name + "\" of \"" + bundle + "\": cannot be read";
        engine::Debug::LogError("device: " + message);
        if (error) *error = message;
        return std::nullopt;
    }
    // A view may load a layout of its own while it is being made or woken. Saving the folder and
    // putting it back lets the outer load go on finding its own images. The folder stays set
    // through awakeFromNib, which LoadText calls.
    std::filesystem::path previous = CurrentBundle();
    CurrentBundle() = folder;
    auto result = LoadText(*text, name, owner, ownerClass, error);
    CurrentBundle() = previous;
    return result;
}

std::optional<std::vector<std::shared_ptr<UIView>>> Nib::LoadText(const std::string& text, const std::string& name,
                                                                  NSObject* owner, const std::string& ownerClass,
                                                                  std::string* error) {
    Loader loader;
    loader.name = name;
    loader.owner = owner;
    loader.ownerClass = ownerClass;
    std::vector<std::shared_ptr<UIView>> top;
    try {
        // The last argument keeps parse exceptions on; they reach the first catch below.
        json doc = json::parse(text, nullptr, true);
        if (!doc.is_object()) loader.Fail("not a layout (no JSON object)");
        if (owner && !Find(ownerClass)) loader.Fail("unknown class \"" + ownerClass + "\" (the owner)");
        if (owner) {
            const ClassEntry* entry = Find(ownerClass);
            // Setters and actions receive the owner as a plain NSObject, so its real type is
            // checked against the claimed class before any of them runs. An entry without isA
            // skips the check.
            if (entry->isA && !entry->isA(*owner)) loader.Fail("the owner is no \"" + ownerClass + "\"");
        }
        if (doc.contains("owner")) {
            if (!doc["owner"].is_string()) loader.Fail("the owner's class is not a text");
            const std::string want = doc["owner"].get<std::string>();
            bool fits = false;
            // A base class is enough: a layout that wants "UIViewController" accepts an owner of
            // any class whose chain includes it.
            for (const auto* entry : Chain(ownerClass)) fits = fits || entry->name == want;
            if (!owner || !fits) loader.Fail("it wants an owner of class \"" + want + "\", not \"" + ownerClass + "\"");
        }
        if (!doc.contains("objects") || !doc["objects"].is_array()) loader.Fail("no list of objects");
        for (size_t i = 0; i < doc["objects"].size(); ++i)
            top.push_back(loader.Make(doc["objects"][i], "object " + std::to_string(i)));
        // Connect runs even without connections, because it also binds the gestures and checks the
        // required outlets.
        loader.Connect(doc.contains("connections") ? doc["connections"] : json::array());
        for (const auto& [key, v] : doc.items())
            if (key != "owner" && key != "objects" && key != "connections")
                loader.Fail("unknown field \"" + key + "\"");
    } catch (const json::exception& e) {
        const std::string message = "layout \"" + name + "\": not JSON: " + e.what();
        engine::Debug::LogError("device: " + message);
        if (error) *error = message;
        return std::nullopt;
    } catch (const LoadError& e) {
        const std::string message = "layout \"" + name + "\": " + e.what();
        engine::Debug::LogError("device: " + message);
        if (error) *error = message;
        return std::nullopt;
    }
    // Only now, when every outlet and action is in place, so awakeFromNib may use them. Parents
    // wake before their subviews, and a layout that failed wakes nothing.
    for (const Made& m : loader.order) m.view->awakeFromNib();
    return top;
}

// ---- the system's classes ----

namespace {

// On text that is not a number the field keeps its value. The cast fits the number to the field's
// type, so an integer field drops the fraction: "2.7" is stored as 2.
template <class T>
bool SetNumber(T& field, const std::string& text) {
    auto v = Number(text);
    if (!v) return false;
    field = static_cast<T>(*v);
    return true;
}

bool SetFlag(bool& field, const std::string& text) {
    auto v = Flag(text);
    if (!v) return false;
    field = *v;
    return true;
}

// The name is checked before the colour is built, so an unknown one leaves the field alone.
bool SetColor(UIColor& field, const std::string& text) {
    if (!UIColor::Known(text)) return false;
    field = UIColor(text);
    return true;
}

bool SetFont(UIFont& field, const std::string& text) {
    auto f = UIFont::Parse(text);
    if (!f) return false;
    field = *f;
    return true;
}

bool SetAlignment(NSTextAlignment& field, const std::string& text) {
    auto a = Alignment(text);
    if (!a) return false;
    field = *a;
    return true;
}

// "a,b" or "a,b,c,d": numbers separated by commas, exactly `count` of them.
std::optional<std::vector<double>> Numbers(const std::string& text, size_t count) {
    // "320,480" is cut at index 3 into "320" and "480", which satisfies a count of 2. "1," fails
    // because the piece after the comma is empty, and "1, 2" fails because Number takes no leading
    // space.
    std::vector<double> values;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        auto v = Number(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!v) return std::nullopt;
        values.push_back(*v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

bool SetInsets(UIEdgeInsets& field, const std::string& text) {
    auto v = Numbers(text, 4);
    if (!v) return false;
    // The four numbers fill the insets in the order the struct declares them.
    field = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return true;
}

std::optional<UITextField::ViewMode> Mode(const std::string& t) {
    if (t == "never") return UITextField::ViewMode::Never;
    if (t == "whileEditing") return UITextField::ViewMode::WhileEditing;
    if (t == "unlessEditing") return UITextField::ViewMode::UnlessEditing;
    if (t == "always") return UITextField::ViewMode::Always;
    return std::nullopt;
}

// The constant exists for its initializer, which registers the system's classes at program start.
// Bases are given by name and looked up during a load, so the order of these registrations does
// not matter. Each property callback reads the layout's text and returns false for a value it
// cannot use.
[[maybe_unused]] const bool kSystemClasses = [] {
    NibClass<UIView>("UIView");
    NibClass<UIControl>("UIControl", "UIView").property("enabled", [](UIControl& c, const std::string& t) {
        return SetFlag(c.enabled, t);
    }).property("selected", [](UIControl& c, const std::string& t) { return SetFlag(c.selected, t); });
    NibClass<UILabel>("UILabel", "UIView")
        .property("text", [](UILabel& l, const std::string& t) { l.text = t; return true; })
        .property("font", [](UILabel& l, const std::string& t) { return SetFont(l.font, t); })
        .property("textColor", [](UILabel& l, const std::string& t) { return SetColor(l.textColor, t); })
        .property("textAlignment", [](UILabel& l, const std::string& t) { return SetAlignment(l.textAlignment, t); })
        .property("numberOfLines", [](UILabel& l, const std::string& t) { return SetNumber(l.numberOfLines, t); })
        .property("adjustsFontSizeToFitWidth",
                  [](UILabel& l, const std::string& t) { return SetFlag(l.adjustsFontSizeToFitWidth, t); })
        .property("minimumScaleFactor", [](UILabel& l, const std::string& t) { return SetNumber(l.minimumScaleFactor, t); })
        .property("secureText", [](UILabel& l, const std::string& t) { return SetFlag(l.secureText, t); })
        .property("lineBreakMode", [](UILabel& l, const std::string& t) {
            if (t == "wordWrap") l.lineBreakMode = NSLineBreakMode::WordWrap;
            else if (t == "charWrap") l.lineBreakMode = NSLineBreakMode::CharWrap;
            else if (t == "clip") l.lineBreakMode = NSLineBreakMode::Clip;
            else if (t == "truncateTail") l.lineBreakMode = NSLineBreakMode::TruncateTail;
            else return false;
            return true;
        });
    NibClass<UIButton>("UIButton", "UIControl")
        .property("title", [](UIButton& b, const std::string& t) { b.setTitle(t); return true; })
        .property("highlightedTitle", [](UIButton& b, const std::string& t) { b.setTitle(t, kStateHighlighted); return true; })
        .property("selectedTitle", [](UIButton& b, const std::string& t) { b.setTitle(t, kStateSelected); return true; })
        .property("titleColor", [](UIButton& b, const std::string& t) {
            // setTitleColor has no result to test, so the name is checked first.
            if (!UIColor::Known(t)) return false;
            b.setTitleColor(t);
            return true;
        })
        .property("font", [](UIButton& b, const std::string& t) { return SetFont(b.titleFont, t); })
        .property("image", [](UIButton& b, const std::string& t) {
            auto i = Nib::Image(t);
            b.setImage(i);
            // A picture that was not found makes the property fail, and with it the load, instead
            // of leaving a button without its image.
            return i != nullptr;
        })
        .property("backgroundImage", [](UIButton& b, const std::string& t) {
            auto i = Nib::Image(t);
            b.setBackgroundImage(i);
            return i != nullptr;
        })
        .property("highlightedBackgroundImage", [](UIButton& b, const std::string& t) {
            auto i = Nib::Image(t);
            b.setBackgroundImage(i, kStateHighlighted);
            return i != nullptr;
        });
    NibClass<UITextField>("UITextField", "UIView")
        .property("text", [](UITextField& f, const std::string& t) { f.text = t; return true; })
        .property("placeholder", [](UITextField& f, const std::string& t) { f.placeholder = t; return true; })
        .property("font", [](UITextField& f, const std::string& t) { return SetFont(f.font, t); })
        .property("textColor", [](UITextField& f, const std::string& t) { return SetColor(f.textColor, t); })
        .property("textAlignment", [](UITextField& f, const std::string& t) { return SetAlignment(f.textAlignment, t); })
        .property("secureTextEntry", [](UITextField& f, const std::string& t) { return SetFlag(f.secureTextEntry, t); })
        .property("enabled", [](UITextField& f, const std::string& t) { return SetFlag(f.enabled, t); })
        .property("clearButtonMode", [](UITextField& f, const std::string& t) {
            auto m = Mode(t);
            // The mode changes only when the word is one of the four that Mode knows.
            if (m) f.clearButtonMode = *m;
            return m.has_value();
        });
    NibClass<UIImageView>("UIImageView", "UIView")
        .property("image", [](UIImageView& v, const std::string& t) { v.image = Nib::Image(t); return v.image != nullptr; })
        .property("highlightedImage", [](UIImageView& v, const std::string& t) {
            v.highlightedImage = Nib::Image(t);
            return v.highlightedImage != nullptr;
        })
        .property("highlighted", [](UIImageView& v, const std::string& t) { return SetFlag(v.highlighted, t); })
        .property("tiled", [](UIImageView& v, const std::string& t) { return SetFlag(v.tiled, t); })
        .property("capInsets", [](UIImageView& v, const std::string& t) {
            // "top left bottom right", applied to the image already set
            std::istringstream in(t);
            UIImage::CapInsets c;
            if (!(in >> c.top >> c.left >> c.bottom >> c.right) || !v.image) return false;
            v.image = v.image->resizableImageWithCapInsets(c);
            return true;
        });
    NibClass<UIActivityIndicatorView>("UIActivityIndicatorView", "UIView")
        .property("color", [](UIActivityIndicatorView& v, const std::string& t) { return SetColor(v.color, t); })
        .property("hidesWhenStopped", [](UIActivityIndicatorView& v, const std::string& t) { return SetFlag(v.hidesWhenStopped, t); })
        .property("animating", [](UIActivityIndicatorView& v, const std::string& t) {
            // Three outcomes: true starts the animation, false stops it, and other text fails the
            // load.
            auto f = Flag(t);
            if (!f) return false;
            if (*f) v.startAnimating();
            else v.stopAnimating();
            return true;
        });
    NibClass<UIScrollView>("UIScrollView", "UIView")
        .property("contentSize", [](UIScrollView& v, const std::string& t) {  // "width,height"
            auto size = Numbers(t, 2);
            if (!size) return false;
            // "320,480" becomes a width of 320 and a height of 480.
            v.contentSize = {(*size)[0], (*size)[1]};
            return true;
        })
        .property("contentInset", [](UIScrollView& v, const std::string& t) { return SetInsets(v.contentInset, t); })
        .property("bounces", [](UIScrollView& v, const std::string& t) { return SetFlag(v.bounces, t); })
        .property("scrollEnabled", [](UIScrollView& v, const std::string& t) { return SetFlag(v.scrollEnabled, t); });
    NibClass<UITableView>("UITableView", "UIScrollView")
        .property("rowHeight", [](UITableView& v, const std::string& t) { return SetNumber(v.rowHeight, t); })
        .property("sectionHeaderHeight", [](UITableView& v, const std::string& t) { return SetNumber(v.sectionHeaderHeight, t); })
        .property("sectionFooterHeight", [](UITableView& v, const std::string& t) { return SetNumber(v.sectionFooterHeight, t); })
        .property("separatorInset", [](UITableView& v, const std::string& t) { return SetInsets(v.separatorInset, t); })
        .property("separatorColor", [](UITableView& v, const std::string& t) { return SetColor(v.separatorColor, t); });
    // This outlet is how a layout hands a controller its view; LoadViewFromNib relies on it.
    NibClass<UIViewController>("UIViewController").outlet("view", &UIViewController::view, true);
    return true;
}();

}  // namespace

bool UIViewController::LoadViewFromNib(const std::string& bundle, const std::string& nibName) {
    // The controller is the owner under the name className returns, so that name must be
    // registered or the load fails.
    auto objects = Nib::Load(bundle, nibName, this, className());
    if (!objects) return false;
    // The list of top-level views is dropped on return. A view lives on only if an outlet, a
    // superview or another owner holds it, and the controller's own view has to have come through
    // its "view" outlet.
    return view != nullptr;
}

}  // namespace device
