#pragma once
// PanelScreenshots: pictures of the screen for the client's `--screenshot-dir`, so a run can be
// read screen by screen like a storyboard.
//
// A screen that opens (a panel under the interface camera's root, enabled and active now, not
// after the previous frame; a panel inside another that opened in the same frame, or that still
// waits for its picture, goes with the outer one; a panel elsewhere, such as a name plate in the
// scene, is no screen) is shot once its content has settled:
// - no tween, fade or scale animation running on it or its parents (a one-shot tween anywhere
//   below it counts too, and one in another open panel where it can change this panel's
//   picture: on that panel's own object, such as a cover fading out, a fade anywhere, or a move
//   or scale of a part whose widgets overlap this panel's on the screen, not a title sliding in
//   elsewhere; a looping one there does not);
// - no wait panel open (SetWaitPanels: the network wait indicator, open while a reply is
//   outstanding), and no reply awaited (SetRepliesAwaited: a request sent whose reply has a
//   handler and has not been handled yet, indicator or not);
// - no coroutine of a behaviour in it sleeping kFillWaitSeconds or less (a fill on its way,
//   such as result lines coming in one by one), nor of one in a filler (SetFillers: the reply
//   receivers, which redraw a screen a moment after its reply);
// - no other screen drawn after it covering the whole screen with an opaque widget, and no
//   cover panel open (SetCoverPanels: the loading screen of a scene that is coming up), for up
//   to kMaxCoverSeconds after it opened;
// - its widgets (name, place and size on screen to a quarter pixel, colour, depth, text or
//   sprite of every active one) the same for kSteadyFrames frames in a row;
// or once kMaxSettleSeconds of paced time (Time::pacedTimeAsDouble: each frame's real length up
// to the game's longest step, paused or not, so a starved machine's long frames do not end the
// wait before the game has shown it) have passed since it opened or was last covered; past that
// cap an open panel sliding in or out as a whole (a one-shot tween on its own object: a tip
// coming in) is still waited for, up to the cap again (what moves inside a panel, such as the
// numbers flying over a fight, does not hold it). A panel that closes before it settles is not shot, nor is a wait
// panel ever. Panels ready in the same frame share one picture. ShootPending shoots the panels
// still waiting at once (before the play script presses on the screen); Shoot takes a picture
// at once (the play script's `shot NAME`).
//
// Every picture is the whole screen as the UI cameras draw it (UIRenderer::RenderScreen), named
// "NNN-frameF-Name.png": NNN counts the pictures of the run from 001, F is the frame, Name the
// panel object's name without "(Clone)" (or the shot's name; panels sharing a picture: their
// names joined by '+', at most kNamesPerPicture and "+Nmore"); characters other than letters,
// digits, '-', '_' and '.' become '_', so an object name never steers the path. After each
// picture "index.html" in the folder is written anew: the pictures in order with their frame,
// name and the play-script line that was running (SetContext).
//
// Every picture is looked at (ScreenCheck) as it is taken, with the record of which widgets moved
// lately (WidgetMotion, noted in AfterFrame): each finding is logged as
// "screen check: FILE: KIND PATH: DETAIL", or, when a rule of the reviewed list
// (SetExceptions) matches it, "screen check: FILE: reviewed KIND PATH: DETAIL (REASON)", and
// listed under its picture in the index. Finish logs the lines of the rules the run used
// ("screen check: exception lines matched: N ...") and the totals.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/widgets/ScreenCheck.h"
#include "platform/widgets/WidgetMotion.h"

namespace widgets {

class UIPanel;

class PanelScreenshots {
public:
    static constexpr double kMaxSettleSeconds = 3.0;
    static constexpr int kSteadyFrames = 3;
    static constexpr double kFillWaitSeconds = 1.0;
    static constexpr size_t kNamesPerPicture = 4;
    static constexpr double kMaxCoverSeconds = 10.0;

    struct Entry {
        std::string file;   // file name in the folder
        long long frame = 0;
        std::string name;   // the panel's (or the shot's) name; panels sharing it: "A + B"
        bool shot = false;  // taken by Shoot
        bool late = false;  // a panel that had not settled after kMaxSettleSeconds
        std::string line;   // the play-script line running then ("" without a script)
        struct Finding {
            ScreenFinding finding;
            std::string reason;  // the reviewed list's reason ("" when not on it)
        };
        std::vector<Finding> findings;
    };

