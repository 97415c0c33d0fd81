#include "platform/widgets/PanelScreenshots.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Animation.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CoroutineWaits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UITweener.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {

bool Running(const engine::Behaviour& b) { return b.isActiveAndEnabled(); }

// A move, scale or fade of the kits still under way below the object: a title sliding in is
// drawn where it starts until its first step, so its picture waits for the end.
bool KitTweenUnderWay(const engine::GameObject& go) {
    for (kits::Tween* tw : go.GetComponentsInChildren<kits::Tween>())
        if (Running(*tw) && tw->isRunning() && !tw->loops()) return true;
    return false;
}

// A one-shot tween under way on the object or below it: an opening or closing still running
// (a looping one never ends).
bool OneShotTweenUnderWay(const engine::GameObject& go) {
    for (UITweener* tw : go.GetComponentsInChildren<UITweener>())
        if (Running(*tw) && tw->style == UITweener::Style::Once) return true;
    return false;
}

// A box on the screen, in pixels.
struct ScreenBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    void Add(const ScreenBox& o) {
        left = std::min(left, o.left), right = std::max(right, o.right);
        bottom = std::min(bottom, o.bottom), top = std::max(top, o.top);
    }
};

engine::Vector3 OnScreen(const engine::Vector3& world) {
    const UICamera* camera = UICamera::mainCamera();
    return camera != nullptr ? camera->projection().WorldToScreenPoint(world) : world;
}

// The box of the widgets below an object (in an active object and enabled, faded out or not: a
// fade in starts from nothing); nullopt when there is none.
std::optional<ScreenBox> WidgetsBox(const engine::GameObject& go) {
    std::optional<ScreenBox> box;
    for (UIWidget* w : go.GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        for (const engine::Vector3& corner : w->worldCorners()) {
            const engine::Vector3 at = OnScreen(corner);
            if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
            const ScreenBox point{at.x, at.y, at.x, at.y};
            if (box)
                box->Add(point);
            else
                box = point;
        }
    }
    return box;
}

// A one-shot tween under way (the toolkit's or a kits one), with where its object ends when it
// moves or scales.
struct OneShot {
    const engine::GameObject* object = nullptr;
    std::optional<engine::Vector3> endPosition;  // world
    std::optional<engine::Vector3> endScale;     // local
    bool fades = false;                          // alpha or colour: half faded it reads wrong anywhere
};

std::vector<OneShot> OneShotTweens(const engine::GameObject& go) {
    std::vector<OneShot> out;
    for (UITweener* tw : go.GetComponentsInChildren<UITweener>()) {
        if (!Running(*tw) || tw->style != UITweener::Style::Once) continue;
        OneShot one{tw->gameObject(), std::nullopt, std::nullopt, false};
        one.fades = dynamic_cast<TweenAlpha*>(tw) != nullptr || dynamic_cast<TweenColor*>(tw) != nullptr;
        const bool forward = tw->direction() == UITweener::Direction::Forward;
        if (auto* move = dynamic_cast<TweenPosition*>(tw)) {
            const engine::Vector3 end = forward ? move->to : move->from;
            const engine::Transform* parent = tw->transform()->parent();
            one.endPosition = move->worldSpace || parent == nullptr ? end : parent->TransformPoint(end);
        } else if (auto* scale = dynamic_cast<TweenScale*>(tw)) {
            one.endScale = forward ? scale->to : scale->from;
        }
        out.push_back(one);
    }
    for (kits::Tween* tw : go.GetComponentsInChildren<kits::Tween>())
        if (Running(*tw) && tw->isRunning() && !tw->loops())
            out.push_back({tw->gameObject(), tw->endPosition(), tw->endScale(), tw->kind() == kits::Tween::Kind::Fade});
    return out;
}

