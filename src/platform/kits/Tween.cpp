/*
 * Animates a game object's position, scale, shake, punch, number or screen fade over time, with
 * one component per running animation. The static calls go through Launch, which checks the
 * arguments, retires a running tween of the same kind and attaches a new one; nothing on the
 * object moves until Update. Update counts down the delay, lets Begin capture the starting state,
 * then turns elapsed time into a fraction that Apply eases and writes. Finish applies the end
 * state and sends the completion message. The shake generator and the reference to the fade
 * overlay are shared by all tweens.
 */
#include "platform/kits/Tween.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/kits/FadeOverlay.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(kits::Tween);

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Value = TweenArgs::Value;

// Used by PunchCurve, where three times this value over a run gives the three half waves.
constexpr float kPi = 3.14159265358979f;
constexpr float kLookAhead = 0.05f;  // orient to path: the fraction of the path looked ahead
// Frame times add up in floats: a delay or a tween within this of its time has reached it.
constexpr double kTimeSlack = 1e-6;

// The kit's own generator for shakes (xorshift32), so that shaking never draws from the game's
// random stream and battles stay reproducible.
uint32_t& ShakeState() {
    // The state must never be zero, because shifts and xors of zero give zero and the shake would
    // then stick at -1 on every axis.
    static uint32_t state = 0x2545F491u;
    return state;
}
float ShakeRandom() {  // -1..1
    uint32_t& x = ShakeState();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
}

// A swing out and back that is 0 at both ends: three half waves, dying away.
float PunchCurve(float t) {
    // The ends are cut to exactly 0, since a float sine at a multiple of pi leaves a tiny
    // remainder.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // Peaks shrink with the time left: t = 1/6 gives about 0.83, t = 1/2 gives -0.5 and t = 5/6
    // gives about 0.17.
    return std::sin(3.0f * kPi * t) * (1.0f - t);
}

const char* KindName(Tween::Kind kind) {
    switch (kind) {
        case Tween::Kind::Move:
            return "MoveTo";
        case Tween::Kind::Scale:
            return "ScaleTo";
        case Tween::Kind::Shake:
            return "ShakePosition";
        case Tween::Kind::Punch:
            return "PunchPosition";
        case Tween::Kind::Value:
            return "ValueTo";
        case Tween::Kind::Fade:
            return "CameraFadeTo";
    }
    return "Tween";
}

// Reads the arguments of one operation and gathers every complaint into one log line.
class ArgReader {
public:
    // Keeps a reference to the arguments and string views of the known keys, so it is meant to
    // live only as long as the Launch call that made it.
    ArgReader(const TweenArgs& args, const char* operation) : args_(args), operation_(operation) {}

    // Finish judges keys against this list and not against what was read, so every Known call has
    // to come before Finish. A key that belongs to another kind, such as "path" given to ScaleTo,
    // is therefore reported as unknown.
    void Known(std::initializer_list<std::string_view> keys) {
        for (std::string_view k : keys) known_.push_back(k);
    }
    // Complains about keys nobody read; returns the complaint text ("" when none).
    void Finish() {
        for (const TweenArgs::Entry& e : args_.entries()) {
            bool found = false;
            for (std::string_view k : known_) found = found || k == e.key;
            if (!found) Problem("unknown key \"" + e.key + "\" ignored");
        }
        if (!problems_.empty())
            engine::Debug::LogWarning(std::string("Tween.") + operation_ + ": " + problems_);
    }
    void Problem(const std::string& text) {
        if (!problems_.empty()) problems_ += "; ";
        problems_ += text;
    }

    // Matches the stored type exactly, without conversion. When the key is missing or has the
    // wrong type, out keeps its value, which is how the defaults in Settings survive.
    template <class T>
    bool Get(std::string_view key, T& out) {
        const Value* v = args_.Find(key);
        if (v == nullptr) return false;
        if (const T* t = std::get_if<T>(v)) {
            out = *t;
            return true;
        }
        Problem(std::string("\"").append(key).append("\" has the wrong type, ignored"));
        return false;
    }
    bool Has(std::string_view key) const { return args_.Find(key) != nullptr; }
    const Value* Find(std::string_view key) const { return args_.Find(key); }

