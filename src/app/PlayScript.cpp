#include "app/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/UnitySocket.h"
#include "net/records/SystemRecords.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogText.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/PanelScreenshots.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UITweener.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace app {

namespace {

constexpr double kDefaultTimeOut = 30.0;
constexpr int kDragMoves = 8;  // the frames a drag step moves over
constexpr std::string_view kViewPrefix = "view:";

bool IsViewTarget(const std::string& target) {
    return target.rfind(kViewPrefix, 0) == 0;
}

// The words of a step: split at spaces and tabs; a word that starts with a double quote runs to
// the next one and may hold spaces (a target "Panel/Scroll View/Item", a text to type), a
// backslash in it taking the next character as it is (\" a quote, \\ a backslash). False when
// a quote is not closed before the line ends.
bool Words(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t at = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (true) {
        while (at < line.size() && blank(line[at])) ++at;
        if (at == line.size()) return true;
        std::string word;
        if (line[at] == '"') {
            for (++at;; ++at) {
                if (at == line.size()) return false;
                if (line[at] == '\\' && at + 1 < line.size()) {
                    word += line[++at];
                } else if (line[at] == '"') {
                    ++at;
                    break;
                } else {
                    word += line[at];
                }
            }
        } else {
            while (at < line.size() && !blank(line[at])) word += line[at++];
        }
        words.push_back(std::move(word));
    }
}

std::optional<double> Seconds(const std::string& text) {
    double value = -1.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

// The key of a "key" step by its name; nullopt for a name it does not know.
std::optional<engine::KeyCode> KeyNamed(const std::string& name) {
    static const std::pair<const char*, engine::KeyCode> kKeys[] = {
        {"return", engine::KeyCode::Return}, {"enter", engine::KeyCode::KeypadEnter},
        {"escape", engine::KeyCode::Escape}, {"backspace", engine::KeyCode::Backspace},
        {"tab", engine::KeyCode::Tab},       {"space", engine::KeyCode::Space},
    };
    for (const auto& [n, key] : kKeys)
        if (name == n) return key;
    return std::nullopt;
}

// A script line as it is quoted in the log: control characters and bytes that are not UTF-8 as
// "\xNN", so that a stray escape sequence or carriage return in a script cannot rewrite the
// terminal that shows the log.
std::string Printable(const std::string& text) { return engine::PrintableLogText(text); }

// The object a target names, active in the hierarchy; null when it is not there.
engine::GameObject* Resolve(const std::string& target) {
    const std::string first = target.substr(0, target.find('/'));
    const std::string rest = first.size() < target.size() ? target.substr(first.size() + 1) : std::string();
    engine::GameObject* found = nullptr;
    if (game::UIMgr* ui = game::UIMgr::Instance()) {
        if (engine::Transform* panel = ui->GetOpenUI(first)) {
            engine::Transform* t = rest.empty() ? panel : panel->Find(rest);
            if (t) found = t->gameObject();
        }
    }
    if (!found) {
        engine::Runtime& rt = engine::Runtime::Instance();
        std::vector<int> scenes = rt.Scenes();
        scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
        for (int s : scenes) {
            for (engine::GameObject* go : rt.GetRootObjects(s)) {
                if (go->name() != first) continue;
                engine::Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
    }
    return found && found->activeInHierarchy() ? found : nullptr;
}

// The screen point at the centre of what a tap on the object hits.
bool CenterOf(engine::GameObject* go, engine::Vector2& out) {
    widgets::UICamera* cam = widgets::UICamera::mainCamera();
    if (!cam) return false;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) {
        engine::Vector3 corners[4];
        c->GetWorldCorners(corners);
        out = cam->WorldToScreenPoint(engine::Vector3::Lerp(corners[0], corners[2], 0.5f));
        return true;
    }
    if (auto* w = go->GetComponent<widgets::UIWidget>()) {
        std::vector<engine::Vector3> corners = w->worldCorners();
        out = cam->WorldToScreenPoint(engine::Vector3::Lerp(corners[0], corners[2], 0.5f));
        return true;
    }
    // An object of the game's world (the map's floor marks): where the scene's camera shows it.
    engine::Camera* main = engine::Camera::main();
    if (main && !go->transform()->IsChildOf(cam->transform())) {
        const engine::Vector3 p = main->WorldToScreenPoint(go->transform()->position());
        out = engine::Vector2(p.x, p.y);
        return true;
    }
    out = cam->WorldToScreenPoint(go->transform()->position());
    return true;
}

// The open panels' names, in the order they opened ("none" when none is).
std::string OpenPanels() {
    std::string names;
    if (game::UIMgr* ui = game::UIMgr::Instance())
        for (const auto& entry : ui->allOpendUIList)
            if (engine::Transform* t = entry.get()) names += (names.empty() ? "" : ", ") + t->gameObject()->name();
    return names.empty() ? "none" : names;
}

// The open panel `t` is (or lies in), or null.
const engine::Transform* OpenPanelOf(const engine::Transform* t) {
    game::UIMgr* ui = game::UIMgr::Instance();
    if (!ui) return nullptr;
    for (; t != nullptr; t = t->parent())
        for (const auto& entry : ui->allOpendUIList)
            if (entry.get() == t) return t;
    return nullptr;
}

// Whether a press that the hit test gives to `hit` reaches `target`: the same object, one it
// lies in (a label on a button), or one inside it (a row whose collider is on a child).
bool Reaches(const engine::GameObject* hit, const engine::GameObject* target) {
    return hit == target || target->transform()->IsChildOf(hit->transform()) ||
           hit->transform()->IsChildOf(target->transform());
}

// The names under an object, the inactive ones marked.
std::string ChildNames(const engine::Transform* t) {
    std::string names;
    for (engine::Transform* c : t->children())
        names += (names.empty() ? "" : ", ") + Printable(c->gameObject()->name()) +
                 (c->gameObject()->activeSelf() ? "" : " (inactive)");
    return names.empty() ? "nothing" : names;
}

// What of a target's path exists: the deepest part found and what lies under it.
std::string DescribePath(const std::string& target) {
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t slash = target.find('/', at);
        parts.push_back(target.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    const engine::Transform* t = nullptr;
    if (game::UIMgr* ui = game::UIMgr::Instance()) t = ui->GetOpenUI(parts[0]);
    if (!t) {
        engine::Runtime& rt = engine::Runtime::Instance();
        std::vector<int> scenes = rt.Scenes();
        scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
        for (int s : scenes)
            for (engine::GameObject* go : rt.GetRootObjects(s))
                if (!t && go->name() == parts[0]) t = go->transform();
    }
    if (!t) return "no open panel or scene root is named \"" + Printable(parts[0]) + "\"";
    std::string found = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        const engine::Transform* next = t->Find(parts[i]);
        if (!next)
            return "found \"" + Printable(found) + "\", which holds no \"" + Printable(parts[i]) +
                   "\"; under it: " + ChildNames(t);
        t = next;
        found += "/" + parts[i];
    }
    for (const engine::Transform* up = t; up != nullptr; up = up->parent())
        if (!up->gameObject()->activeSelf())
            return "found \"" + Printable(found) + "\", but \"" + Printable(up->gameObject()->name()) + "\" is inactive";
    return "found \"" + Printable(found) + "\"; under it: " + ChildNames(t);
}

}  // namespace

std::optional<PlayScript> PlayScript::Load(const std::filesystem::path& file, std::string* error) {
    // A folder opens as a stream that reads nothing; it must not pass for an empty script.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad() || (text.fail() && in.peek() != std::char_traits<char>::eof())) {
        if (error) *error = "cannot read the play script " + file.string();
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

std::optional<PlayScript> PlayScript::Parse(const std::string& text, const std::string& name, std::string* error) {
    PlayScript script;
    script.name_ = name;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "#" starts a comment where a word starts outside quotes, so "view:#12" keeps its tag
        // and a quoted text its "#".
        size_t hash = std::string::npos;
        for (size_t i = 0, quoteAt = std::string::npos; i < line.size() && hash == std::string::npos; ++i) {
            const bool wordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
            if (quoteAt != std::string::npos) {
                if (line[i] == '\\') ++i;
                else if (line[i] == '"') quoteAt = std::string::npos;
            } else if (line[i] == '"' && wordStart) {
                quoteAt = i;
            } else if (line[i] == '#' && wordStart) {
                hash = i;
            }
        }
        std::string body = line.substr(0, hash);
        auto bad = [&](const std::string& why) {
            if (error) *error = Printable(name + ":" + std::to_string(number) + ": " + why + ": " + line);
            return std::nullopt;
        };
        std::vector<std::string> w;
        if (!Words(body, w))
            return bad("a quote (\") is not closed: a target or text that holds a space is put between two quotes");
        if (w.empty()) continue;
        // More words than the step takes, or a word that is no time-out where one may stand: a
        // target holding a space that was not quoted reads as two words.
        const std::string quoteHint = " (a target that holds a space is quoted: \"Panel/Scroll View/Item\")";
        Step step;
        step.line = number;
        step.text = body.substr(body.find_first_not_of(" \t"));
        while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\t')) step.text.pop_back();
        step.text = Printable(step.text);  // only ever shown
        // The step's time-out: the word at `at` when the line has it, else the default.
        auto timeOut = [&](size_t at) {
            step.seconds = kDefaultTimeOut;
            if (w.size() <= at) return true;
            auto s = Seconds(w[at]);
            if (s) step.seconds = *s;
            return s.has_value();
        };
        if (w[0] == "wait" || w[0] == "tap" || w[0] == "scene" || w[0] == "closed" || w[0] == "open") {
            if (w.size() < 2 || w.size() > 3)
                return bad(w[0] +
                           (w[0] == "scene" ? " needs a scene name" : w[0] == "open" ? " needs a panel name" : " needs a target") +
                           " and at most a time-out" + (w.size() > 3 ? quoteHint : std::string()));
            step.kind = w[0] == "wait"     ? Step::Kind::Wait
                        : w[0] == "tap"    ? Step::Kind::Tap
                        : w[0] == "scene"  ? Step::Kind::Scene
                        : w[0] == "open"   ? Step::Kind::Open
                                           : Step::Kind::Closed;
            step.target = w[1];
            if (!timeOut(2)) return bad("the time-out is not a number of seconds" + quoteHint);
        } else if (w[0] == "type") {
            if (w.size() < 3 || w.size() > 4)
                return bad("type needs a target, one text (quote a text with spaces) and at most a time-out" +
                           (w.size() > 4 ? quoteHint : std::string()));
            step.kind = Step::Kind::Type;
            step.target = w[1];
            step.typed = w[2];
            if (!timeOut(3)) return bad("the time-out is not a number of seconds" + quoteHint);
        } else if (w[0] == "text") {
            if (w.size() < 3 || w.size() > 4)
                return bad("text needs a target, the text its label shows (quote a text with spaces) and at most a time-out" +
                           (w.size() > 4 ? quoteHint : std::string()));
            if (IsViewTarget(w[1])) return bad("text reads the labels of the game, not device views");
            step.kind = Step::Kind::Text;
            step.target = w[1];
            step.typed = w[2];
            if (!timeOut(3)) return bad("the time-out is not a number of seconds" + quoteHint);
        } else if (w[0] == "key") {
            if (w.size() < 3 || w.size() > 4)
                return bad("key needs a target, a key and at most a time-out" + (w.size() > 4 ? quoteHint : std::string()));
            if (IsViewTarget(w[1])) return bad("key presses keys on objects of the game, not device views");
            if (!KeyNamed(w[2]))
                return bad("unknown key \"" + w[2] + "\" (return, enter, escape, backspace, tab, space)" +
                           (w.size() > 3 ? quoteHint : std::string()));
            step.kind = Step::Kind::Key;
            step.target = w[1];
            step.typed = w[2];
            if (!timeOut(3)) return bad("the time-out is not a number of seconds" + quoteHint);
        } else if (w[0] == "drag") {
            if (w.size() < 3 || w.size() > 4)
                return bad("drag needs the object dragged, the object dropped on and at most a time-out" +
                           (w.size() > 4 ? quoteHint : std::string()));
            if (IsViewTarget(w[1]) || IsViewTarget(w[2])) return bad("drag moves objects of the game, not device views");
            step.kind = Step::Kind::Drag;
            step.target = w[1];
            step.typed = w[2];
            if (!timeOut(3)) return bad("the time-out is not a number of seconds" + quoteHint);
        } else if (w[0] == "hold") {
            auto held = w.size() == 3 ? Seconds(w[2]) : std::nullopt;
            if (!held)
                return bad("hold needs a target and one number of seconds to hold it" +
                           (w.size() > 2 ? quoteHint : std::string()));
            if (IsViewTarget(w[1])) return bad("hold presses objects of the game, not device views");
            step.kind = Step::Kind::Hold;
            step.target = w[1];
            step.held = *held;
            step.seconds = kDefaultTimeOut;
        } else if (w[0] == "seconds") {
            auto s = w.size() == 2 ? Seconds(w[1]) : std::nullopt;
            if (!s) return bad("seconds needs one number of seconds");
            step.kind = Step::Kind::Seconds;
            step.seconds = *s;
        } else if (w[0] == "console") {
            if (w.size() < 2) return bad("console needs the command to send");
            step.kind = Step::Kind::Console;
            for (size_t k = 1; k < w.size(); ++k) step.typed += (k > 1 ? " " : "") + w[k];
        } else if (w[0] == "list") {
            if (w.size() > 2) return bad("list needs at most one target" + quoteHint);
            step.kind = Step::Kind::List;
            if (w.size() == 2) step.target = w[1];
        } else if (w[0] == "shot") {
            if (w.size() != 2) return bad("shot needs one name");
            step.kind = Step::Kind::Shot;
            step.typed = w[1];
        } else {
            return bad("unknown step \"" + w[0] + "\" (wait, text, tap, type, key, drag, hold, seconds, shot, scene, closed, open, console, list)");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

const char* const PlayScript::kGrammar =
    "  wait TARGET [SECONDS]       until TARGET is there (time-outs default to 30 s)\n"
    "  text TARGET TEXT [SECONDS]  until TARGET's label shows TEXT (\"...\" for spaces), colour codes left out\n"
    "  tap TARGET [SECONDS]        once TARGET is shown, enabled, still and not covered (and no open screen\n"
    "                              comes in as a whole), press and release it;\n"
    "                              covered: the interface's hit test at its centre finds something a\n"
    "                              finger's press would reach instead (a full screen's background\n"
    "                              takes the presses on its area, so a tap beneath it fails)\n"
    "  type TARGET TEXT [SECONDS]  tap an input field, type TEXT (\"...\" for spaces) and press done; a field\n"
    "                              that takes its text from a device field the tap brings up (the phone's\n"
    "                              input bar, view:#1325) is typed through that field\n"
    "  key TARGET KEY [SECONDS]    tap TARGET, then press KEY on it (return, enter, escape, backspace, tab, space)\n"
    "  drag FROM TO [SECONDS]      press on FROM, move onto TO and release there\n"
    "  hold TARGET HELD            press TARGET for HELD seconds of game time\n"
    "  seconds N                   let N seconds of game time pass\n"
    "  shot NAME                   a picture named NAME once the screen has settled and the replies\n"
    "                              it asked for have come and been drawn\n"
    "  scene NAME [SECONDS]        until the scene NAME is active\n"
    "  closed TARGET [SECONDS]     until TARGET is gone\n"
    "  open PANEL [SECONDS]        open a panel by name, for screens no button reaches\n"
    "  console TEXT                send TEXT to the game server as a console command\n"
    "  list [TARGET]               log every object a step can name (below TARGET; without one also\n"
    "                              the device views on screen: view:#TAG KIND \"TEXT\")\n"
    "  TARGET: an open panel's name, a path below it (\"MainUIPanel/BottomRight/BottomFunc/4\"),\n"
    "  a path from a scene's root object, or \"view:<id|#tag|text>\" for a device view. A target\n"
    "  or text that holds a space goes between double quotes (\"ShopUIPanel/RealPanel/Scroll View/06\";\n"
    "  \\\" and \\\\ inside); a quote left open is an error. SECONDS, N and HELD: seconds, 0 or more,\n"
    "  decimals allowed. \"#\" where a word starts outside quotes starts a comment.\n";

std::string PlayScript::CurrentLine() const {
    if (state_ == State::Running && endStarted_) return kEndLine;
    if (state_ != State::Running || next_ >= steps_.size()) return {};
    return "line " + std::to_string(steps_[next_].line) + ": " + steps_[next_].text;
}

std::string PlayScript::PathOf(const engine::GameObject* go) {
    const engine::Transform* panel = OpenPanelOf(go->transform());
    std::string path;
    for (const engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
        if (t == panel) break;
    }
    return path;
}

std::vector<std::string> PlayScript::Targets(const engine::GameObject* root, bool tappableOnly) {
    std::vector<std::string> lines;
    if (!root || !root->activeInHierarchy()) return lines;
    const std::string rootPath = PathOf(root);
    widgets::UICamera* cam = widgets::UICamera::mainCamera();
    auto walk = [&](auto&& self, const engine::GameObject* go, const std::string& path) -> void {
        const auto* collider = go->GetComponent<engine::BoxCollider>();
        const auto* listener = go->GetComponent<widgets::UIEventListener>();
        const bool world = cam && !go->transform()->IsChildOf(cam->transform());
        const bool tap = (collider && collider->enabled()) ||
                         (!collider && world && listener && listener->onClick);
        if (tap || !tappableOnly) {
            std::string line = Printable(path) + (tap ? " tap" : "");
            if (const auto* w = go->GetComponent<widgets::UIWidget>()) {
                line += std::string(" ") + w->kindName();
                const std::string text = w->dumpText();
                if (!text.empty()) line += " \"" + Printable(text) + "\"";
                if (!w->isVisible()) line += " (not visible)";
            }
            lines.push_back(std::move(line));
        }
        for (engine::Transform* c : go->transform()->children()) {
            if (!c->gameObject()->activeInHierarchy()) continue;
            if (tappableOnly && OpenPanelOf(c) == c) continue;  // listed with the open panels
            self(self, c->gameObject(), path + "/" + c->gameObject()->name());
        }
    };
    walk(walk, root, rootPath);
    return lines;
}

void PlayScript::Finish() {
    started_ = false;
    releasedAt_ = -1.0;
    pressHeldSince_ = -1.0;
    pressed_ = false;
    released_ = false;
    still_ = 0;
    why_.clear();
    ++next_;
}

void PlayScript::Fail(const Step& step, const std::string& why, bool describePath) {
    // `why` goes on from the quoted step: " did not match ..." or ": what went wrong".
    failure_ = name_ + ":" + std::to_string(step.line) + ": \"" + step.text + "\"" + why;
    engine::Debug::LogError("play: " + failure_);
    engine::Debug::Log("play:   open panels: " + OpenPanels());
    if (describePath && !step.target.empty() && !IsViewTarget(step.target))
        engine::Debug::Log("play:   " + DescribePath(step.target));
    if (describePath && step.kind == Step::Kind::Drag) engine::Debug::Log("play:   " + DescribePath(step.typed));
    if (shooter_) shooter_("failed");  // still running: the picture names the line
    state_ = State::Failed;
}

bool PlayScript::ReadyToPress(engine::GameObject* go, const engine::Vector2& at, bool checkHit) {
    // A reply on its way changes the screen when it comes: a player waits for the indicator.
    if (game::UIMgr* ui = game::UIMgr::Instance(); ui && ui->GetOpenUI(game::ReconnectingPanel::kPanelName)) {
        why_ = "waiting for a reply (the wait indicator is open)";
        return false;
    }
    if (auto* c = go->GetComponent<engine::BoxCollider>(); c && !c->enabled()) {
        why_ = "disabled (its collider is off)";
        return false;
    }
    if (auto* b = go->GetComponent<widgets::UIButton>(); b && !b->isEnabled()) {
        why_ = "disabled";
        return false;
    }
    const std::vector<widgets::UIWidget*> widgets = go->GetComponentsInChildren<widgets::UIWidget>();
    if (!widgets.empty() && std::none_of(widgets.begin(), widgets.end(), [](auto* w) { return w->isVisible(); })) {
        why_ = "not shown (no widget of it is visible)";
        return false;
    }
    for (const engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        for (widgets::UITweener* tw : t->gameObject()->GetComponents<widgets::UITweener>()) {
            if (tw->isActiveAndEnabled() && tw->style == widgets::UITweener::Style::Once) {
                why_ = "moving (a tween runs on " + Printable(t->gameObject()->name()) + ")";
                return false;
            }
        }
        // A panel still being filled (its rows coming in one by one) takes its taps once full;
        // one that never stops is pressed after kFillTimeOut.
        const auto* panel = t->gameObject()->GetComponent<widgets::UIPanel>();
        if (panel && engine::Time::pacedTimeAsDouble() - pacedStartedAt_ < kFillTimeOut &&
            widgets::PanelScreenshots::Filling(*panel)) {
            why_ = "filling (a timed step runs in " + Printable(t->gameObject()->name()) + ")";
            return false;
        }
    }
    if (checkHit && !device::ViewDriver::ViewAt({at.x, engine::Screen::height() - at.y})) {
        engine::GameObject* hit = widgets::UICamera::Raycast(at);
        if (!hit) {
            std::ostringstream where;
            where << "nothing to press at its centre (" << std::lround(at.x) << ", " << std::lround(at.y) << ")";
            why_ = where.str();
            return false;
        }
        if (!Reaches(hit, go)) {
            why_ = "covered by " + Printable(PathOf(hit));
            return false;
        }
    }
    return true;
}

bool PlayScript::ScreenSettled() {
    // What a reply fills in shows in the frames after it is handled: the screen is calm a few
    // frames in a row.
    const bool calm = (!shotReady_ || shotReady_()) && device::RunLoop::RunningAnimations() == 0;
    still_ = calm ? still_ + 1 : 0;
    return still_ >= widgets::PanelScreenshots::kSteadyFrames;
}

PlayScript::State PlayScript::BeforeFrame() {
    while (state_ == State::Running) {
        if (next_ >= steps_.size()) {
            // With pictures, the screen the script ends on is pictured once it has settled (as
            // for a shot), unless the script ends with a shot of its own.
            if (endShooter_ && !endShot_ && (steps_.empty() || steps_.back().kind != Step::Kind::Shot)) {
                if (!endStarted_) {
                    endStarted_ = true;
                    still_ = 0;
                    pacedStartedAt_ = engine::Time::pacedTimeAsDouble();
                }
                const bool settled = ScreenSettled();
                if (!settled && engine::Time::pacedTimeAsDouble() - pacedStartedAt_ < kShotSettleSeconds) break;
                endShot_ = true;
                endShooter_();
            }
            state_ = State::Done;
            engine::Debug::Log("play: " + name_ + " done");
            break;
        }
        const Step& step = steps_[next_];
        const double wall = engine::Time::realtimeSinceStartupAsDouble();
        if (!started_) {
            started_ = true;
            startedAt_ = step.kind == Step::Kind::Seconds ? engine::Time::timeAsDouble() : wall;
            pacedStartedAt_ = engine::Time::pacedTimeAsDouble();
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.text);
        }
        const bool late = wall - startedAt_ > step.seconds;
        // A press that could go in waits while an open screen is still coming in or going out as
        // a whole (a window sliding in does not yet cover what it will cover), pictured or not,
        // and with pictures while a screen that opened is still settling, so its picture shows it
        // at rest (a press may close it); for at most kFillTimeOut. Then the press is looked at
        // again: what the screen covers now stops it.
        auto screenSettling = [&] {
            const bool entering = widgets::PanelScreenshots::Entering();
            if (!entering && (!pressReady_ || pressReady_())) return false;
            const double paced = engine::Time::pacedTimeAsDouble();
            if (pressHeldSince_ < 0) pressHeldSince_ = paced;
            if (paced - pressHeldSince_ >= kFillTimeOut) return false;
            why_ = entering ? "a screen is still coming in" : "a screen that opened is still settling";
            still_ = 0;
            return true;
        };
        // Not met in time: why, and what of the target's path there is.
        auto timedOut = [&] {
            std::ostringstream limit;
            limit << step.seconds;
            Fail(step, " did not match within " + limit.str() + " s: " + (why_.empty() ? "not there" : why_),
                 why_.empty());
        };
        if (step.kind == Step::Kind::Shot) {
            // Without pictures too, so a script plays the same with and without them.
            const bool settled = ScreenSettled();
            const bool capped = engine::Time::pacedTimeAsDouble() - pacedStartedAt_ >= kShotSettleSeconds;
            if (!settled && !capped) return state_;
            if (!settled)
                engine::Debug::Log("play: line " + std::to_string(step.line) + ": not settled after " +
                                   std::to_string(static_cast<int>(kShotSettleSeconds)) + " s, shot as it stands");
            if (shooter_) {
                shooter_(step.typed);
                engine::Debug::Log("play: line " + std::to_string(step.line) + ": pictured \"" + Printable(step.typed) + "\"");
            } else {
                engine::Debug::Log("play: line " + std::to_string(step.line) + ": no screenshot folder, no picture");
            }
            Finish();
            continue;
        }
        if (step.kind == Step::Kind::List) {
            std::vector<std::string> lines;
            if (!step.target.empty()) {
                lines = Targets(Resolve(step.target));
                if (lines.empty()) {
                    Fail(step, ": nothing to list: not there", true);
                    return state_;
                }
            } else {
                if (game::UIMgr* ui = game::UIMgr::Instance())
                    for (const auto& entry : ui->allOpendUIList)
                        if (engine::Transform* t = entry.get())
                            for (std::string& l : Targets(t->gameObject())) lines.push_back(std::move(l));
                // Outside the panels only what a press reaches: the scenes hold far more.
                engine::Runtime& rt = engine::Runtime::Instance();
                std::vector<int> scenes = rt.Scenes();
                scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
                for (int s : scenes)
                    for (engine::GameObject* go : rt.GetRootObjects(s))
                        for (std::string& l : Targets(go, true)) lines.push_back(std::move(l));
                // The device views on screen over the game (an input bar, an SDK's screen).
                for (const auto& listed : device::ViewDriver::Listing()) lines.push_back(Printable(listed.line));
            }
            for (const std::string& l : lines) engine::Debug::Log("play:   " + l);
            Finish();
            continue;
        }
        if (step.kind == Step::Kind::Console) {
            auto command = std::make_shared<game::GmReq>();
            command->setCommand(step.typed);
            // Not tried on a closed connection: a send there is reported as a connection error,
            // which would start a reconnection of its own.
            if (!game::Client::GameSocket().get_IsConnected() ||
                !game::Client::SendMessage(game::ServerMessage::SERVER_GM_CMD_REQ, command,
                                           game::Client::ServerName::GameServer)) {
                Fail(step, ": not sent (no game connection)", false);
                return state_;
            }
            Finish();
            continue;
        }
        if (step.kind == Step::Kind::Seconds) {
            if (engine::Time::timeAsDouble() - startedAt_ < step.seconds) return state_;
            Finish();
            continue;
        }
        if (released_ && step.kind == Step::Kind::Key) {
            // The tap selected the object; the key goes to the selected object, as a keyboard's.
            widgets::UICamera::InjectKey(*KeyNamed(step.typed));
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.typed + " pressed on " + step.target);
            Finish();
            return state_;
        }
        if (released_) {
            // The tap selected the field; the keys go to the keyboard it opened.
            auto keyboard = widgets::UIInput::mKeyboard;
            if (!keyboard) {
                why_ = "the tap opened no keyboard";
                if (late) timedOut();
                return state_;
            }
            // A field may take its text from a device field the keyboard brings up (the phone's
            // input bar over the keyboard): the keys go where a finger's would, into the device
            // field that has the keyboard once it has come in (for at most kFillTimeOut).
            device::SystemKeyboard& system = device::SystemKeyboard::Instance();
            const double paced = engine::Time::pacedTimeAsDouble();
            if (releasedAt_ < 0) releasedAt_ = paced;
            if ((system.moving() || device::RunLoop::RunningAnimations() > 0) && paced - releasedAt_ < kFillTimeOut) {
                why_ = "the keyboard is still coming in";
                return state_;
            }
            if (device::UIView* into = system.focusedView(); into && device::ViewDriver::IsVisible(*into)) {
                const std::string name = device::ViewDriver::NameOf(*into);
                system.Type(step.typed);
                system.PressReturn();
                engine::Debug::Log("play: line " + std::to_string(step.line) + ": typed into view:" +
                                   Printable(name.empty() ? into->className() : name) + ", the " + into->className() +
                                   " that " + Printable(step.target) + " takes its text from");
                Finish();
                return state_;
            }
            keyboard->text = step.typed;
            keyboard->done = true;
            Finish();
            return state_;
        }
        if (pressed_ && step.kind == Step::Kind::Drag) {
            // The finger moves a part of the way each frame, then lifts on the target.
            if (dragMoves_ < kDragMoves) {
                ++dragMoves_;
                const float f = static_cast<float>(dragMoves_) / static_cast<float>(kDragMoves);
                const float x = pointX_ + (toX_ - pointX_) * f, y = pointY_ + (toY_ - pointY_) * f;
                device::ViewDriver::TouchMove({x, engine::Screen::height() - y});
                return state_;
            }
            device::ViewDriver::TouchUp({toX_, engine::Screen::height() - toY_});
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": dropped on " + step.typed);
            Finish();
            return state_;
        }
        if (pressed_ && step.kind == Step::Kind::Hold) {
            if (engine::Time::timeAsDouble() - pressedAt_ < step.held) return state_;
            device::ViewDriver::TouchUp({pointX_, engine::Screen::height() - pointY_});
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": released " + step.target);
            Finish();
            return state_;
        }
        if (pressed_) {
            // The press went in last frame; the release goes in this one.
            // Through the device views' gate: a view over the game takes the finger instead.
            device::ViewDriver::TouchUp({pointX_, engine::Screen::height() - pointY_});
            if (step.kind == Step::Kind::Type || step.kind == Step::Kind::Key) {
                pressed_ = false;
                released_ = true;
                return state_;
            }
            Finish();
            return state_;
        }
        if (step.kind == Step::Kind::Open) {
            game::UIMgr* ui = game::UIMgr::Instance();
            if (!ui) {
                why_ = "no panel manager yet";
                if (late) timedOut();
                return state_;
            }
            if (!ui->OpenUI(step.target)) {
                Fail(step, ": the panel did not open", false);
                return state_;
            }
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target + " opened");
            Finish();
            continue;
        }
        if (IsViewTarget(step.target) && step.kind != Step::Kind::Scene) {
            // A device view: found, tapped and typed into through the view driver.
            const std::string view = step.target.substr(kViewPrefix.size());
            device::UIView* found = device::ViewDriver::Find(view);
            const bool met = step.kind == Step::Kind::Closed ? found == nullptr : found != nullptr;
            if (!met) {
                why_ = step.kind == Step::Kind::Closed ? "still shown" : "no visible view matches";
                if (late) timedOut();
                return state_;
            }
            const bool press = step.kind == Step::Kind::Tap || step.kind == Step::Kind::Type;
            // A finger acts on views at rest: a screen sliding in takes its taps once it is in
            // (for at most kFillTimeOut).
            if (press && device::RunLoop::RunningAnimations() > 0 && wall - startedAt_ < kFillTimeOut) {
                why_ = "a device view is still moving";
                return state_;
            }
            if (press && screenSettling()) return state_;
            std::string error;
            bool ok = true;
            if (press && beforeInput_) beforeInput_();
            if (step.kind == Step::Kind::Tap) ok = device::ViewDriver::Tap(view, &error);
            if (step.kind == Step::Kind::Type) ok = device::ViewDriver::Type(view, step.typed, true, &error);
            if (!ok) {
                Fail(step, ": " + error, false);
                return state_;
            }
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target +
                               (step.kind == Step::Kind::Closed ? " is gone" : " is there"));
            Finish();
            continue;
        }
        if (step.kind == Step::Kind::Scene || step.kind == Step::Kind::Closed) {
            const std::string active = engine::SceneManager::GetActiveScene().name;
            const bool met = step.kind == Step::Kind::Scene ? active == step.target : Resolve(step.target) == nullptr;
            if (!met) {
                why_ = step.kind == Step::Kind::Scene ? "the active scene is \"" + Printable(active) + "\"" : "still there";
                if (late) timedOut();
                return state_;
            }
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target +
                               (step.kind == Step::Kind::Scene ? " is the scene" : " is gone"));
            Finish();
            continue;
        }
        engine::GameObject* go = Resolve(step.target);
        if (!go) {
            why_.clear();
            still_ = 0;
            if (late) timedOut();
            return state_;
        }
        if (step.kind == Step::Kind::Text) {
            // What the player reads: the label's text without its colour codes.
            const widgets::UILabel* label = go->GetComponent<widgets::UILabel>();
            if (!label) {
                why_ = "it carries no label";
                if (late) timedOut();
                return state_;
            }
            const std::string shown = widgets::NGUIText::StripSymbols(label->text());
            if (shown != step.typed) {
                why_ = "it shows \"" + Printable(shown) + "\"";
                if (late) timedOut();
                return state_;
            }
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target + " shows \"" +
                               Printable(shown) + "\"");
            Finish();
            continue;
        }
        if (step.kind == Step::Kind::Wait) {
            // A label says what it shows.
            const widgets::UILabel* label = go->GetComponent<widgets::UILabel>();
            engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target + " is there" +
                               (label ? ", showing \"" + Printable(label->text()) + "\"" : std::string()));
            Finish();
            continue;
        }
        // A character of the city's world (an NPC) takes its taps through its click listener, as
        // the scene camera's event picking hands them to it; the pointer never reaches it.
        if (step.kind == Step::Kind::Tap && !go->GetComponent<engine::BoxCollider>() &&
            !go->GetComponent<widgets::UIWidget>()) {
            widgets::UICamera* cam = widgets::UICamera::mainCamera();
            auto* listener = go->GetComponent<widgets::UIEventListener>();
            if (listener && listener->onClick && cam && !go->transform()->IsChildOf(cam->transform())) {
                if (screenSettling()) return state_;
                engine::Debug::Log("play: line " + std::to_string(step.line) + ": " + step.target +
                                   " clicked in the world");
                if (beforeInput_) beforeInput_();
                listener->OnClick();
                Finish();
                continue;
            }
        }
        engine::Vector2 at, end;
        if (!CenterOf(go, at)) return state_;  // no UI camera yet: tried again next frame
        if (step.kind == Step::Kind::Drag) {
            engine::GameObject* onto = Resolve(step.typed);
            if (!onto) {
                why_ = "\"" + step.typed + "\" to drop on is not there";
                still_ = 0;
                if (late) timedOut();
                return state_;
            }
            if (!CenterOf(onto, end)) return state_;
        }
        // Ready, and standing where it stood the frames before.
        const bool ui = go->GetComponent<engine::BoxCollider>() || go->GetComponent<widgets::UIWidget>();
        if (!ReadyToPress(go, at, ui)) {
            still_ = 0;
            if (late) timedOut();
            return state_;
        }
        const bool same = still_ > 0 && std::abs(at.x - stillX_) < 0.5f && std::abs(at.y - stillY_) < 0.5f &&
                          std::abs(end.x - stillToX_) < 0.5f && std::abs(end.y - stillToY_) < 0.5f;
        still_ = same ? still_ + 1 : 1;
        stillX_ = at.x;
        stillY_ = at.y;
        stillToX_ = end.x;
        stillToY_ = end.y;
        if (still_ < kStillFrames) {
            why_ = "moving (its place changes from frame to frame)";
            if (late) timedOut();
            return state_;
        }
        if (step.kind == Step::Kind::Drag) {
            toX_ = end.x;
            toY_ = end.y;
            dragMoves_ = 0;
        }
        if (screenSettling()) return state_;
        pointX_ = at.x;
        pointY_ = at.y;
        if (beforeInput_) beforeInput_();
        device::ViewDriver::TouchDown({at.x, engine::Screen::height() - at.y});
        pressed_ = true;
        pressedAt_ = engine::Time::timeAsDouble();
        return state_;
    }
    return state_;
}

}  // namespace app
