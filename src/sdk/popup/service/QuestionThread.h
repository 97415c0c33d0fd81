#pragma once
// What the two question-thread screens share: a bubble of the conversation, the first notices,
// the row heights and the dropping of a message that was not sent. Main thread.
#include <memory>
#include <string>
#include <vector>

namespace device {
class UIView;
}

namespace sdk {

struct QuestionThreadEntry {
    std::string text;
    std::string speaker;  // "self" or "other"
    std::shared_ptr<device::UIView> view;
};

class QuestionThread {
public:
    static constexpr const char* kWelcome = "欢迎使用维柯在线提问功能,请详细描述您的问题，以便我们能快速解决，谢谢！";
    static constexpr const char* kWaiting = "请耐心等待，我们正在为您分配相关人员进行处理!";

    // A row's height: its bubble's and 10; 0 for a row outside the thread.
    static double RowHeight(const std::vector<QuestionThreadEntry>& thread, int row);
    // Drops the message that was not sent: the last entry when it is that message, otherwise the
    // last entry (the waiting notice) and the message before it, if it is that one. True when the
    // waiting notice went (the screen shows it again with the next message). An empty thread
    // stays and is false.
    static bool DropUnsent(std::vector<QuestionThreadEntry>& thread, const std::string& message);
};

}  // namespace sdk