// Where the widgets below a tweened object lie on the screen from now to the tween's end: the
// box now, and the box where a move or a scale takes it (about the object's own place);
// nullopt when no widget is there, or a scale grows it from nothing.
std::optional<ScreenBox> SweptBox(const OneShot& tween) {
    std::optional<ScreenBox> box = WidgetsBox(*tween.object);
    if (!box) return box;
    const engine::Transform* t = tween.object->transform();
    const engine::Vector3 here = OnScreen(t->position());
    ScreenBox end = *box;
    if (tween.endPosition) {
        const engine::Vector3 there = OnScreen(*tween.endPosition);
        const float dx = there.x - here.x, dy = there.y - here.y;
        end = {end.left + dx, end.bottom + dy, end.right + dx, end.top + dy};
    }
    if (tween.endScale) {
        const engine::Vector3& now = t->localScale();
        if (std::abs(now.x) < 1e-3f || std::abs(now.y) < 1e-3f) return std::nullopt;
        const float sx = std::abs(tween.endScale->x / now.x), sy = std::abs(tween.endScale->y / now.y);
        end = {here.x + (end.left - here.x) * sx, here.y + (end.bottom - here.y) * sy,
               here.x + (end.right - here.x) * sx, here.y + (end.top - here.y) * sy};
    }
    box->Add(end);
    return box;
}

UIPanel* PanelById(int id) {
    for (UIPanel* p : UIPanel::list())
        if (p->GetInstanceID() == id) return p;
    return nullptr;
}

// FNV-1a, 64 bits.
struct Hash {
    uint64_t value = 14695981039346656037ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void Text(std::string_view text) {
        Bytes(text.data(), text.size());
        Int(static_cast<long long>(text.size()));
    }
    void Int(long long v) { Bytes(&v, sizeof v); }
    // To a sixteenth: the same value reads the same however it was reached.
    void Float(float v) { Int(std::isfinite(v) ? std::llround(static_cast<double>(v) * 16.0) : -1); }
    // A place on the screen to a quarter pixel: a move of one pixel always shows.
    void Pixel(float v) { Int(std::isfinite(v) ? std::llround(static_cast<double>(v) * 4.0) : -1); }
};

bool Inside(const engine::Transform* t, const engine::Transform* outer) {
    for (; t != nullptr; t = t->parent())
        if (t == outer) return true;
    return false;
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

bool PanelScreenshots::Prepare(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        if (error != nullptr) *error = "cannot make the screenshot folder " + folder_.string();
        return false;
    }
    return true;
}

std::string PanelScreenshots::FileName(std::string_view name) {
    name = WithoutClone(name);
    std::string out;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        out += ok ? c : '_';
    }
    if (out.empty() || out.find_first_not_of('.') == std::string::npos) out = "Panel" + out;
    return out;
}

bool PanelScreenshots::Settled(const UIPanel& panel) {
    // The panel and its parents: any tween or animation that runs changes how it looks.
    for (engine::Transform* t = panel.transform(); t != nullptr; t = t->parent()) {
        for (UITweener* tw : t->gameObject()->GetComponents<UITweener>())
            if (Running(*tw)) return false;
        for (engine::Animation* a : t->gameObject()->GetComponents<engine::Animation>())
            if (Running(*a) && a->isPlaying()) return false;
    }
    // Below it: a one-shot tween is an opening still under way.
    if (OneShotTweenUnderWay(*panel.gameObject()) || KitTweenUnderWay(*panel.gameObject())) return false;
    // Nor while a one-shot tween runs in another open panel where it can change this panel's
    // picture: on that panel's own object (a screen sliding away beside it, a cover fading out
    // over it), a fade anywhere (a tip fading out reads wrong in any picture), or a move or scale
    // of a part whose widgets lie, now or where the tween takes them, over or under this panel's
    // on the screen; a part moving elsewhere (a title sliding in along the top while a tip stands
    // in the middle) does not count. A part that cannot be placed counts.
    std::optional<std::optional<ScreenBox>> own;  // this panel's box, measured when first needed
    for (UIPanel* other : UIPanel::list()) {
        if (other == &panel || !other->gameObject()->activeInHierarchy()) continue;
        for (const OneShot& tween : OneShotTweens(*other->gameObject())) {
            if (tween.object == other->gameObject() || tween.fades) return false;
            const std::optional<ScreenBox> part = SweptBox(tween);
            if (!own) own = WidgetsBox(*panel.gameObject());
            if (!part || !*own || part->Overlaps(**own)) return false;
        }
    }
    return true;
}

