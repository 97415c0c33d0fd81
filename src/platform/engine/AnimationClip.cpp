/*
 * Builds animation clips from JSON-like properties, caches those read from files, and poses a
 * transform hierarchy from their bone curves. Load resolves a path to a file, returns the cached
 * clip if there is one, and otherwise parses the text and hands it to FromProperties, which checks
 * each value and logs the bad ones. ApplyCurves later evaluates each curve at a clip time and
 * writes local positions and rotations. Key lookup relies on the time order that FromProperties
 * enforces.
 */
#include "platform/engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AnimationClip>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AnimationClip>> loaded;
    return loaded;
}

// Matches the exact spelling, case included. On an unknown name it returns false and leaves out
// untouched, so the caller's default stays in force.
bool ParseWrapMode(std::string_view s, WrapMode& out) {
    if (s == "Default") out = WrapMode::Default;
    else if (s == "Once" || s == "Clamp") out = WrapMode::Once;
    else if (s == "Loop") out = WrapMode::Loop;
    else if (s == "PingPong") out = WrapMode::PingPong;
    else if (s == "ClampForever") out = WrapMode::ClampForever;
    else return false;
    return true;
}

}  // namespace

std::string_view WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default: return "Default";
        // Clamp has the same value as Once, so it is reported as "Once" and cannot have a case of
        // its own.
        case WrapMode::Once: return "Once";
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::ClampForever: return "ClampForever";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands behind events of equal time: adding 0.4 to 0.2, 0.4, 0.6 inserts at index
    // 2, after the existing 0.4.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromProperties(const Properties& p, std::string_view defaultName) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = p.GetString("name", defaultName);
    const float length = p.GetFloat("length", 0.0f);
    // The finite test also rejects NaN and infinity; the clip then keeps its initial length of 0.
    if (std::isfinite(length) && length >= 0.0f) {
        clip->length = length;
    } else {
        p.LogError("length", "a clip's length must be 0 or more; using 0");
    }
    const float fps = p.GetFloat("frameRate", 30.0f);
    if (std::isfinite(fps) && fps > 0.0f) {
        clip->frameRate = fps;
    } else {
        p.LogError("frameRate", "the frame rate must be above 0; using 30");
    }
    if (p.Has("wrapMode")) {
        const std::string w = p.GetString("wrapMode", "Default");
        if (!ParseWrapMode(w, clip->wrapMode)) p.LogError("wrapMode", "unknown wrap mode \"" + w + "\"; using Default");
    }
    for (const Properties& c : p.GetObjectArray("curves")) {
        BoneCurve curve;
        curve.path = c.GetString("path", "");
        bool bad = false;
        const std::vector<float> positions = c.GetFloatArray("position");
        bad = positions.size() % 4 != 0;
        // Steps over whole rows of time, x, y, z. Ten floats give two keys; the two left over are
        // ignored, and the size test above has already marked the curve bad.
        for (size_t i = 0; i + 4 <= positions.size(); i += 4) {
            const float* k = &positions[i];
            // Compares with the last key kept, not the last one read: times 0, 2, 1, 3 keep 0, 2,
            // 3. Equal times pass, which makes a sudden jump in the curve.
            if (!curve.position.empty() && k[0] < curve.position.back().time) {
                bad = true;
                continue;
            }
            curve.position.push_back({k[0], Vector3(k[1], k[2], k[3])});
        }
        const std::vector<float> rotations = c.GetFloatArray("rotation");
        bad = bad || rotations.size() % 5 != 0;
        for (size_t i = 0; i + 5 <= rotations.size(); i += 5) {
            const float* k = &rotations[i];
            if (!curve.rotation.empty() && k[0] < curve.rotation.back().time) {
                bad = true;
                continue;
            }
            curve.rotation.push_back({k[0], Quaternion(k[1], k[2], k[3], k[4])});
        }
        // Logged once per curve however many keys were bad; the curve is still added with the keys
        // that passed.
        if (bad) p.LogError("curves", "curve \"" + curve.path + "\": a key needs its time and values, in time order; skipped");
        clip->curves.push_back(std::move(curve));
    }
    int index = 0;
    for (const Properties& e : p.GetObjectArray("events")) {
        AnimationEvent ev;
        // The fallback of -1 makes an event without a time fail the check below.
        ev.time = e.GetFloat("time", -1.0f);
        ev.functionName = e.GetString("functionName", "");
        ev.stringParameter = e.GetString("stringParameter", "");
        if (!std::isfinite(ev.time) || ev.time < 0.0f || ev.functionName.empty()) {
            p.LogError("events", "event " + std::to_string(index) +
                                     " needs a time of 0 or more and a functionName; skipped");
        } else {
            clip->AddEvent(std::move(ev));
        }
        // Skipped events count too, so the logged number is the zero-based position in the source
        // array.
        ++index;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
    const std::string where = std::string(path) + ".anim.json";
    if (!Resources::IsSafePath(path)) {
        Debug::LogError("AnimationClip \"" + std::string(path) + "\": refused, not a resource path");
        return nullptr;
    }
    auto file = Resources::FindWithExtension(path, ".anim.json");
    if (!file) {
        Debug::LogError("AnimationClip \"" + std::string(path) + "\": no file " + where);
        return nullptr;
    }
    // The cache key is the file found, not the path requested.
    const std::string key = file->string();
    auto& loaded = Loaded();
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto text = Resources::LoadText(where);
    std::string error;
    Properties p = Properties::FromJson(text ? *text : std::string(), &error);
    if (!error.empty()) Debug::LogError("AnimationClip \"" + where + "\": " + error + "; using the defaults");
    p.SetContext("AnimationClip \"" + where + "\"");
    // Without a name of its own the clip takes the last path segment: "Model/X/attack" gives
    // "attack".
    std::string name(path);
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto clip = FromProperties(p, name);
    // A clip whose text failed to parse is cached as well, so its error is not logged again until
    // ClearCache. Missing files are not cached and are looked up on every call.
    loaded[key] = clip;
    return clip;
}

