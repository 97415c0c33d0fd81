#pragma once
// PlayScript: an input script the client plays on its own (--play FILE), through the same
// pointer input the UI camera takes from a player. One step a line; "#" where a word starts begins a comment:
//
//   wait TARGET [SECONDS]   until TARGET is there (default time-out 30 s); a label's text is logged
//   text TARGET TEXT [SECONDS]  until TARGET is there and its label shows TEXT ("..." quotes a
//                           TEXT with spaces), compared without the label's colour codes
//   tap TARGET [SECONDS]    waits for TARGET to be ready to press (below), then presses and
//                           releases on it
//   drag FROM TO [SECONDS]  waits for FROM to be ready and TO to stand still, presses on FROM,
//                           moves to TO over a few frames and releases there (objects of the
//                           game, not views)
//   hold TARGET HELD        waits for TARGET as a tap does (default time-out), presses on it,
//                           keeps it down for HELD seconds of game time and releases (objects of
//                           the game, not views)
//   type TARGET TEXT [SECONDS]  taps TARGET (an input field) as above, then types TEXT on the
//                           keyboard the tap opened and presses its done key ("..." quotes a
//                           TEXT with spaces); fails when no keyboard opens within the time-out.
//                           When the keyboard brings up a device field that takes the keys (the
//                           phone's input bar, whose text the field takes), TEXT is typed there
//                           once the keyboard is in (at most kFillTimeOut) and return pressed
//   key TARGET KEY [SECONDS]  taps TARGET as above (an input field keeps its text and takes the
//                           focus), then presses KEY on the selected object as a hardware
//                           keyboard would: return, enter, escape, backspace, tab, space
//   seconds N               lets N seconds of game time pass
//   shot NAME               a picture of the whole screen named NAME once the open panels have
//                           settled, the replies asked for have come and no device view moves,
//                           for PanelScreenshots::kSteadyFrames frames in a row (at most
//                           kShotSettleSeconds; with --screenshot-dir; without a shooter it waits
//                           the same, then is logged)
//   scene NAME [SECONDS]    until the scene NAME is loaded and active
//   closed TARGET [SECONDS] until TARGET is no longer there (a panel closed, a button hidden)
//   open PANEL [SECONDS]    opens the panel of that name through the panel manager (waiting for
//                           the manager as above), for screens no button reaches
//   console TEXT            sends TEXT (the rest of the line) to the game server as a console
//                           command (0xFF00), as a debug build's chat line "/gm ..." does but in
//                           any build; the local game server obeys "/gm drop" and "/gm silence
//                           SECONDS" (docs/local-world.md). Fails when the connection is down
//   list [TARGET]           logs every object a step can name now (below TARGET, or in every
//                           open panel and the tappable ones of the scenes, then the device
//                           views on screen): its full path, "tap" when a press reaches it, its
//                           widget and text or sprite ("view:#TAG KIND \"TEXT\"" for a view)
//
// A word that holds a space (a target, a text) is quoted: "Panel/Scroll View/Item", with \" for
// a quote and \\ for a backslash inside; a quote left open is refused.
// TARGET is an open panel's name ("LoginUIPanel"), a path below an open panel
// ("LoginUIPanel/ShowAccountInfo/EnterGameButton"), or any object path from a root object of a
// loaded scene; it is there when it is active in the hierarchy. A tap, drag, hold or type on an
// object of the interface waits until it is ready to press: enabled (its collider and button on),
// shown (a widget of it or below it visible), standing still (no one-shot tween on it or its
// parents, its centre in place for kStillFrames frames, no reply on its way: the wait indicator
// closed, no panel it lies in filling, for at most kFillTimeOut) and not covered (the
// interface's hit test at its centre finds it, an object it lies in, or one inside it: what a
// finger's press there reaches; a full screen's background takes the presses on its area); a device
// view over it takes the press as a finger's. Before it presses it waits, for at most
// kFillTimeOut, while an open screen comes in or goes out as a whole (PanelScreenshots::Entering)
// and, with pictures, while a screen waits for its picture (SetPressReady), then looks again. An object of a scene outside the
// interface (no collider, no widget: a mark on the world map's floor) is tapped where the scene's
// main camera shows it once it stands still; one with a click listener (a city NPC) is clicked
// through that listener, as the scene camera's event picking would. "view:<id|#tag|text>" names a
// device view instead (device::ViewDriver: a layout id, a tag, or a shown text; it is there when
// it is visible; a tap or type waits until no device animation runs, for at most kFillTimeOut;
// a tap goes through hit testing, a type step taps the field and types through the
// system keyboard, then presses return). Time-outs are wall-clock time (the network runs
// meanwhile); the waits for the game's screens to settle or fill (kShotSettleSeconds, and
// kFillTimeOut but for device animations, which run on real time) are paced time
// (engine::Time::pacedTimeAsDouble), so that long frames do not cut them short. A step that is
// not met within its time-out fails the script with its line number and why (not there,
// disabled, hidden, moving, covered by what), then logs the open panels and the deepest part of
// its path that was found with what lies under it. Each step is logged when it starts, a wait
// (wait, scene, closed) also when it is met.
// A script that is a folder or cannot be read is refused; quoted lines show control bytes as "\xNN".
//
// Main thread: BeforeFrame is called before each engine frame.
#include <filesystem>
#include <string_view>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
struct Vector2;
}  // namespace engine

