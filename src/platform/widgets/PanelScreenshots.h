#pragma once
// PanelScreenshots: a picture of the screen whenever a panel opens, for the client's
// `--screenshot-dir` and for reviewing a run screen by screen.
//
// After each frame, the panels that are enabled and active now but were not after the
// previous frame have opened; for each one that is not inside another panel that opened in the
// same frame, the screen is drawn (once per frame) and written as "frame<N>-<PanelName>.png"
// in the folder. The name is the panel object's without "(Clone)"; characters other than
// letters, digits, '-', '_' and '.' become '_', so an object name never steers the path.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace widgets {

class PanelScreenshots {
public:
    explicit PanelScreenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Creates the folder; false with `error` set when it cannot be made.
    bool Prepare(std::string* error = nullptr);
    // Call once after every frame; returns the files written for it. A picture that cannot be
    // drawn or written is logged and the run goes on.
    std::vector<std::filesystem::path> AfterFrame(long long frame);

    const std::filesystem::path& folder() const { return folder_; }
    // The file name part for a panel object's name.
    static std::string FileName(std::string_view objectName);

private:
    std::filesystem::path folder_;
    std::unordered_set<int> open_;  // instance ids of the panels open after the last frame
};

}  // namespace widgets