bool PanelScreenshots::Entering() {
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy() || !IsScreen(*p)) continue;
        for (UITweener* tw : p->gameObject()->GetComponents<UITweener>())
            if (Running(*tw) && tw->style == UITweener::Style::Once) return true;
    }
    return false;
}

bool PanelScreenshots::Filling(const UIPanel& panel) {
    for (engine::Behaviour* b : panel.gameObject()->GetComponentsInChildren<engine::Behaviour>())
        if (engine::InShortTimedWait(*b, kFillWaitSeconds)) return true;
    return false;
}

bool PanelScreenshots::FillersBusy(const std::vector<std::string>& fillers) {
    if (fillers.empty()) return false;
    engine::Runtime& rt = engine::Runtime::Instance();
    std::vector<int> scenes = rt.Scenes();
    scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
    for (int scene : scenes)
        for (engine::GameObject* go : rt.GetRootObjects(scene)) {
            if (std::find(fillers.begin(), fillers.end(), go->name()) == fillers.end()) continue;
            for (engine::Behaviour* b : go->GetComponentsInChildren<engine::Behaviour>())
                if (engine::InShortTimedWait(*b, kFillWaitSeconds)) return true;
        }
    return false;
}

uint64_t PanelScreenshots::Signature(const UIPanel& panel) {
    // What a looping tween or a playing animation below the panel moves or tints for ever
    // (a pointing arrow, a glow) counts by its name and text only.
    std::unordered_set<const engine::Transform*> restless;
    for (UITweener* tw : panel.gameObject()->GetComponentsInChildren<UITweener>())
        if (Running(*tw) && tw->style != UITweener::Style::Once) restless.insert(tw->transform());
    for (engine::Animation* a : panel.gameObject()->GetComponentsInChildren<engine::Animation>())
        if (Running(*a) && a->isPlaying()) restless.insert(a->transform());
    auto moving = [&](const engine::Transform* t) {
        for (; t != nullptr && !restless.empty(); t = t->parent()) {
            if (restless.count(t)) return true;
            if (t == panel.transform()) break;
        }
        return false;
    };
    // Places are taken on the screen, through the interface camera: the interface root scales
    // world units far below a pixel.
    const UICamera* camera = UICamera::mainCamera();
    std::optional<engine::CameraProjection> projection;
    if (camera != nullptr) projection = camera->projection();
    Hash h;
    for (UIWidget* w : panel.gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        h.Text(w->gameObject()->name());
        h.Text(w->dumpText());
        if (moving(w->transform())) continue;
        const std::vector<engine::Vector3> corners = w->worldCorners();
        for (size_t i : {0, 1, 2}) {
            const engine::Vector3 at = projection ? projection->WorldToScreenPoint(corners[i]) : corners[i];
            h.Pixel(at.x);
            h.Pixel(at.y);
        }
        h.Float(w->transform()->position().z);
        h.Int(w->width());
        h.Int(w->height());
        h.Int(w->depth());
        const engine::Color& c = w->color();
        for (float v : {c.r, c.g, c.b, c.a}) h.Float(v);
    }
    return h.value;
}

bool PanelScreenshots::IsScreen(const UIPanel& panel) {
    const UICamera* camera = UICamera::mainCamera();
    return camera == nullptr || panel.transform()->root() == camera->transform()->root();
}