    // Takes an EaseType, its name or its number. On failure out is untouched, so the default for
    // the kind stays.
    bool GetEase(EaseType& out) {
        const Value* v = args_.Find("easetype");
        if (v == nullptr) return false;
        if (const EaseType* e = std::get_if<EaseType>(v)) {
            out = *e;
            return true;
        }
        if (const std::string* s = std::get_if<std::string>(v)) {
            if (ParseEaseType(*s, out)) return true;
            Problem("unknown easing \"" + *s + "\" ignored");
            return false;
        }
        if (const float* f = std::get_if<float>(v)) {
            const float n = *f;
            // The whole-number and range tests come before the cast, because converting NaN or an
            // out-of-range float to int is undefined. NaN fails the floor comparison and infinity
            // fails the upper bound.
            if (n == std::floor(n) && n >= 0.0f && n < 64.0f && EaseTypeFromNumber(static_cast<int>(n), out))
                return true;
            Problem("unknown easing number ignored");
            return false;
        }
        Problem("\"easetype\" has the wrong type, ignored");
        return false;
    }
    bool GetLoop(LoopType& out) {
        const Value* v = args_.Find("looptype");
        if (v == nullptr) return false;
        if (const LoopType* l = std::get_if<LoopType>(v)) {
            out = *l;
            return true;
        }
        if (const std::string* s = std::get_if<std::string>(v)) {
            if (ParseLoopType(*s, out)) return true;
            Problem("unknown loop type \"" + *s + "\" ignored");
            return false;
        }
        Problem("\"looptype\" has the wrong type, ignored");
        return false;
    }
    bool GetSpace(engine::Space& out) {
        const Value* v = args_.Find("space");
        if (v == nullptr) return false;
        if (const engine::Space* s = std::get_if<engine::Space>(v)) {
            out = *s;
            return true;
        }
        if (const std::string* s = std::get_if<std::string>(v)) {
            if (*s == "self" || *s == "Self")
                out = engine::Space::Self;
            else if (*s == "world" || *s == "World")
                out = engine::Space::World;
            else {
                Problem("unknown space \"" + *s + "\" ignored");
                return false;
            }
            return true;
        }
        Problem("\"space\" has the wrong type, ignored");
        return false;
    }

private:
    const TweenArgs& args_;
    const char* operation_;
    std::vector<std::string_view> known_;
    std::string problems_;
};

// The text carries no locale formatting, so a decimal comma can't appear and the comma between the
// two numbers of a Vector2 stays the only one.
std::string FormatFloat(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), v);  // shortest text that reads back exactly
    return std::string(buf, r.ptr);
}

bool ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be consumed: "1.5" passes, while "1.5x" and " 1.5" fail.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Holds a reference and not a raw pointer, so an overlay destroyed elsewhere reads as null instead
// of dangling.
engine::Ref<GameObject>& OverlayObject() {
    static engine::Ref<GameObject> overlay;
    return overlay;
}

}  // namespace

// ---- operations ----

