#include "platform/engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AnimationClip>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AnimationClip>> loaded;
    return loaded;
}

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
        case WrapMode::Once: return "Once";
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::ClampForever: return "ClampForever";
    }
    return "Unknown";
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromProperties(const Properties& p, std::string_view defaultName) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = p.GetString("name", defaultName);
    const float length = p.GetFloat("length", 0.0f);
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
    int index = 0;
    for (const Properties& e : p.GetObjectArray("events")) {
        AnimationEvent ev;
        ev.time = e.GetFloat("time", -1.0f);
        ev.functionName = e.GetString("functionName", "");
        ev.stringParameter = e.GetString("stringParameter", "");
        if (!std::isfinite(ev.time) || ev.time < 0.0f || ev.functionName.empty()) {
            p.LogError("events", "event " + std::to_string(index) +
                                     " needs a time of 0 or more and a functionName; skipped");
        } else {
            clip->AddEvent(std::move(ev));
        }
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
    const std::string key = file->string();
    auto& loaded = Loaded();
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto text = Resources::LoadText(where);
    std::string error;
    Properties p = Properties::FromJson(text ? *text : std::string(), &error);
    if (!error.empty()) Debug::LogError("AnimationClip \"" + where + "\": " + error + "; using the defaults");
    p.SetContext("AnimationClip \"" + where + "\"");
    std::string name(path);
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto clip = FromProperties(p, name);
    loaded[key] = clip;
    return clip;
}

void AnimationClip::ClearCache() { Loaded().clear(); }

}  // namespace engine