bool PanelScreenshots::Covered(const UIPanel& panel) {
    const UICamera* camera = UICamera::mainCamera();
    if (camera == nullptr) return false;
    const std::vector<UIPanel*> panels = UIPanel::list();
    auto at = std::find(panels.begin(), panels.end(), &panel);
    if (at == panels.end()) return false;
    const engine::CameraProjection projection = camera->projection();
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    for (auto it = at + 1; it != panels.end(); ++it) {
        UIPanel* other = *it;
        if (!other->gameObject()->activeInHierarchy() || !IsScreen(*other)) continue;
        // Its own parts (a panel inside it, or one it lies in) are the screen itself.
        if (Inside(other->transform(), panel.transform()) || Inside(panel.transform(), other->transform())) continue;
        for (UIWidget* w : other->widgets()) {
            if (!w->isVisible()) continue;
            const std::vector<engine::Vector3> c = w->worldCorners();
            const engine::Vector3 a = projection.WorldToScreenPoint(c[0]), b = projection.WorldToScreenPoint(c[2]);
            if (std::min(a.x, b.x) > 0.5f || std::min(a.y, b.y) > 0.5f || std::max(a.x, b.x) < width - 0.5f ||
                std::max(a.y, b.y) < height - 0.5f)
                continue;
            if (UIRenderer::Opaque(*w)) return true;
        }
    }
    return false;
}

bool PanelScreenshots::IsWaitPanel(const UIPanel& panel) const {
    const std::string_view name = WithoutClone(panel.gameObject()->name());
    return std::find(waitPanels_.begin(), waitPanels_.end(), name) != waitPanels_.end();
}

std::string PanelScreenshots::IndexHtml(const std::vector<Entry>& entries) {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screenshots</title>\n"
        "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
        "figure{display:inline-block;margin:8px;vertical-align:top}"
        "img{max-width:568px;border:1px solid #555}figcaption{max-width:568px}"
        "code{color:#9cf}ul{margin:4px 0;padding-left:18px}li.finding{color:#f96}li.reviewed{color:#999}</style></head>\n<body>\n<h1>Screenshots</h1>\n";
    for (const Entry& e : entries) {
        html += "<figure id=\"" + Escape(e.file) + "\"><a href=\"" + Escape(e.file) + "\"><img src=\"" +
                Escape(e.file) + "\" alt=\"" + Escape(e.name) + "\"></a>\n<figcaption>" +
                Escape(e.file.substr(0, e.file.find('-'))) + " &middot; frame " + std::to_string(e.frame) +
                " &middot; " + (e.shot ? "shot " : "") + "<b>" + Escape(e.name) + "</b>" +
                (e.late ? " (not settled after " + std::to_string(static_cast<int>(kMaxSettleSeconds)) + " s)"
                        : "");
        if (!e.line.empty()) html += "<br><code>" + Escape(e.line) + "</code>";
        if (!e.findings.empty()) {
            html += "<ul>";
            for (const Entry::Finding& f : e.findings) {
                const bool reviewed = !f.reason.empty();
                html += std::string("<li class=\"") + (reviewed ? "reviewed" : "finding") + "\">" +
                        (reviewed ? "reviewed " : "") + "<b>" + Escape(f.finding.kind) + "</b> " +
                        Escape(f.finding.path) + ": " + Escape(f.finding.detail) +
                        (reviewed ? " <i>(" + Escape(f.reason) + ")</i>" : "") + "</li>";
            }
            html += "</ul>";
        }
        html += "</figcaption></figure>\n";
    }
    html += "</body></html>\n";
    return html;
}