Tween* Tween::Launch(GameObject* target, Kind kind, const TweenArgs& args, const char* operation) {
    // Works in two stages: read everything into a local Settings, then touch the object. A refused
    // call returns before the second stage, so a tween already running on the target carries on
    // undisturbed.
    if (target == nullptr || target->IsPendingDestroy()) {
        engine::Debug::LogWarning(std::string("Tween.") + operation + ": no object");
        return nullptr;
    }
    ArgReader in(args, operation);
    in.Known({"time", "delay", "easetype", "looptype", "ignoretimescale", "oncomplete", "oncompletetarget"});
    Settings settings;  // read first, so that a refusal leaves nothing behind
    settings.kind = kind;
    // Set before GetEase runs, so an "easetype" in the arguments still overrides it.
    if (kind == Kind::Shake || kind == Kind::Punch || kind == Kind::Fade) settings.ease = EaseType::linear;
    bool refused = false;
    // Marks the call as failed but lets reading go on, so the single log line lists every problem
    // and not just the first.
    auto refuse = [&](const std::string& why) {
        in.Problem(why);
        refused = true;
    };

    float f = 0.0f;
    if (in.Get("time", f)) {
        if (std::isfinite(f) && f >= 0.0f)
            settings.time = f;
        else
            in.Problem("\"time\" must be 0 or more, ignored");
    }
    if (in.Get("delay", f)) {
        if (std::isfinite(f) && f >= 0.0f)
            settings.delay = f;
        else
            in.Problem("\"delay\" must be 0 or more, ignored");
    }
    in.GetEase(settings.ease);
    in.GetLoop(settings.loop);
    // Update divides by the time when it wraps a loop, so a loop with time 0 must not get past
    // this point.
    if (settings.loop != LoopType::none && settings.time <= 0.0f) {
        in.Problem("a looping tween needs a time above 0; it runs once");
        settings.loop = LoopType::none;
    }
    in.Get("ignoretimescale", settings.ignoreTimeScale);
    in.Get("oncomplete", settings.onComplete);
    GameObject* go = nullptr;
    // The flag records that a target was named, even a null or since destroyed one. Call then
    // sends nothing, instead of falling back to the tween's own object.
    if (in.Get("oncompletetarget", go)) {
        settings.onCompleteTarget = go;
        settings.hasCompleteTarget = true;
    }

    switch (kind) {
        case Kind::Move: {
            in.Known({"position", "path", "islocal", "movetopath", "orienttopath", "looktime"});
            in.Get("islocal", settings.isLocal);
            in.Get("movetopath", settings.moveToPath);
            in.Get("orienttopath", settings.orientToPath);
            // A zero, negative or non-finite look time ends up as 0, which Apply takes to mean
            // turning at once.
            if (in.Get("looktime", f)) settings.lookTime = std::isfinite(f) && f > 0.0f ? f : 0.0f;
            // A path wins over a position. The position is read only when there is no usable path,
            // and giving both is not reported.
            if (in.Get("path", settings.path)) {
                if (settings.path.empty()) refuse("\"path\" has no points");
            } else if (!in.Get("position", settings.to)) {
                refuse("needs \"position\" or \"path\"");
            }
            break;
        }
        case Kind::Scale:
            in.Known({"scale", "islocal"});  // a scale is always local: "islocal" is taken and changes nothing
            if (!in.Get("scale", settings.to)) refuse("needs \"scale\"");
            break;
        case Kind::Shake:
        case Kind::Punch:
            in.Known({"amount", "space", "islocal"});
            in.Get("islocal", settings.isLocal);
            in.GetSpace(settings.space);
            if (!in.Get("amount", settings.to)) refuse("needs \"amount\" (Vector3)");
            break;
        case Kind::Value: {
            in.Known({"from", "to", "onupdate", "onupdatetarget"});
            in.Get("onupdate", settings.onUpdate);
            if (in.Get("onupdatetarget", go)) {
                settings.onUpdateTarget = go;
                settings.hasUpdateTarget = true;
            }
            const Value* from = in.Find("from");
            const Value* to = in.Find("to");
            // Both kinds of value travel in the same Vector3 fields: a float uses x alone, a
            // Vector2 uses x and y. The vectorValue flag tells Apply how many numbers to put in
            // the update text.
            if (from == nullptr || to == nullptr) {
                refuse("needs \"from\" and \"to\"");
            } else if (std::holds_alternative<float>(*from) && std::holds_alternative<float>(*to)) {
                settings.from = Vector3(std::get<float>(*from), 0, 0);
                settings.to = Vector3(std::get<float>(*to), 0, 0);
            } else if (std::holds_alternative<Vector2>(*from) && std::holds_alternative<Vector2>(*to)) {
                settings.vectorValue = true;
                const Vector2 a = std::get<Vector2>(*from), b = std::get<Vector2>(*to);
                settings.from = Vector3(a.x, a.y, 0);
                settings.to = Vector3(b.x, b.y, 0);
            } else {
                refuse("\"from\" and \"to\" must both be float or both Vector2");
            }
            break;
        }
        case Kind::Fade:
            in.Known({"amount"});
            if (in.Get("amount", f) && std::isfinite(f))
                settings.to = Vector3(f, 0, 0);
            else
                refuse("needs \"amount\" (float)");
            break;
    }
    if (refused) in.Problem("not started");
    in.Finish();
    if (refused) return nullptr;

    // A new tween of a kind replaces the running one of that kind.
    for (Tween* old : target->GetComponents<Tween>()) {
        // Tweens of other kinds are left alone, so a move and a scale can run side by side on one
        // object. A paused or still delayed tween of this kind counts as running and is replaced
        // too.
        if (!old->isRunning() || old->s_.kind != kind) continue;
        if (kind == Kind::Shake || kind == Kind::Punch) {
            // Takes the old shake's current displacement back out, so the new one swings around
            // the resting position. With the object at 12 and an offset of 2, it returns to 10;
            // without this step each restart would shift the object for good.
            old->WritePosition(old->ReadPosition() - old->offset_);
            old->offset_ = Vector3();
        }
        // Makes isRunning false straight away, without relying on when the component is really
        // removed.
        old->stopped_ = true;
        engine::Destroy(old);
    }

    Tween* tween = target->AddComponent<Tween>();
    if (tween == nullptr) return nullptr;
    tween->s_ = std::move(settings);
    tween->delayLeft_ = settings.delay;
    return tween;
}

