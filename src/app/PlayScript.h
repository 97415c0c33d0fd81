#pragma once
// PlayScript: an input script the client plays on its own (--play FILE), through the same
// pointer input the UI camera takes from a player. One step a line; "#" where a word starts begins a comment:
//
//   wait TARGET [SECONDS]   until TARGET is there (default time-out 30 s); a label's text is logged
//   tap TARGET [SECONDS]    waits for TARGET as above, then presses and releases on it
//   drag FROM TO [SECONDS]  waits for FROM and TO as above, presses on FROM, moves to TO over a
//                           few frames and releases there (objects of the game, not views)
//   hold TARGET HELD        waits for TARGET as above (default time-out), presses on it, keeps
//                           it down for HELD seconds of game time and releases (objects of the
//                           game, not views)
//   type TARGET TEXT [SECONDS]  taps TARGET (an input field) as above, then types TEXT on the
//                           keyboard the tap opened and presses its done key ("..." quotes a
//                           TEXT with spaces); fails when no keyboard opens within the time-out
//   seconds N               lets N seconds of game time pass
//   shot NAME               a picture of the whole screen now, named NAME (with
//                           --screenshot-dir; without a shooter it is logged and skipped)
//   scene NAME [SECONDS]    until the scene NAME is loaded and active
//   closed TARGET [SECONDS] until TARGET is no longer there (a panel closed, a button hidden)
//   open PANEL [SECONDS]    opens the panel of that name through the panel manager (waiting for
//                           the manager as above), for screens no button reaches
//   console TEXT            sends TEXT (the rest of the line) to the game server as a console
//                           command (0xFF00), as a debug build's chat line "/gm ..." does but in
//                           any build; the local game server obeys "/gm drop" and "/gm silence
//                           SECONDS" (docs/local-world.md). Fails when the connection is down
//
// TARGET is an open panel's name ("LoginUIPanel"), a path below an open panel
// ("LoginUIPanel/ShowAccountInfo/EnterGameButton"), or any object path from a root object of a
// loaded scene; it is there when it is active in the hierarchy. An object of a scene outside the
// interface (no collider, no widget: a mark on the world map's floor) is tapped where the scene's
// main camera shows it; one with a click listener (a city NPC) is clicked through that listener,
// as the scene camera's event picking would. "view:<id|#tag|text>" names a
// device view instead (device::ViewDriver: a layout id, a tag, or a shown text; it is there when
// it is visible; a tap goes through hit testing, a type step taps the field and types through the
// system keyboard, then presses return). A tap on the game that a device view covers goes to that view. Time-outs are wall-clock time
// (the network runs meanwhile). A step that is not there within its time-out fails the script
// with its line number. Each step is logged when it starts, a wait (wait, scene, closed) also when
// it is met.
// A script that is a folder or cannot be read is refused; quoted lines show control bytes as "\xNN".
//
// Main thread: BeforeFrame is called before each engine frame.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class PlayScript {
public:
    struct Step {
        enum class Kind { Wait, Tap, Type, Seconds, Shot, Scene, Closed, Open, Drag, Hold, Console };
        Kind kind = Kind::Wait;
        std::string target;  // an object path, the scene's name (Scene) or the panel's (Open)
        double seconds = 0.0;  // time-out (Wait, Tap, Type, Scene, Closed, Open) or game time to let pass (Seconds)
        int line = 0;
        std::string text;  // the line as written
        std::string typed;  // Type: the text typed; Shot: the picture's name; Drag: the object dropped on; Console: the command
        double held = 0.0;  // Hold: game seconds the pointer stays down
    };
    enum class State { Running, Done, Failed };

    // Reads and checks the whole script; nullopt with `error` naming the file and line.
    static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<PlayScript> Parse(const std::string& text, const std::string& name, std::string* error);

    // Plays the next part of the script before a frame; logs each step as it starts.
    State BeforeFrame();
    State state() const { return state_; }
    // Takes the picture of a `shot` step (the client's screenshot folder).
    void SetShooter(std::function<void(const std::string& name)> shooter) { shooter_ = std::move(shooter); }
    // Called just before a step presses on the screen or a device view (tap, type, drag, hold).
    void SetBeforeInput(std::function<void()> hook) { beforeInput_ = std::move(hook); }
    // "line N: STEP" of the step running now ("" when none is).
    std::string CurrentLine() const;
    // "<file>:<line>: ..." when Failed.
    const std::string& failure() const { return failure_; }

private:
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
    std::function<void(const std::string&)> shooter_;
    std::function<void()> beforeInput_;
};

}  // namespace app