bool PanelScreenshots::Write(long long frame, const std::string& name, const std::string& filePart, bool shot,
                             bool late, std::filesystem::path* file) {
    std::string error;
    std::optional<ScreenCheck::Look> look = ScreenCheck::LookAtScreen(&error, &motion_);
    if (!look) {
        engine::Debug::LogError("screenshot: " + error);
        return false;
    }
    const engine::PixelImage* picture = &look->picture;
    std::string number = std::to_string(entries_.size() + 1);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    const std::string fileName = number + "-frame" + std::to_string(frame) + "-" + filePart + ".png";
    *file = folder_ / fileName;
    if (!picture->SavePng(*file, &error)) {
        engine::Debug::LogError("screenshot: " + error);
        return false;
    }
    entries_.push_back({fileName, frame, name, shot, late, context_, {}});
    for (ScreenFinding& f : look->findings) {
        const ScreenExceptions::Rule* rule = exceptions_.Match(f, fileName, &look->drawn);
        const std::string line = "screen check: " + fileName + ": " + (rule != nullptr ? "reviewed " : "") + f.kind +
                                 " " + f.path + ": " + f.detail;
        if (rule != nullptr) {
            ++reviewed_;
            engine::Debug::Log(line + " (" + rule->reason + ")");
        } else {
            ++unreviewed_;
            engine::Debug::LogWarning(line);
        }
        entries_.back().findings.push_back({std::move(f), rule != nullptr ? rule->reason : std::string()});
    }
    if (!engine::AtomicFile::Write(folder_ / "index.html", WithRunNotes(IndexHtml(entries_), title_, outcome_), &error))
        engine::Debug::LogError("screenshot: cannot write the index page: " + error);
    return true;
}

void PanelScreenshots::Finish() {
    // Which rules this run used; a rule that no run of any bundled script uses is for the test
    // that runs them all to name, once (a single run sees only some screens).
    std::string used;
    for (const ScreenExceptions::Rule& rule : exceptions_.rules())
        if (rule.matched > 0) used.append(" ").append(std::to_string(rule.line));
    if (!exceptions_.rules().empty()) engine::Debug::Log("screen check: exception lines matched:" + (used.empty() ? std::string(" none") : used));
    engine::Debug::Log("screen check: " + std::to_string(unreviewed_) + " findings, " + std::to_string(reviewed_) +
                       " reviewed, in " + std::to_string(entries_.size()) + " pictures");
}

std::string PanelScreenshots::WithRunNotes(const std::string& page, const std::string& title,
                                           const std::string& outcome) {
    std::string out = page;
    if (!title.empty()) {
        const std::string heading = "<h1>Screenshots</h1>\n";
        if (size_t at = out.find(heading); at != std::string::npos)
            out.insert(at + heading.size(), "<h2 id=\"run\">" + Escape(title) + "</h2>\n");
    }
    if (!outcome.empty()) {
        if (size_t at = out.rfind("</body>"); at != std::string::npos)
            out.insert(at, "<p id=\"outcome\"><b>" + Escape(outcome) + "</b></p>\n");
    }
    return out;
}

void PanelScreenshots::SetOutcome(std::string outcome) {
    outcome_ = std::move(outcome);
    std::string error;
    if (!engine::AtomicFile::Write(folder_ / "index.html", WithRunNotes(IndexHtml(entries_), title_, outcome_), &error))
        engine::Debug::LogError("screenshot: cannot write the index page: " + error);
}

bool PanelScreenshots::Quiet(const std::vector<std::string>& waitPanels) {
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        const std::string_view name = WithoutClone(p->gameObject()->name());
        if (std::find(waitPanels.begin(), waitPanels.end(), name) != waitPanels.end()) return false;
        if (OneShotTweenUnderWay(*p->gameObject()) || Filling(*p)) return false;
    }
    return true;
}

std::optional<std::filesystem::path> PanelScreenshots::Shoot(long long frame, std::string_view name) {
    std::filesystem::path file;
    if (!Write(frame, std::string(name), FileName(name), true, false, &file)) return std::nullopt;
    return file;
}

