#pragma once
// PanelScreenshots: pictures of the screen for the client's `--screenshot-dir`, so a run can be
// read screen by screen like a storyboard.
//
// A panel that opens (enabled and active now, not after the previous frame; a panel inside
// another that opened in the same frame goes with the outer one) is shot once it has settled:
// no tween, fade or scale animation running on it or its parents (a one-shot tween anywhere
// below it or in another open panel, such as a cover fading out, counts too; a looping one
// there does not), or when kMaxSettleSeconds of game time
// (or of real time, while the game is paused) have passed since it opened. A panel that closes
// before it settles is not shot. Shoot takes a picture at once (the play script's `shot NAME`).
//
// Every picture is the whole screen as the UI cameras draw it (UIRenderer::RenderScreen), named
// "NNN-frameF-Name.png": NNN counts the pictures of the run from 001, F is the frame, Name the
// panel object's name without "(Clone)" (or the shot's name); characters other than letters,
// digits, '-', '_' and '.' become '_', so an object name never steers the path. After each
// picture "index.html" in the folder is written anew: the pictures in order with their frame,
// name and the play-script line that was running (SetContext).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace widgets {

class UIPanel;

class PanelScreenshots {
public:
    static constexpr double kMaxSettleSeconds = 3.0;

    struct Entry {
        std::string file;   // file name in the folder
        long long frame = 0;
        std::string name;   // the panel's (or the shot's) name
        bool shot = false;  // taken by Shoot
        std::string line;   // the play-script line running then ("" without a script)
    };

    explicit PanelScreenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Creates the folder; false with `error` set when it cannot be made.
    bool Prepare(std::string* error = nullptr);
    // Call once after every frame; returns the files written for it. A picture that cannot be
    // drawn or written is logged and the run goes on.
    std::vector<std::filesystem::path> AfterFrame(long long frame);
    // A picture of the screen now, named by `name`; nullopt (logged) when it cannot be written.
    std::optional<std::filesystem::path> Shoot(long long frame, std::string_view name);
    // The play-script line running now, for the pictures that follow ("" for none).
    void SetContext(std::string line) { context_ = std::move(line); }

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The file name part for a panel object's name.
    static std::string FileName(std::string_view objectName);
    // Whether nothing animates the panel's look: see above.
    static bool Settled(const UIPanel& panel);
    // The index page of the entries (file names and texts escaped for HTML).
    static std::string IndexHtml(const std::vector<Entry>& entries);

private:
    struct Pending {
        int id = 0;
        double gameAt = 0, realAt = 0;  // when it opened
    };
    bool Write(long long frame, const std::string& name, bool shot, std::filesystem::path* file);

    std::filesystem::path folder_;
    std::unordered_set<int> open_;  // instance ids of the panels open after the last frame
    std::vector<Pending> pending_;  // opened, not shot yet, in the order they opened
    std::vector<Entry> entries_;
    std::string context_;
};

}  // namespace widgets
