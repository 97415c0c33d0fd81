#pragma once
// The online question thread: the player's latest work form of the last month as a chat of
// speech bubbles, a growing input and a send button. No form (or a finished latest one): the
// welcome waits and the next message opens a new form; an open form: its section (welcome,
// question, waiting notice, records) and follow-ups, refreshed every 180 s; a pull past the top
// loads the next earlier form's section above. Going back posts "refreshlist". Its layout is
// "PopMyquestionViewController" ("_Ipad" on a pad) of "kvBundle.bundle". Landscape only.
//
// A message sent before any list-forms reply succeeded opens a new form, so its text is never
// lost. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScrollViews.h"
#include "sdk/popup/service/QuestionThread.h"
#include "platform/device/WebView.h"
#include "sdk/popup/service/QuestionService.h"

namespace device {
class UILabel;
class UIButton;
class NSTimer;
class FormRequest;
}

namespace sdk {

class PopMyquestionViewController : public device::UIViewController,
                                    public device::UITableViewDataSource,
                                    public device::UITableViewDelegate,
                                    public device::UITextViewDelegate,
                                    public device::UIGestureRecognizerDelegate {
public:
    static constexpr const char* kNib = "PopMyquestionViewController";
    static constexpr const char* kWelcome = QuestionThread::kWelcome;
    static constexpr const char* kWaiting = QuestionThread::kWaiting;
    static constexpr double kRefreshSeconds = 180;
    static constexpr size_t kInputLimit = 300;  // UTF-16 units

    enum Flag { kListForms = 500, kOpenForm = 800, kListRecords = 801, kFollowUp = 802 };

    using ThreadEntry = QuestionThreadEntry;

    ~PopMyquestionViewController() override;
    std::string className() const override { return kNib; }
    // Loads the layout for the device; null (logged) when it does not load.
    static std::shared_ptr<PopMyquestionViewController> Create();

    // Actions.
    void submit(device::UIView& sender);
    void goBackToIndex(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void dismisskeyboard(device::UIView& sender);

    void sendMessage(const std::string& text);
    void msgSendFailedLogic();
    void refreshdata();
    void getAllQuestion();
    void queryRecordLog();
    void setData();
    void clearinput();
    // The bubble view of a text (its label from assembleMessageAtIndex).
    std::shared_ptr<device::UIView> bubbleView(const std::string& text, bool fromSelf);
    std::shared_ptr<device::UILabel> assembleMessageAtIndex(const std::string& text, bool fromSelf);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskLandscape; }

    // Table.
    int numberOfRowsInSection(device::UITableView&, int) override { return static_cast<int>(chatArray.size()); }
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    void scrollViewWillBeginDecelerating(device::UIScrollView&) override;
    void scrollViewDidEndDragging(device::UIScrollView& scrollView, bool decelerate) override;
    // Input.
    bool shouldChangeTextInRange(device::UITextView&, size_t location, size_t length, const std::string& replacement) override;
    void textViewDidChange(device::UITextView&) override;
    // The tap that hides the keyboard: not one on the input, which takes the keyboard instead.
    bool gestureRecognizerShouldBegin(device::UIGestureRecognizer& recognizer) override;

    // State.
    bool isNewQuestion = false;
    bool isFinished = false;
    bool tipFirst = false;
    bool refresh = false;
    int httpFlag = 0;
    std::vector<ThreadEntry> chatArray;
    std::string worformId;
    std::weak_ptr<device::NSTimer> timerload;
    std::vector<WorkFormRecord> sort;
    std::string workContent, msgContent, asktime;
    std::vector<std::shared_ptr<WorkFormModel>> questionlist;
    std::shared_ptr<WorkFormModel> currentmodel;
    // The entries at the end that are the latest form's records and follow-ups.
    size_t latestTail = 0;

    // Outlets.
    std::shared_ptr<device::UILabel> inputnotice, timelabel;
    std::shared_ptr<device::UIView> mainview, submitPane;
    std::shared_ptr<device::UITableView> faqTable;
    std::shared_ptr<device::UITextView> q_field;
    std::shared_ptr<device::UIButton> submitBtn;

private:
    void requestFinished(device::FormRequest& request, int flag, bool wasRefresh, std::shared_ptr<WorkFormModel> model);
    void requestFailed(device::FormRequest& request, int flag);
    void FormsReply(const PassportReply& reply);
    void RecordsReply(const PassportReply& reply, bool wasRefresh, const std::shared_ptr<WorkFormModel>& model);
    void SendFailed(bool followUp);
    void Append(const std::string& text, bool fromSelf);
    ThreadEntry Entry(const std::string& text, bool fromSelf);
    void StartTimer();
    void StopTimer();
    void HideKeyboard();
    void LayOutInput();
    void keyboardwillshow(const device::Notification& n);
    void keyboardwillhide();
    double Scale() const;

    bool formsKnown_ = false;  // a list-forms reply succeeded
    // The tap-to-hide recogniser on the screen's view (owned by the view), added at the first
    // appearance and kept by the later ones. The view may outlive the screen (a tap that closes
    // the screen is still being delivered), so the screen takes itself off as its delegate.
    std::weak_ptr<device::UIGestureRecognizer> tapToHide_;
};

}  // namespace sdk
