/*
 * Works out row heights and takes an unsent message back out of a conversation.
 */
#include "sdk/popup/service/QuestionThread.h"

#include "platform/device/DeviceViews.h"

namespace sdk {

double QuestionThread::RowHeight(const std::vector<QuestionThreadEntry>& thread, int row) {
    if (row < 0 || row >= static_cast<int>(thread.size())) return 0;
    return thread[static_cast<size_t>(row)].view->frame.height + 10;
}

bool QuestionThread::DropUnsent(std::vector<QuestionThreadEntry>& thread, const std::string& message) {
    if (thread.empty()) return false;
    // With welcome, "hi", waiting, dropping "hi" removes the last two and returns true; with
    // welcome, "hi" it removes one and returns false.
    if (thread.back().text == message) {
        thread.pop_back();
        return false;
    }
    thread.pop_back();  // the waiting notice
    if (!thread.empty() && thread.back().text == message) thread.pop_back();
    return true;
}

}  // namespace sdk