namespace {
// Index of the last key at or before t, or 0 if there is none. Keys must be in time order; with
// times 0, 1, 1, 2 and t = 1 it returns 2, the later duplicate.
template <class Key>
size_t KeyBefore(const std::vector<Key>& keys, float t) {
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    return i;
}
}  // namespace

Vector3 BoneCurve::EvaluatePosition(float t) const {
    if (position.empty()) return Vector3::zero;
    if (t <= position.front().time) return position.front().value;
    if (t >= position.back().time) return position.back().value;
    // The two returns above leave t strictly between the first and last key times, so key i + 1
    // exists.
    const size_t i = KeyBefore(position, t);
    const auto& a = position[i];
    const auto& b = position[i + 1];
    const float span = b.time - a.time;
    // Fraction of the way from a to b: keys at 1 and 3 with t = 1.5 give 0.25.
    const float f = span > 0.0f ? (t - a.time) / span : 0.0f;
    return a.value + (b.value - a.value) * f;
}

Quaternion BoneCurve::EvaluateRotation(float t) const {
    if (rotation.empty()) return Quaternion::identity;
    if (t <= rotation.front().time) return rotation.front().value;
    if (t >= rotation.back().time) return rotation.back().value;
    const size_t i = KeyBefore(rotation, t);
    const auto& a = rotation[i];
    const auto& b = rotation[i + 1];
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (t - a.time) / span : 0.0f;
    return Quaternion::Lerp(a.value, b.value, f);
}

void AnimationClip::ApplyCurves(Transform* root, float t) const {
    if (!root) return;
    for (const BoneCurve& c : curves) {
        Transform* bone = c.path.empty() ? root : root->Find(c.path);
        if (!bone) continue;
        // A curve without position keys leaves the bone's position alone; evaluating it would move
        // the bone to zero. The rotation test does the same for identity.
        if (!c.position.empty()) bone->set_localPosition(c.EvaluatePosition(t));
        if (!c.rotation.empty()) bone->set_localRotation(c.EvaluateRotation(t));
    }
}

// Drops only the cache's references: clips still held elsewhere live on, and the next Load of the
// same file builds a separate object.
void AnimationClip::ClearCache() { Loaded().clear(); }

}  // namespace engine
