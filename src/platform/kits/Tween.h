#pragma once
// Tween: one running tween on a game object (a component the operations below add), and the
// operations themselves: moves, scales, shakes, punches, value tweens, and the screen fade.
//
//   kits::Tween::MoveTo(icon, kits::Hash("islocal", true, "path", points, "movetopath", false,
//                                        "time", 4.0f, "looptype", "loop", "easetype", "linear",
//                                        "ignoretimescale", true));
//   kits::Tween::PunchPosition(camera, engine::Vector3(0, 0, 0.5f), 0.3f);
//   kits::Tween::Stop(camera);
//
// Timing: a tween advances in its object's Update by game time (deltaTime), or by real time
// (unscaledDeltaTime) with "ignoretimescale". It first waits "delay" seconds (what is left of the
// delay in the frame it ends counts toward the tween), then takes its start values, and reaches
// its end value exactly in the frame its "time" has run out. A tween whose object is destroyed
// ends with it, silently. Tweens of an object that is inactive do not advance.
//
// Keys (ASCII case ignored; float keys also take integers; see TweenArgs.h):
//   every tween   "time" float (seconds, 1 when absent), "delay" float (0), "easetype" EaseType or
//                 name (easeOutExpo), "looptype" LoopType or name (none), "ignoretimescale" bool,
//                 "oncomplete" text, "oncompletetarget" GameObject* (the tween's own object)
//   MoveTo        "position" Vector3 or "path" list of Vector3, "islocal" bool (world), "movetopath"
//                 bool (true: the path begins where the object is; false: the object jumps to the
//                 first point), "orienttopath" bool (face the way it moves), "looktime" float (the
//                 seconds a turn toward the way takes; 0: at once)
//   ScaleTo       "scale" Vector3 (the local scale to reach); "islocal" is taken and changes nothing
//   ShakePosition "amount" Vector3, "space" Space (Self), "islocal" bool: the object jumps around
//                 its position by at most the amount on each axis, less and less, and is back
//                 where it started at the end. Offsets come from the kit's own random generator.
//   PunchPosition "amount" Vector3, "space" Space (Self), "islocal" bool: a swing out by up to
//                 the amount and back, ending where it started.
//                 Shakes and punches move the object by the change of their offset each frame,
//                 so they add to whatever else moves it (a camera rig following an army).
//   ValueTo       "from", "to" (both float or both Vector2), "onupdate" text, "onupdatetarget"
//                 GameObject* (the own object): every step sends the method the blended value as
//                 text ("2.5" or "744,425"; read it back with ReadValue).
// Calls by method name go through the engine's registered messages (Component::RegisterMessage);
// a method that no component of the target registered is logged once per tween.
// A new tween of the same kind on an object replaces the running one of that kind; a shake or
// punch replacing another takes the old one's offset back first, so repeated shakes never drift.
//
// Sections: operations | screen fade | state | the component
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/kits/TweenArgs.h"

namespace kits {

class FadeOverlay;

class Tween : public engine::Behaviour {
public:
    enum class Kind { Move, Scale, Shake, Punch, Value, Fade };

    // ---- operations (each returns the new tween, or nullptr when refused with a log line) ----
    static Tween* MoveTo(engine::GameObject* target, const TweenArgs& args);
    static Tween* MoveTo(engine::GameObject* target, const engine::Vector3& position, float time);
    static Tween* ScaleTo(engine::GameObject* target, const TweenArgs& args);
    static Tween* ScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time);
    static Tween* ShakePosition(engine::GameObject* target, const TweenArgs& args);
    static Tween* ShakePosition(engine::GameObject* target, const engine::Vector3& amount, float time);
    static Tween* PunchPosition(engine::GameObject* target, const TweenArgs& args);
    static Tween* PunchPosition(engine::GameObject* target, const engine::Vector3& amount, float time);
    static Tween* ValueTo(engine::GameObject* target, const TweenArgs& args);
    // Every tween of the object: Stop ends them where they are (no completion call); Pause
    // freezes them (delays too); Resume lets them go on from there. Null is ignored.
    static void Stop(engine::GameObject* target);
    // With includeChildren, also every tween below the object, inactive children included (a
    // panel going away stops what moves inside it).
    static void Stop(engine::GameObject* target, bool includeChildren);
    static void Pause(engine::GameObject* target);
    static void Resume(engine::GameObject* target);
    // Running tweens on the object (stopped and finished ones excluded).
    static int Count(const engine::GameObject* target);
    // Reads a value sent to an "onupdate" method; false when the text is not of that form.
    static bool ReadValue(const std::string& text, float& out);
    static bool ReadValue(const std::string& text, engine::Vector2& out);

