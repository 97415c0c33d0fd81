#pragma once
// The older online-question thread: one work form as chat bubbles (the service's left, the
// player's right, one label per UTF-16 unit in a 140-point column) with a one-line input and a
// send button. A new question (`isNewQuestion`) opens a form with its first message, with the
// picker's type and sort; later messages, and every message on an existing question, are
// follow-ups. Each records reply rebuilds the whole conversation; the records are reloaded every
// 180 s, also for a solved form (whose input is disabled). Each request carries its kind, so a
// reload during a send cannot take the send's reply for records. Layout "OnLineViewController"
// ("iPadOnLineViewController" on a pad) of "kvBundle.bundle"; presented modally, portrait only.
// No message text, contact or e-mail reaches a log line. Main thread.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/device/ScrollViews.h"
#include "sdk/popup/service/QuestionThread.h"

namespace device {
class UIButton;
class UITextField;
class NSTimer;
class FormRequest;
struct Notification;
}

namespace sdk {

class OnLineViewController : public device::UIViewController,
                             public device::UITableViewDataSource,
                             public device::UITableViewDelegate,
                             public device::UITextFieldDelegate {
public:
    static constexpr const char* kNib = "OnLineViewController";
    static constexpr const char* kPadNib = "iPadOnLineViewController";
    static constexpr const char* kWelcome = QuestionThread::kWelcome;
    static constexpr const char* kWaiting = QuestionThread::kWaiting;
    static constexpr const char* kClosed = "此次提问已结束，如未解决请返回首页重新提问。谢谢!";
    static constexpr const char* kSendFailed = "发送失败";
    static constexpr double kReloadSeconds = 180;
    static constexpr size_t kInputLimit = 300;  // UTF-16 units
    static constexpr double kColumn = 140, kLine = 18;
    static constexpr int kTimeLabelTag = 10089;
    enum Flag { kOpenForm = 800, kListRecords = 801, kFollowUp = 802 };

    using ThreadEntry = QuestionThreadEntry;

    ~OnLineViewController() override;
    std::string className() const override { return kNib; }
    static std::shared_ptr<OnLineViewController> Create();

    // Actions.
    void submit(device::UIView& sender);
    void goBackToIndex(device::UIView& sender);

    void sendMessage(const std::string& text);
    void mobileSubmitForm(const std::string& text);
    void mobileContinueAsk(const std::string& text);
    void queryRecordLog();
    void msgSendFailedLogic();
    // Sorts the records in place by "operateDate" (insertion sort: a record moves before
    // another only when that one is strictly later; unreadable times never move) and returns them.
    static std::vector<nlohmann::json>& recordsSortedByTime(std::vector<nlohmann::json>& records, size_t length);
    std::shared_ptr<device::UIView> bubbleView(const std::string& text, bool fromSelf);
    std::shared_ptr<device::UIView> assembleMessageAtIndex(const std::string& text, bool fromSelf);
    static void getImageRange(const std::string& text, std::vector<std::string>* list);
    static std::string getDeviceSystemTime();
    void viewAddGestureRecognizer();
    void myTouchEvent();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }

    // Table.
    int numberOfRowsInSection(device::UITableView&, int) override { return static_cast<int>(chatArray.size()); }
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    void scrollViewWillBeginDecelerating(device::UIScrollView&) override { HideKeyboard(); }
    // Input.
    bool shouldChangeCharactersInRange(device::UITextField&, size_t location, size_t length,
                                       const std::string& replacement) override;
    bool textFieldShouldReturn(device::UITextField& field) override;
    void textFieldDidBeginEditing(device::UITextField&) override;
    void textFieldDidEndEditing(device::UITextField&) override {}

    // State.
    bool isKeyBoardOpen = false;
    bool isNewQuestion = false;
    bool isFinished = false;
    bool tipFlag = false;
    bool tipFirst = false;
    int httpFlag = 0;
    std::vector<ThreadEntry> chatArray;
    std::string worformId;
    std::weak_ptr<device::NSTimer> timerload;
    std::vector<nlohmann::json> sort;
    std::string workContent, msgContent;
    // Outlets.
    std::shared_ptr<device::UITableView> faqTable;
    std::shared_ptr<device::UIView> submitPane;
    std::shared_ptr<device::UITextField> q_field;
    std::shared_ptr<device::UIButton> submitBtn;

private:
    void Send(int flag, const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
              const std::string& text);
    void requestFinished(device::FormRequest& request, int flag, const std::string& text);
    void requestFailed(device::FormRequest& request, int flag);
    void RebuildFromRecords(const nlohmann::json& body);
    void SendFailed();
    ThreadEntry Entry(const std::string& text, bool fromSelf);
    void ScrollToBottom();
    void HideKeyboard();
    bool OnField(device::CGPoint point) const;
    void StopTimer();
    void keyBoardWillShow(const device::Notification& n);
    void keyBoardWillHide();
};

}  // namespace sdk