namespace app {

class PlayScript {
public:
    struct Step {
        enum class Kind { Wait, Text, Tap, Type, Key, Seconds, Shot, Scene, Closed, Open, Drag, Hold, Console, List };
        Kind kind = Kind::Wait;
        std::string target;  // an object path, the scene's name (Scene) or the panel's (Open)
        double seconds = 0.0;  // time-out (Wait, Text, Tap, Type, Key, Scene, Closed, Open) or game time to let pass (Seconds)
        int line = 0;
        std::string text;  // the line as written
        std::string typed;  // Type: the text typed; Text: the text awaited; Shot: the picture's name; Drag: the object dropped on; Console: the command; Key: the key's name
        double held = 0.0;  // Hold: game seconds the pointer stays down
    };
    enum class State { Running, Done, Failed };
    static constexpr int kStillFrames = 3;             // frames a target stands still before a press
    static constexpr double kShotSettleSeconds = 3.0;  // the longest a shot waits for the panels
    static constexpr double kFillTimeOut = 3.0;        // the longest a press waits for a panel filling
    // The steps, as "--help" lists them.
    static const char* const kGrammar;

    // Reads and checks the whole script; nullopt with `error` naming the file and line.
    static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<PlayScript> Parse(const std::string& text, const std::string& name, std::string* error);

    // Plays the next part of the script before a frame; logs each step as it starts.
    State BeforeFrame();
    State state() const { return state_; }
    // Takes the picture of a `shot` step (the client's screenshot folder).
    void SetShooter(std::function<void(const std::string& name)> shooter) { shooter_ = std::move(shooter); }
    // Whether the screen has settled for a `shot` (no panel still opening or filling).
    void SetShotReady(std::function<bool()> ready) { shotReady_ = std::move(ready); }
    // Called just before a step presses on the screen or a device view (tap, type, drag, hold).
    void SetBeforeInput(std::function<void()> hook) { beforeInput_ = std::move(hook); }
    // Whether a press may go in now: false while a screen that opened is still settling for its
    // picture. A press waits for it at most kFillTimeOut, then goes in all the same.
    void SetPressReady(std::function<bool()> ready) { pressReady_ = std::move(ready); }
    // Called once the last step has passed and the screen has settled (as for a `shot`, at most
    // kShotSettleSeconds), unless the last step is a shot: the picture of the screen the script
    // ends on. Meanwhile CurrentLine is kEndLine.
    void SetEndShooter(std::function<void()> shooter) { endShooter_ = std::move(shooter); }
    static constexpr const char* kEndLine = "the end of the script";
    // "line N: STEP" of the step running now ("" when none is).
    std::string CurrentLine() const;
    // "<file>:<line>: ..." when Failed.
    const std::string& failure() const { return failure_; }
    const std::string& name() const { return name_; }

    // The objects a step can name below `root` (the root included; inactive ones left out), one
    // line each: the full path a step names it by, "tap" when a press reaches it, then its widget
    // kind and text or sprite name. `tappableOnly` keeps the tappable ones outside the open panels.
    static std::vector<std::string> Targets(const engine::GameObject* root, bool tappableOnly = false);
    // The full path a step names an object by: from its open panel, else from its scene root.
    static std::string PathOf(const engine::GameObject* go);

private:
    void Fail(const Step& step, const std::string& why, bool describePath);
    void Finish();
    // Whether `go` is ready for a press now (see above); sets why_ when it is not.
    bool ReadyToPress(engine::GameObject* go, const engine::Vector2& at, bool checkHit);
    // Whether the screen has settled for a picture: SetShotReady and no device animation for
    // PanelScreenshots::kSteadyFrames calls in a row (still_ counts them).
    bool ScreenSettled();

    std::string name_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool started_ = false;    // the current step began (its clock runs)
    bool pressed_ = false;    // a tap's pointer is down
    bool released_ = false;   // a type step's tap is done; the keyboard is awaited
    double startedAt_ = 0.0;  // wall (Wait, Tap) or game (Seconds) seconds at the step's start
    float pointX_ = 0.0f, pointY_ = 0.0f;
    float toX_ = 0.0f, toY_ = 0.0f;  // a drag's end
    int dragMoves_ = 0;              // a drag's moves made so far
    double pressedAt_ = 0.0;         // game seconds when a hold's press went in
    State state_ = State::Running;
    std::string failure_;
    std::string why_;              // why the current step is not met yet ("" when not there)
    int still_ = 0;                // frames in a row the target stood ready at stillAt_
    float stillX_ = 0.0f, stillY_ = 0.0f, stillToX_ = 0.0f, stillToY_ = 0.0f;
    std::function<bool()> shotReady_;
    std::function<void(const std::string&)> shooter_;
    std::function<void()> beforeInput_;
    std::function<bool()> pressReady_;
    std::function<void()> endShooter_;
    bool endStarted_ = false;  // the last step passed; the end's picture is awaited
    bool endShot_ = false;
    double pressHeldSince_ = -1.0;  // paced time since a ready press waits for the screen (-1: not)
    double pacedStartedAt_ = 0.0;   // paced time (engine::Time::pacedTimeAsDouble) the step started
    double releasedAt_ = -1.0;      // paced time a type step's tap was released (-1: not yet)
};

}  // namespace app