std::vector<std::filesystem::path> PanelScreenshots::AfterFrame(long long frame) {
    motion_.AfterFrame();
    const double paced = engine::Time::pacedTimeAsDouble();
    std::unordered_set<int> now;
    std::vector<UIPanel*> opened, covers;
    bool replyOutstanding = false;
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy() || !IsScreen(*p)) continue;
        now.insert(p->GetInstanceID());
        const bool wait = !waitPanels_.empty() && IsWaitPanel(*p);
        replyOutstanding = replyOutstanding || wait;
        if (!coverPanels_.empty() && std::find(coverPanels_.begin(), coverPanels_.end(),
                                               WithoutClone(p->gameObject()->name())) != coverPanels_.end())
            covers.push_back(p);
        if (!wait && !open_.count(p->GetInstanceID())) opened.push_back(p);
    }
    open_ = std::move(now);
    replyOutstanding = replyOutstanding || RepliesAwaited() || FillersBusy(fillers_);
    // A panel that closed (or went) before it settled is not shot.
    std::erase_if(pending_, [&](const Pending& p) { return !open_.count(p.id); });
    std::unordered_set<const UIPanel*> outerSet(opened.begin(), opened.end());
    for (const Pending& p : pending_)
        if (UIPanel* panel = PanelById(p.id)) outerSet.insert(panel);
    for (UIPanel* p : opened) {
        bool inner = false;  // inside another panel that opened with it or still waits for its picture
        for (engine::Transform* t = p->transform()->parent(); t != nullptr && !inner; t = t->parent()) {
            UIPanel* outer = UIPanel::Find(t);
            if (outer == nullptr) break;
            inner = outerSet.count(outer) != 0;
            t = outer->transform();
        }
        if (!inner) pending_.push_back({p->GetInstanceID(), paced, paced});
    }
    // The panels ready now, in the order they opened: one picture for them all.
    std::vector<UIPanel*> ready;
    bool late = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        UIPanel* p = PanelById(it->id);
        if (p == nullptr) {
            it = pending_.erase(it);
            continue;
        }
        const uint64_t signature = Signature(*p);
        it->steady = signature == it->signature && it->steady > 0 ? it->steady + 1 : 1;
        it->signature = signature;
        // Under a cover: not in view; the wait starts again once the cover has gone (up to
        // kMaxCoverSeconds after it opened).
        bool underCover = Covered(*p);
        for (const UIPanel* c : covers)
            underCover = underCover || (!Inside(p->transform(), c->transform()) && !Inside(c->transform(), p->transform()));
        if (underCover && paced - it->openedAt < kMaxCoverSeconds - 1e-6) {
            it->at = paced, it->steady = 0;
            ++it;
            continue;
        }
        const double waited = paced - it->at;
        // A small allowance: the frame that ends the wait may start a hair early in floats.
        const bool capped = waited >= kMaxSettleSeconds - 1e-6;
        if (!capped && (replyOutstanding || it->steady < kSteadyFrames || !Settled(*p) || Filling(*p))) {
            ++it;
            continue;
        }
        // Past the cap, a screen sliding in or out as a whole still ends by itself: waited for
        // up to the cap again, so the picture does not catch it halfway.
        if (capped && waited < 2 * kMaxSettleSeconds - 1e-6 && Entering()) {
            ++it;
            continue;
        }
        late = late || capped;
        ready.push_back(p);
        it = pending_.erase(it);
    }
    return WriteTogether(frame, ready, late);
}

std::vector<std::filesystem::path> PanelScreenshots::ShootPending(long long frame) {
    std::vector<UIPanel*> ready;
    for (const Pending& p : pending_)
        if (UIPanel* panel = PanelById(p.id); panel != nullptr && panel->gameObject()->activeInHierarchy())
            ready.push_back(panel);
    pending_.clear();
    return WriteTogether(frame, ready, false);
}

std::vector<std::filesystem::path> PanelScreenshots::WriteTogether(long long frame,
                                                                   const std::vector<UIPanel*>& panels,
                                                                   bool late) {
    std::vector<std::filesystem::path> written;
    if (panels.empty()) return written;
    std::string name, filePart;
    for (size_t i = 0; i < panels.size(); ++i) {
        const std::string one = std::string(WithoutClone(panels[i]->gameObject()->name()));
        if (i) name += " + ";
        name += one;
        if (i < kNamesPerPicture) {
            if (i) filePart += '+';
            filePart += FileName(one);
        }
    }
    if (panels.size() > kNamesPerPicture) {
        filePart += '+';
        filePart += std::to_string(panels.size() - kNamesPerPicture);
        filePart += "more";
    }
    std::filesystem::path file;
    if (Write(frame, name, filePart, false, late, &file)) written.push_back(file);
    return written;
}

}  // namespace widgets
