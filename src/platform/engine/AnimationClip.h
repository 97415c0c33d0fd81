#pragma once
// AnimationClip: a named piece of animation, as the legacy Animation component plays it.
// Headless a clip has no curves: its length, wrap mode and events are what the game reads and
// what playback keeps time by.
//
// File "<path>.anim.json" (or the same object inline in a prefab's Animation component):
//   { "name": "attack", "length": 1.2, "wrapMode": "Once", "frameRate": 30,
//     "events": [ { "time": 0.4, "functionName": "OnHit", "stringParameter": "1" } ] }
// Bone curves (optional): "curves": [ { "path": "Bip01/Bip01 Spine", "position": [t, x, y, z, ...],
//   "rotation": [t, x, y, z, w, ...] } ] (flat key rows): keys in time order, sampled linearly (rotations by
//   normalised lerp), held before the first and after the last key; the path is below the
//   animated object (Transform::Find), "" the object itself. A malformed key is logged and skipped.
// Wrap modes: "Default", "Once" (also "Clamp"), "Loop", "PingPong", "ClampForever". A bad value
// is logged with the file and key and its default is used (length 0, Default, 30 fps); a bad
// event is logged and skipped; events are kept sorted by time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Properties;
class Transform;

// One bone's keys. Evaluation holds the end keys outside their range.
struct BoneCurve {
    struct PositionKey {
        float time = 0.0f;
        Vector3 value;
    };
    struct RotationKey {
        float time = 0.0f;
        Quaternion value;
    };
    std::string path;
    std::vector<PositionKey> position;
    std::vector<RotationKey> rotation;

    Vector3 EvaluatePosition(float t) const;
    Quaternion EvaluateRotation(float t) const;
};

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// The name of a wrap mode ("Once", "Loop", ...).
std::string_view WrapModeName(WrapMode mode);

struct AnimationEvent {
    float time = 0.0f;           // seconds into the clip
    std::string functionName;    // the message sent to the animated object's components
    std::string stringParameter; // the message's text
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    float frameRate = 30.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = true;

    std::vector<BoneCurve> curves;
    // Poses the bones below `root` as the curves give them at clip time t.
    void ApplyCurves(Transform* root, float t) const;

    const std::vector<AnimationEvent>& events() const { return events_; }
    // Adds an event, keeping the list sorted by time (equal times keep their order).
    void AddEvent(AnimationEvent event);

    // The clip of "<path>.anim.json", read once per file and shared; null (logged) when missing
    // or the path is unsafe.
    static std::shared_ptr<AnimationClip> Load(std::string_view path);
    // A clip from its description; `defaultName` when it names none.
    static std::shared_ptr<AnimationClip> FromProperties(const Properties& properties, std::string_view defaultName);
    static void ClearCache();

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