Tween* Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, Kind::Move, args, "MoveTo");
}
Tween* Tween::MoveTo(GameObject* target, const Vector3& position, float time) {
    return MoveTo(target, Hash("position", position, "time", time));
}
Tween* Tween::ScaleTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, Kind::Scale, args, "ScaleTo");
}
Tween* Tween::ScaleTo(GameObject* target, const Vector3& scale, float time) {
    return ScaleTo(target, Hash("scale", scale, "time", time));
}
Tween* Tween::ShakePosition(GameObject* target, const TweenArgs& args) {
    return Launch(target, Kind::Shake, args, "ShakePosition");
}
Tween* Tween::ShakePosition(GameObject* target, const Vector3& amount, float time) {
    return ShakePosition(target, Hash("amount", amount, "time", time));
}
Tween* Tween::PunchPosition(GameObject* target, const TweenArgs& args) {
    return Launch(target, Kind::Punch, args, "PunchPosition");
}
Tween* Tween::PunchPosition(GameObject* target, const Vector3& amount, float time) {
    return PunchPosition(target, Hash("amount", amount, "time", time));
}
Tween* Tween::ValueTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, Kind::Value, args, "ValueTo");
}

// Ends every tween on the object without a last Apply and without the completion message; values
// stay as last written.
void Tween::Stop(GameObject* target) {
    if (target == nullptr) return;
    for (Tween* t : target->GetComponents<Tween>()) {
        if (!t->isRunning()) continue;
        t->stopped_ = true;
        engine::Destroy(t);
    }
}

void Tween::Stop(GameObject* target, bool includeChildren) {
    if (target == nullptr) return;
    if (!includeChildren) {
        Stop(target);
        return;
    }
    for (Tween* t : target->GetComponentsInChildren<Tween>(true)) {
        if (!t->isRunning()) continue;
        t->stopped_ = true;
        engine::Destroy(t);
    }
}

// Sets a flag on each tween present now, so a tween launched afterwards is not paused. Update
// returns before the countdown while the flag is set, so a pending delay freezes as well.
void Tween::Pause(GameObject* target) {
    if (target == nullptr) return;
    for (Tween* t : target->GetComponents<Tween>()) t->paused_ = true;
}

void Tween::Resume(GameObject* target) {
    if (target == nullptr) return;
    for (Tween* t : target->GetComponents<Tween>()) t->paused_ = false;
}

int Tween::Count(const GameObject* target) {
    if (target == nullptr) return 0;
    int n = 0;
    for (Tween* t : target->GetComponents<Tween>()) n += t->isRunning() ? 1 : 0;
    return n;
}

bool Tween::ReadValue(const std::string& text, float& out) {
    return ParseFloat(text, out);
}

// Reads back the "x,y" text that Apply sends for a Vector2, splitting at the first comma. "1.5,-2"
// gives (1.5, -2), while "1,2,3" fails because "2,3" is not one number.
bool Tween::ReadValue(const std::string& text, Vector2& out) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // Parsed into a local first, so a bad second number can't leave out half changed.
    Vector2 v;
    if (!ParseFloat(std::string_view(text).substr(0, comma), v.x) ||
        !ParseFloat(std::string_view(text).substr(comma + 1), v.y))
        return false;
    out = v;
    return true;
}

// ---- screen fade ----