    explicit PanelScreenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Creates the folder; false with `error` set when it cannot be made.
    bool Prepare(std::string* error = nullptr);
    // Call once after every frame; returns the files written for it. A picture that cannot be
    // drawn or written is logged and the run goes on.
    std::vector<std::filesystem::path> AfterFrame(long long frame);
    // One picture now of the panels still waiting for theirs, as they stand (the play script is
    // about to press on the screen, which may close them); the files written.
    std::vector<std::filesystem::path> ShootPending(long long frame);
    // A picture of the screen now, named by `name`; nullopt (logged) when it cannot be written.
    std::optional<std::filesystem::path> Shoot(long long frame, std::string_view name);
    // The play-script line running now, for the pictures that follow ("" for none).
    void SetContext(std::string line) { context_ = std::move(line); }
    // Whether the screen has settled: no panel waits for its picture and the screen is Quiet
    // (a `shot` waits for this).
    bool Calm() const { return pending_.empty() && Quiet(waitPanels_) && !RepliesAwaited() && !FillersBusy(fillers_); }
    // Every screen that opened has had its picture taken.
    bool AllShot() const { return pending_.empty(); }
    // No wait panel of these names open, and in no open panel a one-shot tween running or a
    // coroutine filling it (Filling).
    static bool Quiet(const std::vector<std::string>& waitPanels);
    // The heading of the index page (the play script run) and its last line (how the run ended);
    // the index is written anew with it.
    void SetRunTitle(std::string title) { title_ = std::move(title); }
    void SetOutcome(std::string outcome);
    // The page with the run's heading after its title and its outcome at its end.
    static std::string WithRunNotes(const std::string& page, const std::string& title, const std::string& outcome);
    // The names (without "(Clone)") of the panels that stand for a reply still outstanding.
    void SetWaitPanels(std::vector<std::string> names) { waitPanels_ = std::move(names); }
    // The names of root objects of the scenes whose behaviours fill screens from outside them
    // (the reply receivers): see above.
    void SetFillers(std::vector<std::string> names) { fillers_ = std::move(names); }
    // Whether a coroutine of a behaviour in a root object of these names (in any loaded scene)
    // sleeps kFillWaitSeconds or less.
    static bool FillersBusy(const std::vector<std::string>& fillers);
    // Whether a reply the screens asked for is still on its way (unset: never).
    void SetRepliesAwaited(std::function<bool()> awaited) { repliesAwaited_ = std::move(awaited); }
    bool RepliesAwaited() const { return repliesAwaited_ && repliesAwaited_(); }
    // The names (without "(Clone)") of the panels that cover the screen while a scene comes up:
    // while one is open no other screen is shot.
    void SetCoverPanels(std::vector<std::string> names) { coverPanels_ = std::move(names); }
    // The reviewed findings of the screen check.
    void SetExceptions(ScreenExceptions exceptions) { exceptions_ = std::move(exceptions); }
    // Logs the rules of the reviewed list that matched no finding, and the totals.
    void Finish();
    // Findings so far that no rule matched.
    size_t unreviewed() const { return unreviewed_; }

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The file name part for a panel object's name.
    static std::string FileName(std::string_view objectName);
    // Whether nothing animates the panel's look: see above.
    static bool Settled(const UIPanel& panel);
    // Whether an open screen itself (its panel's own object) moves, scales or fades in a one-shot
    // tween: a screen sliding in or out, which ends by itself.
    static bool Entering();
    // Whether another screen drawn after the panel covers the whole screen: see above.
    static bool Covered(const UIPanel& panel);
    // Whether the panel is a screen (lies under the interface camera's root): see above.
    static bool IsScreen(const UIPanel& panel);
    // Whether a coroutine in the panel sleeps kFillWaitSeconds or less: see above.
    static bool Filling(const UIPanel& panel);
    // A hash of how the panel's active widgets stand: see above.
    static uint64_t Signature(const UIPanel& panel);
    // The index page of the entries (file names and texts escaped for HTML).
    static std::string IndexHtml(const std::vector<Entry>& entries);

private:
    struct Pending {
        int id = 0;
        double at = 0;        // paced time (Time::pacedTimeAsDouble) it opened, or was last covered
        double openedAt = 0;  // paced time it opened
        uint64_t signature = 0;         // of the last frame
        int steady = 0;                 // frames in a row with that signature
    };
    bool IsWaitPanel(const UIPanel& panel) const;
    std::vector<std::filesystem::path> WriteTogether(long long frame, const std::vector<UIPanel*>& panels,
                                                     bool late);
    bool Write(long long frame, const std::string& name, const std::string& filePart, bool shot, bool late,
               std::filesystem::path* file);

    std::filesystem::path folder_;
    std::unordered_set<int> open_;  // instance ids of the panels open after the last frame
    std::vector<Pending> pending_;  // opened, not shot yet, in the order they opened
    std::vector<Entry> entries_;
    std::string context_;
    std::vector<std::string> waitPanels_, coverPanels_;
    std::function<bool()> repliesAwaited_;
    std::vector<std::string> fillers_;
    ScreenExceptions exceptions_;
    WidgetMotion motion_;  // noted after every frame: what the findings name moved lately
    size_t unreviewed_ = 0, reviewed_ = 0;
    std::string title_, outcome_;
};

}  // namespace widgets
