// Parsing of an animated emoticon's frame list.
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/engine/Debug.h"
#include "tables/ActivityRows.h"

namespace game {

namespace {
// Reads a decimal number of seconds; false when the text is not one.
bool ParseSeconds(std::string_view text, float& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text, so "0.5s" fails. from_chars also reads "inf" and
    // "nan", which the last test rejects. On failure out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}
}  // namespace

// Parses on the first call and returns the cached list afterwards; null means the emoticon is not
// animated. The pointer refers to a member, so it must not outlive the emoticon.
const std::vector<Frame>* Emoticon::GetFrames() const {
    if (frames_) return &*frames_;
    if (!isAnimation_) return nullptr;
    // Created before parsing, so a broken list is cached too and its error is logged once.
    frames_.emplace();
    std::string_view list = sprite_;
    size_t start = 0;
    while (true) {
        size_t end = list.find(';', start);
        std::string_view entry = list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t colon = entry.find(':');
        float seconds = 0.0f;
        bool ok = colon != std::string_view::npos;
        if (ok) {
            std::string_view time = entry.substr(colon + 1);
            // Text after a second colon is ignored: "a:0.2:x" gives sprite "a" and 0.2 seconds.
            time = time.substr(0, time.find(':'));
            ok = ParseSeconds(time, seconds);
        }
        if (!ok) {
            framesBroken_ = true;
            engine::Debug::LogError("Emoticon: bad frame entry \"" + std::string(entry) + "\" in the frame list of " +
                                    symbol_);
            // Frames read before the bad entry stay in the list.
            break;
        }
        frames_->push_back(Frame{std::string(entry.substr(0, colon)), seconds});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return &*frames_;
}

}  // namespace game