GameObject* Tween::CameraFadeAdd() {
    // Calling this again while an overlay is live gives back the same object, so there is at most
    // one in use.
    if (FadeOverlay* existing = CameraFadeOverlay()) return existing->gameObject();
    GameObject* go = GameObject::Create(FadeOverlay::kObjectName);
    go->AddComponent<FadeOverlay>();
    OverlayObject() = go;
    return go;
}

FadeOverlay* Tween::CameraFadeOverlay() {
    GameObject* go = OverlayObject().get();
    // An overlay waiting to be destroyed counts as absent, so CameraFadeAdd can make a fresh one
    // in the same frame.
    if (go == nullptr || go->IsPendingDestroy()) return nullptr;
    return go->GetComponent<FadeOverlay>();
}

Tween* Tween::CameraFadeTo(const TweenArgs& args) {
    FadeOverlay* overlay = CameraFadeOverlay();
    if (overlay == nullptr) {
        engine::Debug::LogWarning("Tween.CameraFadeTo: no screen fade; call CameraFadeAdd first");
        return nullptr;
    }
    return Launch(overlay->gameObject(), Kind::Fade, args, "CameraFadeTo");
}

Tween* Tween::CameraFadeTo(float amount, float time) {
    return CameraFadeTo(Hash("amount", amount, "time", time));
}

Tween* Tween::CameraFadeFrom(const TweenArgs& args) {
    FadeOverlay* overlay = CameraFadeOverlay();
    if (overlay == nullptr) {
        engine::Debug::LogWarning("Tween.CameraFadeFrom: no screen fade; call CameraFadeAdd first");
        return nullptr;
    }
    // Read before the jump below overwrites it, as this is the value the fade returns to. With the
    // overlay at 0.2 and an amount of 0.8, it shows 0.8 at once, even if a delay is set, and then
    // fades to 0.2.
    const float back = overlay->alpha();
    Tween* tween = Launch(overlay->gameObject(), Kind::Fade, args, "CameraFadeFrom");
    if (tween == nullptr) return nullptr;
    // Jump to the amount now and fade back to where the overlay was.
    overlay->set_alpha(tween->s_.to.x);
    // Starts from what the overlay reports after the jump, not from the requested amount.
    tween->s_.from = Vector3(overlay->alpha(), 0, 0);
    tween->s_.to = Vector3(back, 0, 0);
    // Without this flag Begin would read the start again after the delay and lose the one set
    // here.
    tween->fromGiven_ = true;
    return tween;
}

Tween* Tween::CameraFadeFrom(float amount, float time) {
    return CameraFadeFrom(Hash("amount", amount, "time", time));
}

void Tween::CameraFadeDestroy() {
    if (GameObject* go = OverlayObject().get()) engine::Destroy(go);
    OverlayObject().reset();
}

// ---- the component ----

bool Tween::isRunning() const {
    return !stopped_ && !finished_ && !IsPendingDestroy();
}

void Tween::Update() {
    if (!isRunning() || paused_) return;
    double dt = s_.ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    lastDelta_ = static_cast<float>(dt);
    if (!begun_) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTimeSlack) return;
        // Time beyond the delay is not lost: with 0.010 s of delay left and a 0.016 s frame, the
        // tween starts 0.006 s in. The max covers a delay that ended within the slack, where the
        // remainder is slightly negative.
        dt = std::max(0.0, -delayLeft_);  // what the frame had left after the delay
        begun_ = true;
        Begin();
    }
    elapsed_ += dt;
    // A time of 0 takes this branch on the first frame after the delay and, as it can't be
    // looping, finishes before any division by the time.
    if (s_.time <= 0.0f || elapsed_ + kTimeSlack >= s_.time) {
        if (s_.loop == LoopType::none) {
            Finish();
            return;
        }
        // A long frame may cover several passes: with time 1 and elapsed 2.3, two passes are
        // removed and 0.3 remains. When only the slack brought us here, passes is 0 and the wrap
        // happens on the next frame.
        const double passes = std::floor(elapsed_ / s_.time);
        elapsed_ -= passes * s_.time;
        // Only an odd number of passes changes direction; two passes in one frame cancel out.
        if (s_.loop == LoopType::pingPong && std::fmod(passes, 2.0) == 1.0) reverse_ = !reverse_;
    }
    const float p = static_cast<float>(elapsed_ / s_.time);
    Apply(reverse_ ? 1.0f - p : p);
}

