/*
 * A listener registered for the object's lifetime copies each engine log line with its type into a
 * list, and the queries read that list under the same mutex, handing out copies.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    id_ = engine::Debug::AddListener([this](engine::LogType type, std::string_view line) {
        std::lock_guard<std::mutex> guard(lock_);
        lines_.emplace_back(type, std::string(line));
    });
}

// Unregisters while lock_ and lines_ still exist: the members are destroyed only after this body,
// and the listener writes to both.
LogCapture::~LogCapture() { engine::Debug::RemoveListener(id_); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.second);
    return out;
}

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.first == engine::LogType::Error) out.push_back(l.second);
    return out;
}

// Takes no lock here, since Count takes it and std::mutex is not recursive.
bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(const std::string& fragment) const {
    std::lock_guard<std::mutex> guard(lock_);
    size_t n = 0;
    for (auto& l : lines_)
        if (l.second.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    lines_.clear();
}

}  // namespace testsupport