    // ---- screen fade: one full-screen overlay, black, drawn over everything ----
    // Adds the overlay (fully clear) or returns the one there already.
    static engine::GameObject* CameraFadeAdd();
    // Fades the overlay's alpha to "amount" over "time" (linear unless "easetype"), with "delay",
    // "ignoretimescale", "oncomplete" and "oncompletetarget" (the overlay object). Without an
    // overlay nothing happens (logged).
    static Tween* CameraFadeTo(const TweenArgs& args);
    static Tween* CameraFadeTo(float amount, float time);
    // Sets the overlay's alpha to "amount" at once and fades it back to where it was.
    static Tween* CameraFadeFrom(const TweenArgs& args);
    static Tween* CameraFadeFrom(float amount, float time);
    // Destroys the overlay with its fades (at once). Nothing when there is none.
    static void CameraFadeDestroy();
    // The overlay, or nullptr.
    static FadeOverlay* CameraFadeOverlay();

    // ---- state ----
    Kind kind() const { return s_.kind; }
    bool isPaused() const { return paused_; }
    bool isRunning() const;                                         // neither stopped nor finished
    bool loops() const { return s_.loop != LoopType::none; }        // never ends by itself
    float elapsed() const { return static_cast<float>(elapsed_); }  // seconds since the delay ended
    // ValueTo: the value of the last step (a float value in x).
    engine::Vector2 value() const { return engine::Vector2(value_.x, value_.y); }
    // A move: the world position it ends at (its path's last point, or its target); a scale: the
    // local scale it ends at; nullopt for the other kinds.
    std::optional<engine::Vector3> endPosition() const;
    std::optional<engine::Vector3> endScale() const;

    // ---- the component ----
    void Update() override;

private:
    static Tween* Launch(engine::GameObject* target, Kind kind, const TweenArgs& args, const char* operation);
    void Begin();                // takes the start values when the delay ends
    void Apply(float fraction);  // the pose at that fraction of the way (0..1, not eased)
    void Finish();               // the end value, then the completion call
    void Call(const std::string& method, engine::GameObject* target, const std::string& text, bool& logged);
    engine::Vector3 ReadPosition() const;
    void WritePosition(const engine::Vector3& p);
    engine::Vector3 ToPositionSpace(const engine::Vector3& offset) const;  // shakes and punches
    engine::Vector3 PathPoint(float fraction) const;

    // What the operation asked for (filled before the component exists).
    struct Settings {
        Kind kind = Kind::Move;
        float time = 1.0f;
        float delay = 0.0f;
        EaseType ease = EaseType::easeOutExpo;
        LoopType loop = LoopType::none;
        bool ignoreTimeScale = false;
        bool isLocal = false;
        bool moveToPath = true;
        bool orientToPath = false;
        float lookTime = 0.0f;
        engine::Space space = engine::Space::Self;
        bool vectorValue = false;  // ValueTo of Vector2
        engine::Vector3 to;        // move and scale target; shake and punch amount; value "to"
        engine::Vector3 from;      // value "from"; start of a move, scale or fade
        std::vector<engine::Vector3> path;
        std::string onComplete, onUpdate;
        engine::Ref<engine::GameObject> onCompleteTarget, onUpdateTarget;
        bool hasCompleteTarget = false, hasUpdateTarget = false;
    };
    Settings s_;
    // running state
    bool begun_ = false;
    bool paused_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    bool reverse_ = false;  // ping-pong on its way back
    double delayLeft_ = 0.0;
    double elapsed_ = 0.0;
    engine::Vector3 offset_;      // shake and punch: the offset applied now
    std::vector<float> lengths_;  // path: distance from the start to each point
    engine::Vector3 value_;       // value tweens: the last value sent
    float lastDelta_ = 0.0f;      // this frame's time step (turning toward the path)
    bool fromGiven_ = false;      // the fade's start alpha is set (CameraFadeFrom)
    bool loggedComplete_ = false, loggedUpdate_ = false;
};

}  // namespace kits