// Runs once, after the delay, so the start is where the object is at that moment and not where it
// was at launch.
void Tween::Begin() {
    switch (s_.kind) {
        case Kind::Move:
            s_.from = ReadPosition();
            if (!s_.path.empty()) {
                // Must come before the lengths are measured, as it adds a first leg from the
                // current position. Without "movetopath" the object jumps to the path's first
                // point.
                if (s_.moveToPath) s_.path.insert(s_.path.begin(), s_.from);
                lengths_.assign(s_.path.size(), 0.0f);
                for (size_t i = 1; i < s_.path.size(); ++i)
                    lengths_[i] = lengths_[i - 1] + Vector3::Distance(s_.path[i - 1], s_.path[i]);
            }
            break;
        case Kind::Scale:
            s_.from = transform()->localScale();
            break;
        case Kind::Fade:
            if (!fromGiven_) {
                if (auto* overlay = GetComponent<FadeOverlay>()) s_.from = Vector3(overlay->alpha(), 0, 0);
            }
            break;
        case Kind::Shake:
        case Kind::Punch:
        case Kind::Value:
            break;
    }
}

// Finds the point at a fraction of the path's length, so speed doesn't depend on how the points
// are spaced. With cumulative lengths 0, 3, 4 and fraction 0.875, the distance is 3.5, which lies
// halfway along the second leg.
Vector3 Tween::PathPoint(float fraction) const {
    // A single point or a path of zero length has no leg to measure along, and this also avoids
    // dividing by zero.
    if (s_.path.size() == 1 || lengths_.back() <= 0.0f)
        return fraction >= 1.0f ? s_.path.back() : s_.path.front();
    if (fraction >= 1.0f) return s_.path.back();
    const float d = fraction * lengths_.back();
    size_t i = 1;
    while (i + 1 < s_.path.size() && lengths_[i] < d) ++i;
    const float seg = lengths_[i] - lengths_[i - 1];
    // Coincident points make a leg of length 0, which resolves to its far end.
    const float t = seg > 0.0f ? (d - lengths_[i - 1]) / seg : 1.0f;
    return Vector3::LerpUnclamped(s_.path[i - 1], s_.path[i], t);
}

void Tween::Apply(float fraction) {
    const float e = Ease(s_.ease, fraction);
    // At the end the target itself is written, so the final value carries no interpolation
    // rounding.
    const bool end = e >= 1.0f;
    switch (s_.kind) {
        case Kind::Move: {
            const Vector3 p =
                s_.path.empty() ? (end ? s_.to : Vector3::LerpUnclamped(s_.from, s_.to, e)) : PathPoint(e);
            WritePosition(p);
            if (s_.orientToPath) {
                Vector3 dir =
                    s_.path.empty() ? s_.to - s_.from : PathPoint(std::min(1.0f, e + kLookAhead)) - p;
                // At the path's end the look-ahead point equals the current one and gives no
                // direction. The size test keeps the index of the second-last point from wrapping
                // below zero.
                if (dir.magnitude() <= 1e-5f && !s_.path.empty() && s_.path.size() >= 2)
                    dir = s_.path.back() - s_.path[s_.path.size() - 2];  // at the end: the last leg's way
                // The rotation is set in world space, so a direction worked out in the parent's
                // space has to be converted first.
                if (s_.isLocal && transform()->parent() != nullptr)
                    dir = transform()->parent()->TransformDirection(dir);
                if (dir.magnitude() > 1e-5f) {
                    const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
                    // Each frame turns by a share of the angle still left: a 0.02 s frame with a
                    // look time of 0.1 s covers a fifth of it, so the turn eases in instead of
                    // ending at a fixed time.
                    transform()->set_rotation(s_.lookTime > 0.0f
                                                  ? engine::Quaternion::Slerp(transform()->rotation(), look,
                                                                              lastDelta_ / s_.lookTime)
                                                  : look);
                }
            }
            break;
        }
        case Kind::Scale:
            transform()->set_localScale(end ? s_.to : Vector3::LerpUnclamped(s_.from, s_.to, e));
            break;
        case Kind::Shake:
        case Kind::Punch: {
            Vector3 offset;
            // Tests the raw fraction, so the last call always leaves a zero offset and the object
            // comes to rest, whatever the easing returns.
            if (fraction < 1.0f) {
                if (s_.kind == Kind::Shake) {
                    const float left = 1.0f - e;  // the shake dies away along its curve
                    offset = Vector3(ShakeRandom() * s_.to.x * left, ShakeRandom() * s_.to.y * left,
                                     ShakeRandom() * s_.to.z * left);
                } else {
                    offset = s_.to * PunchCurve(e);
                }
                offset = ToPositionSpace(offset);
            }
            // Swaps the previous offset for the new one instead of writing an absolute position,
            // so movement from elsewhere survives. If the object stood at 10 with offset 2 and was
            // then moved from 12 to 15, a new offset of -1 gives 12, around a resting position of
            // 13.
            WritePosition(ReadPosition() - offset_ + offset);
            offset_ = offset;
            break;
        }
        case Kind::Value: {
            const Vector3 v = end ? s_.to : Vector3::LerpUnclamped(s_.from, s_.to, e);
            value_ = v;
            if (!s_.onUpdate.empty()) {
                const std::string text =
                    s_.vectorValue ? FormatFloat(v.x) + "," + FormatFloat(v.y) : FormatFloat(v.x);
                Call(s_.onUpdate, s_.hasUpdateTarget ? s_.onUpdateTarget.get() : gameObject(), text,
                     loggedUpdate_);
            }
            break;
        }
        case Kind::Fade:
            if (auto* overlay = GetComponent<FadeOverlay>())
                overlay->set_alpha(end ? s_.to.x : s_.from.x + (s_.to.x - s_.from.x) * e);
            break;
    }
}

