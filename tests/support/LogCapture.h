#pragma once
// Collects engine log lines while in scope, so a test can assert what was reported.
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;                 // every captured line, in order
    std::vector<std::string> Errors() const;                // only LogError lines
    bool Contains(const std::string& fragment) const;       // any line containing the fragment
    size_t Count(const std::string& fragment) const;        // lines containing the fragment
    void Clear();

private:
    mutable std::mutex lock_;
    std::vector<std::pair<engine::LogType, std::string>> lines_;
    int id_;
};

}  // namespace testsupport