// Applies the end state first, so the last value reaches the object and the update receiver before
// the completion message.
void Tween::Finish() {
    Apply(1.0f);
    if (!isRunning()) return;  // an update call stopped it
    // Set before the message goes out, so a receiver that starts another tween of this kind
    // doesn't find this one still running. The settings are read after Destroy, so this relies on
    // the component outliving that call.
    finished_ = true;
    engine::Destroy(this);
    if (!s_.onComplete.empty()) {
        Call(s_.onComplete, s_.hasCompleteTarget ? s_.onCompleteTarget.get() : gameObject(), std::string(),
             loggedComplete_);
    }
}

// The logged flag belongs to the caller, one for updates and one for completion. An update nobody
// answers would otherwise log a warning every frame.
void Tween::Call(const std::string& method, GameObject* target, const std::string& text, bool& logged) {
    if (target == nullptr || target->IsPendingDestroy()) return;  // the receiver is gone: nothing to tell
    if (!target->SendMessage(method, text) && !logged) {
        logged = true;
        engine::Debug::LogWarning(std::string("Tween.") + KindName(s_.kind) + ": no component of \"" +
                                  target->name() + "\" answers \"" + method + "\"");
    }
}

// Gives the goal of a move in world space, or nothing for other kinds. A local goal is converted
// with the parent's transform as it is now, so the answer changes if the parent moves.
std::optional<Vector3> Tween::endPosition() const {
    if (s_.kind != Kind::Move) return std::nullopt;
    const Vector3 end = s_.path.empty() ? s_.to : s_.path.back();
    return s_.isLocal && transform()->parent() != nullptr ? transform()->parent()->TransformPoint(end) : end;
}

std::optional<Vector3> Tween::endScale() const {
    if (s_.kind != Kind::Scale) return std::nullopt;
    return s_.to;
}

Vector3 Tween::ReadPosition() const {
    return s_.isLocal ? transform()->localPosition() : transform()->position();
}

void Tween::WritePosition(const Vector3& p) {
    if (s_.isLocal)
        transform()->set_localPosition(p);
    else
        transform()->set_position(p);
}

// Turns an offset into the space that ReadPosition and WritePosition use. A Self offset is rotated
// by the object's own rotation, local or world to match; a world offset is brought into the
// parent's space only when positions are local and there is a parent.
Vector3 Tween::ToPositionSpace(const Vector3& offset) const {
    if (s_.space == engine::Space::Self) {
        return (s_.isLocal ? transform()->localRotation() : transform()->rotation()) * offset;
    }
    if (s_.isLocal && transform()->parent() != nullptr)
        return transform()->parent()->InverseTransformVector(offset);
    return offset;
}

}  // namespace kits
