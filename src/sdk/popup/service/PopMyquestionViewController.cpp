/*
 * Runs a chat thread between the player and customer service over QuestionService requests. An
 * appearance empties the thread and asks for the forms; that reply settles whether a form is open,
 * finished or absent, and from there the records are loaded and the refresh timer starts. The rows
 * live in chatArray, each with its ready-built bubble view, and the table reads them by index, so
 * a change to the array has to be followed by reloadData. Sending draws the message before the
 * server answers and takes it back if the send fails. latestTail counts the rows at the end of
 * chatArray that a refresh may replace, so code that adds or drops rows there must keep it in
 * step. Callbacks hold the screen weakly and do nothing once it is gone.
 */
#include "sdk/popup/service/PopMyquestionViewController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"

namespace sdk {

namespace {

using Screen = PopMyquestionViewController;

// Runs at static initialisation, so the class is registered before a layout asks for it. The comma
// expression discards the builder chain's result and leaves true as the value. The quoted names
// tie the layout to the members: renaming one there needs the same change here.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("inputnotice", &Screen::inputnotice, true)
         .outlet("mainview", &Screen::mainview, true)
         .outlet("timelabel", &Screen::timelabel, true)
         .outlet("faqTable", &Screen::faqTable, true)
         .outlet("submitPane", &Screen::submitPane, true)
         .outlet("q_field", &Screen::q_field, true)
         .outlet("submitBtn", &Screen::submitBtn, true)
         .action("submit", &Screen::submit)
         .action("goBackToIndex", &Screen::goBackToIndex)
         .action("dismiss", &Screen::dismiss)
         .action("dismisskeyboard", &Screen::dismisskeyboard),
     true);

// Toast for a request that cannot be sent or gets no readable reply; kSendFailed is for a readable
// reply that refuses to open a form.
constexpr const char* kNetworkError = "网络异常，请稍后再试";
constexpr const char* kSendFailed = "发送失败";

bool IsPad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

// Parses with exceptions switched off, so malformed text yields a discarded value instead of a
// throw. Valid JSON that is not an object, such as an array or a bare number, is refused too.
bool IsJsonObject(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    return !doc.is_discarded() && doc.is_object();
}

// Makes a bubble picture stretchable around a single point 30 down and 40 across. An image 60 wide
// and 50 high gets a bottom inset of 19 and a right inset of 19, which leaves 1 by 1 to stretch,
// so the corners and the tail keep their shape. The max keeps the insets from going negative for a
// smaller image. Null when the image is not found.
std::shared_ptr<device::UIImage> Bubble(const char* file) {
    auto image = VeskoUtil::imagesNamedFromCustomBundle(file);
    if (!image) return nullptr;
    const device::CGSize s = image->size();
    return image->resizableImageWithCapInsets({30, 40, std::max(0.0, s.height - 31), std::max(0.0, s.width - 41)});
}

}  // namespace

// The tap's delegate and the keyboard observers hold a bare pointer to this screen, so both are
// taken off here; otherwise a later tap or keyboard notification would reach a destroyed object.
PopMyquestionViewController::~PopMyquestionViewController() {
    if (auto tap = tapToHide_.lock()) tap->delegate = nullptr;
    StopTimer();
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<PopMyquestionViewController> PopMyquestionViewController::Create() {
    return PopupScreens::Load<PopMyquestionViewController>(kNib, "pop-up SDK: the question thread's layout does not load; it does not open");
}

// Factor for the input bar's sizes: its one-line height of 35 becomes 70 on a pad, and its growth
// limit of 60 becomes 120.
double PopMyquestionViewController::Scale() const {
    return IsPad() ? 2 : 1;
}

void PopMyquestionViewController::viewDidLoad() {
    PopBoxUtil::addShadow(mainview.get());
}

// Starts the thread afresh at every appearance, not just the first: rows, tail count and delegates
// are set again and the forms are asked for anew.
void PopMyquestionViewController::viewWillAppear(bool) {
    mainview->layer.cornerRadius = 3;
    mainview->clipsToBounds = true;
    faqTable->delegate = this;
    faqTable->dataSource = this;
    q_field->delegate = this;
    tipFirst = true;
    chatArray.clear();
    // Has to be zeroed together with chatArray, since it counts rows at that array's end.
    latestTail = 0;
    timelabel->text = QuestionService::DeviceTime(QuestionService::Now());
    auto& centre = device::NotificationCenter::defaultCenter();
    // Every appearance sets these up: the old observers and tap go first, or they would stack.
    centre.removeObserver(this);
    centre.addObserver(this, device::kKeyboardWillShow, [this](const device::Notification& n) { keyboardwillshow(n); });
    centre.addObserver(this, device::kKeyboardWillHide, [this](const device::Notification&) { keyboardwillhide(); });
    if (tapToHide_.expired()) {
        // The weak pointer is of the base type, so the callback locks it and casts it back to this
        // class. A strong capture would let the view's recogniser keep the screen alive.
        std::weak_ptr<device::UIViewController> weak = weak_from_this();
        auto tap = std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer&) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->HideKeyboard();
        });
        tap->delegate = this;
        tapToHide_ = tap;
        view->addGestureRecognizer(std::move(tap));
    }
    // The emptied thread is drawn at once: rows kept from the old list would point past its end.
    faqTable->reloadData();
    getAllQuestion();
}

bool PopMyquestionViewController::gestureRecognizerShouldBegin(device::UIGestureRecognizer& recognizer) {
    // By the touch's own view, not its place: the keyboard the tap brought up has moved the panel.
    const std::shared_ptr<device::UIView> touched = recognizer.touchView.lock();
    // Climbs from the touched view through its parents, so a touch on something inside the input
    // counts as one on the input. With no touched view the loop does not run and the tap begins.
    for (const device::UIView* v = touched.get(); v != nullptr; v = v->superview())
        if (v == q_field.get()) return false;
    return true;
}

// ---- requests ----

void PopMyquestionViewController::getAllQuestion() {
    // Replies are told apart by the flag captured in the callbacks, not by httpFlag, which a later
    // request overwrites while this one is still under way.
    httpFlag = kListForms;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    auto request = QuestionService::Send(
        QuestionService::kListForms, QuestionService::ListFormsFields(QuestionService::kAllStates, QuestionService::Now()),
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r, kListForms, false, nullptr);
        },
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, kListForms);
        });
    if (!request) {
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    PopBoxUtil::startLoading(faqTable.get());
}

// Asks for the records of one form. A refresh uses worformId, the form that follow-ups go to; any
// other load uses currentmodel, which a pull may have moved to an earlier form. With no
// currentmodel nothing is sent.
void PopMyquestionViewController::queryRecordLog() {
    if (!currentmodel) return;
    // Whether this is a refresh and which form it is for are fixed now and travel with the
    // callback: a timer tick or a pull can change refresh and currentmodel before the reply
    // arrives.
    const bool wasRefresh = refresh;
    const std::string id = wasRefresh ? worformId : currentmodel->getWorkFormId();
    std::shared_ptr<WorkFormModel> model = currentmodel;
    httpFlag = kListRecords;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    auto request = QuestionService::Send(
        QuestionService::kListRecords, QuestionService::ListRecordsFields(id),
        [weak, wasRefresh, model](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock()))
                self->requestFinished(r, kListRecords, wasRefresh, model);
        },
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, kListRecords);
        });
    if (!request) {
        refresh = false;
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    PopBoxUtil::startLoading(faqTable.get());
}

// Common end of the four requests. A reply has to pass two tests, status 200 and a JSON object as
// its body, before it is handed on by flag. A listing that comes back with status 500 is just
// logged, one with status 200 and an unreadable body also shows the toast, and a failed send shows
// the toast in both cases.
void PopMyquestionViewController::requestFinished(device::FormRequest& request, int flag, bool wasRefresh,
                                                  std::shared_ptr<WorkFormModel> model) {
    PopBoxUtil::stopLoading(faqTable.get());
    const bool send = flag == kOpenForm || flag == kFollowUp;
    const PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200 || !IsJsonObject(request.responseString())) {
        engine::Debug::LogWarning("question thread: the reply to " + std::to_string(flag) + " does not read (status " +
                                  std::to_string(reply.status) + ")");
        if (reply.status == 200 || send) PopBoxUtil::showToast(kNetworkError);
        // A message whose sending cannot be confirmed goes back into the input.
        if (send) SendFailed(flag == kFollowUp);
        return;
    }
    switch (flag) {
        case kListForms:
            FormsReply(reply);
            break;
        case kListRecords:
            RecordsReply(reply, wasRefresh, model);
            break;
        case kOpenForm:
            // From here the next message is a follow-up to the new form. The tail is zero because
            // the rows now shown are not records of that form, so a refresh adds below them and
            // drops none.
            if (reply.msgcode == 1) {
                isFinished = false;
                isNewQuestion = false;
                worformId = QuestionService::CreatedFormId(reply);
                latestTail = 0;
                engine::Debug::Log("question thread: a new work form was opened");
            } else {
                PopBoxUtil::showToast(kSendFailed);
                SendFailed(false);
            }
            break;
        case kFollowUp:
            // The refusal is shown in the server's own words, and the message is then taken back
            // as for a failed request.
            if (!QuestionService::FollowUpAccepted(reply)) {
                PopBoxUtil::showToast(reply.Text("message"));
                SendFailed(true);
            }
            break;
        default:
            break;
    }
}

// No reply came at all: the loading view is stopped, and for the two sending requests the text
// goes back to the input.
void PopMyquestionViewController::requestFailed(device::FormRequest&, int flag) {
    PopBoxUtil::stopLoading(faqTable.get());
    engine::Debug::LogWarning("question thread: request " + std::to_string(flag) + " got no reply");
    PopBoxUtil::showToast(kNetworkError);
    if (flag == kOpenForm || flag == kFollowUp) SendFailed(flag == kFollowUp);
}

// Takes over the list of forms, whose first entry is treated as the latest. A refused reply leaves
// the thread as it was and formsKnown_ unset; an accepted but empty list does set it, as it is a
// valid answer that there is no form.
void PopMyquestionViewController::FormsReply(const PassportReply& reply) {
    if (reply.msgcode != 1) {
        engine::Debug::LogWarning("question thread: the forms were refused (msgcode " + std::to_string(reply.msgcode) + ")");
        return;
    }
    formsKnown_ = true;
    questionlist.clear();
    // Forms are held by shared pointer because later code recognises one by its pointer:
    // currentmodel and the model sent along with a records request are compared with the list's
    // front.
    for (WorkFormModel& form : QuestionService::ReadForms(reply))
        questionlist.push_back(std::make_shared<WorkFormModel>(std::move(form)));
    if (!questionlist.empty()) {
        currentmodel = questionlist.front();
        worformId = currentmodel->getWorkFormId();
        isFinished = currentmodel->isSolved();
    } else {
        isNewQuestion = true;
    }
    setData();
}

// Chooses how the thread opens. No form: a welcome row and no records request. Finished form: a
// welcome row first, and the form's section is later inserted above it. Open form: no row yet, as
// its section brings its own welcome and waiting notice, which is why tipFirst goes off.
void PopMyquestionViewController::setData() {
    if (isNewQuestion || isFinished) {
        chatArray.push_back(Entry(kWelcome, false));
        if (isFinished) {
            tipFirst = true;
            queryRecordLog();
        } else {
            faqTable->reloadData();
        }
    } else {
        tipFirst = false;
        queryRecordLog();
        if (currentmodel) timelabel->text = currentmodel->getBeginTime();
    }
    // Started for a finished form too. Its ticks do nothing while isFinished is set and begin to
    // ask for records once a new form has been opened.
    StartTimer();
}

// Merges records in one of two ways. A refresh replaces the tail: with 5 rows, a tail of 2 and 3
// records in the reply, 2 rows go, 3 are added, and 6 rows remain with a tail of 3. Any other load
// puts a whole section on top, welcome, question, waiting notice and records, and leaves the rows
// below alone.
void PopMyquestionViewController::RecordsReply(const PassportReply& reply, bool wasRefresh,
                                               const std::shared_ptr<WorkFormModel>& model) {
    sort = QuestionService::ReadRecords(reply);
    std::vector<ThreadEntry> records;
    for (const WorkFormRecord& r : sort) records.push_back(Entry(r.content, r.fromPlayer()));
    const bool latest = !questionlist.empty() && model == questionlist.front();
    if (wasRefresh) {
        // Bounded by the row count, so the erase cannot start before the beginning of the array.
        const size_t drop = std::min(latestTail, chatArray.size());
        chatArray.erase(chatArray.end() - static_cast<std::ptrdiff_t>(drop), chatArray.end());
        latestTail = records.size();
        for (auto& e : records) chatArray.push_back(std::move(e));
    } else if (model) {
        std::vector<ThreadEntry> section;
        section.push_back(Entry(kWelcome, false));
        section.push_back(Entry(model->getContent(), true));
        section.push_back(Entry(kWaiting, false));
        const size_t count = records.size();
        for (auto& e : records) section.push_back(std::move(e));
        // Read before the insert, which would make it false. The section's records become the tail
        // only when they end the array: under a finished form's section the welcome row already
        // stands last, so the tail stays 0 there.
        const bool threadWasEmpty = chatArray.empty();
        chatArray.insert(chatArray.begin(), std::make_move_iterator(section.begin()), std::make_move_iterator(section.end()));
        if (latest && threadWasEmpty) latestTail = count;
        timelabel->text = model->getBeginTime();
    }
    refresh = false;
    faqTable->reloadData();
    // While the latest form is current the view goes to the last row. After a pull it goes to row
    // 0, where the earlier form's section has just been put in.
    if (chatArray.size() >= 2) {
        if (currentmodel && !questionlist.empty() && currentmodel == questionlist.front())
            faqTable->scrollToRowAtIndexPath({0, static_cast<int>(chatArray.size()) - 1},
                                             device::UITableView::ScrollPosition::Bottom, true);
        else
            faqTable->scrollToRowAtIndexPath({0, 0}, device::UITableView::ScrollPosition::Top, true);
    }
}

// The timer's tick. The refresh flag makes queryRecordLog ask by worformId and makes the reply
// replace the tail instead of adding a section.
void PopMyquestionViewController::refreshdata() {
    if (isFinished) return;
    refresh = true;
    queryRecordLog();
}

// Stops any running timer first, or a second forms reply would leave two ticking. The callback and
// the owner pointer are both weak, so the timer does not keep the screen alive.
void PopMyquestionViewController::StartTimer() {
    StopTimer();
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    timerload = device::NSTimer::scheduledTimerWeak(
        kRefreshSeconds, true,
        [weak](device::NSTimer&) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->refreshdata();
        },
        std::weak_ptr<void>(weak));
}

// timerload is a weak pointer, so resetting it alone would not end the timer; invalidate does.
// Harmless to call when none is running.
void PopMyquestionViewController::StopTimer() {
    if (auto timer = timerload.lock()) timer->invalidate();
    timerload.reset();
}

// ---- sending ----

void PopMyquestionViewController::submit(device::UIView&) {
    // Kept beyond the send, because a failure reported later needs the text twice: to find the
    // unsent bubble and to fill the input again.
    msgContent = q_field->text;
    if (msgContent.empty()) return;
    sendMessage(msgContent);
    clearinput();
}

// Shows the message at once, with the waiting notice below it if tipFirst is set, and then sends
// it as a new form or as a follow-up to worformId.
void PopMyquestionViewController::sendMessage(const std::string& text) {
    Append(text, true);
    if (tipFirst) {
        Append(kWaiting, false);
        tipFirst = false;
    }
    faqTable->reloadData();
    faqTable->scrollToRowAtIndexPath({0, static_cast<int>(chatArray.size()) - 1}, device::UITableView::ScrollPosition::Bottom,
                                     true);
    HideKeyboard();
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    // Without a successful forms reply the screen knows no form: the message opens one.
    const bool open = isNewQuestion || isFinished || !formsKnown_;
    // Fixed at the time of sending: isNewQuestion and isFinished can change before the reply
    // comes, and the reply must be read as the kind of request that was sent.
    const int flag = open ? kOpenForm : kFollowUp;
    auto finished = [weak, flag](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r, flag, false, nullptr);
    };
    auto failed = [weak, flag](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, flag);
    };
    httpFlag = flag;
    if (open) {
        auto request = QuestionService::Send(QuestionService::kOpenForm,
                                             QuestionService::OpenFormFields(text, QuestionService::Now()), finished, failed);
        if (!request) {
            PopBoxUtil::showToast(kNetworkError);
            SendFailed(false);
            return;
        }
        PopBoxUtil::startLoading(faqTable.get());
        return;
    }
    // The player's bubble joins the tail, so the next refresh replaces it with the server's record
    // of it instead of showing both. With 3 records shown the tail becomes 4. SendFailed takes the
    // count back if the message does not go out.
    ++latestTail;
    PopBoxUtil::startLoading(faqTable.get());
    auto request = QuestionService::Send(QuestionService::kFollowUp,
                                         QuestionService::FollowUpFields(worformId, text, QuestionService::Now()), finished,
                                         failed);
    if (!request) {
        PopBoxUtil::stopLoading(faqTable.get());
        PopBoxUtil::showToast(kNetworkError);
        SendFailed(true);
    }
}

// Undoes a send. The tail shrinks only for a follow-up whose bubble was still the last row and was
// really dropped: 6 rows with a tail of 3 become 5 with a tail of 2. If other rows have come in
// below it, the count stands.
void PopMyquestionViewController::SendFailed(bool followUp) {
    // The size and the last row have to be read before msgSendFailedLogic, which changes both.
    const size_t before = chatArray.size();
    const bool ownBubbleLast = !chatArray.empty() && chatArray.back().text == msgContent;
    msgSendFailedLogic();
    if (followUp && ownBubbleLast && chatArray.size() < before && latestTail > 0) --latestTail;
    q_field->text = msgContent;
    // The text given back is no typed edit: without this the placeholder that the send showed
    // would stay drawn over it, and the bar would keep the one-line height of the cleared field.
    inputnotice->hidden = !msgContent.empty();
    LayOutInput();
}

// When DropUnsent returns true, tipFirst goes back on, so the next message brings the waiting
// notice with it again.
void PopMyquestionViewController::msgSendFailedLogic() {
    if (chatArray.empty()) return;
    if (QuestionThread::DropUnsent(chatArray, msgContent)) tipFirst = true;
    faqTable->reloadData();
}

// ---- bubbles ----

std::shared_ptr<device::UILabel> PopMyquestionViewController::assembleMessageAtIndex(const std::string& text, bool fromSelf) {
    auto label = std::make_shared<device::UILabel>();
    label->font = device::UIFont::systemFontOfSize(IsPad() ? 26 : 13);
    label->numberOfLines = 0;
    label->lineBreakMode = device::NSLineBreakMode::CharWrap;
    label->backgroundColor = "clear";
    label->text = text;
    // Measured with the label's own font and wrapping, so both must be set before this. Text wraps
    // at the view's width less 176: a view 568 wide gives lines of up to 392.
    const device::CGSize size =
        device::TextMeasure::sizeWithFont(text, label->font, {view->frame.width - 176, 10000}, device::NSLineBreakMode::CharWrap);
    label->frame = {fromSelf ? 9.0 : 88.0, 20, size.width, size.height};
    return label;
}

// Sizes the bubble from its measured label. The picture is 12 higher than the text and starts 6
// above it, which leaves 6 free at top and bottom. The player's own bubble is set from the right:
// in a panel 400 wide, text 100 wide puts it at x 195, so the picture ends at 340, 10 short of the
// avatar at 350.
std::shared_ptr<device::UIView> PopMyquestionViewController::bubbleView(const std::string& text, bool fromSelf) {
    auto label = assembleMessageAtIndex(text, fromSelf);
    const double w = label->frame.width, h = label->frame.height;
    const double p = mainview->frame.width;
    auto bubble = std::make_shared<device::UIView>();
    bubble->backgroundColor = "clear";
    bubble->identifier = fromSelf ? "bubbleSelf" : "bubbleOther";
    auto image = std::make_shared<device::UIImageView>(Bubble(fromSelf ? "bubble2.png" : "bubble1.png"));
    image->frame = {fromSelf ? 0.0 : 55.0, 14, w + 45, h + 12};
    bubble->addSubview(image);
    bubble->addSubview(label);
    bubble->frame = fromSelf ? device::CGRect{p - (w + 45) - 60, 10, w + 95, h + 42} : device::CGRect{0, 0, w + 95, h + 42};
    return bubble;
}

// Builds the bubble view once, with the entry; cells later show that same view. The speaker
// strings are compared in cellForRowAtIndexPath, so the two places must agree.
PopMyquestionViewController::ThreadEntry PopMyquestionViewController::Entry(const std::string& text, bool fromSelf) {
    return {text, fromSelf ? "self" : "other", bubbleView(text, fromSelf)};
}

void PopMyquestionViewController::Append(const std::string& text, bool fromSelf) {
    chatArray.push_back(Entry(text, fromSelf));
}

std::shared_ptr<device::UITableViewCell> PopMyquestionViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                          device::NSIndexPath path) {
    auto cell = std::make_shared<device::UITableViewCell>();
    cell->backgroundColor = "clear";
    // A row outside the thread gets an empty cell rather than an index past the array's end.
    if (path.row < 0 || path.row >= static_cast<int>(chatArray.size())) return cell;
    const ThreadEntry& entry = chatArray[static_cast<size_t>(path.row)];
    const bool self = entry.speaker == "self";
    const double bubbleHeight = entry.view->frame.height;
    // Centres the avatar, counted as 48 high, beside the bubble: a bubble view 58 high gives y 5,
    // one 138 high gives 45. At 48 or less the result would not be positive, and 10 is used.
    const double y = (bubbleHeight - 48) / 2 > 0 ? (bubbleHeight - 48) / 2 : 10;
    auto avatar = std::make_shared<device::UIImageView>(VeskoUtil::imagesNamedFromCustomBundle(self ? "h2.png" : "h1.png"));
    avatar->identifier = self ? "avatarSelf" : "avatarOther";
    avatar->frame = {self ? mainview->frame.width - 50 : 10.0, y, 40, 40};
    cell->addSubview(avatar);
    cell->addSubview(entry.view);
    return cell;
}

double PopMyquestionViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    return QuestionThread::RowHeight(chatArray, path.row);
}

void PopMyquestionViewController::scrollViewWillBeginDecelerating(device::UIScrollView&) {
    HideKeyboard();
}

// A negative offset means the list was pulled past its top. The current form then moves one place
// along questionlist: with three forms, two pulls reach the third and a further one does nothing.
void PopMyquestionViewController::scrollViewDidEndDragging(device::UIScrollView& scrollView, bool) {
    if (scrollView.contentOffset().y >= 0 || questionlist.empty() || !currentmodel) return;
    auto it = std::find(questionlist.begin(), questionlist.end(), currentmodel);
    if (it == questionlist.end() || it + 1 == questionlist.end()) return;
    currentmodel = *(it + 1);
    refresh = false;  // a load of that form, whatever refresh is under way
    queryRecordLog();
}

// ---- input ----

bool PopMyquestionViewController::shouldChangeTextInRange(device::UITextView& field, size_t location, size_t,
                                                          const std::string& replacement) {
    // Return is never inserted. It closes the keyboard if something has been typed and does
    // nothing on an empty input; it does not send.
    if (replacement == "\n") {
        if (!field.text.empty()) HideKeyboard();
        return false;
    }
    // Goes by where the edit begins: one starting at 299 is let through, one at 300 is refused.
    if (location >= kInputLimit) return false;
    inputnotice->hidden = true;
    return true;
}

void PopMyquestionViewController::textViewDidChange(device::UITextView&) {
    LayOutInput();
}

// Fits the bar to the text. On a phone, content of 50 in a field of 35 grows field and pane by 15
// and moves the pane up by 15, so its lower edge stays put. From 60 on nothing changes. Content
// smaller than the field sets the bar back to 35 even if it needs 40; the next call then grows it
// by 5.
void PopMyquestionViewController::LayOutInput() {
    const double k = Scale();
    const double content = q_field->contentHeight();
    const double field = q_field->frame.height;
    if (content < field) {
        submitPane->frame.height = 35 * k;
        submitPane->frame.y = mainview->frame.height - 35 * k;
        q_field->frame.height = 35 * k;
    } else if (content < 60 * k) {
        const double grow = content - field;
        submitPane->frame.y -= grow;
        submitPane->frame.height += grow;
        q_field->frame.height = content;
    }
}

// Sets the one-line size directly, with the pane against the panel's lower edge, the same values
// LayOutInput falls back to.
void PopMyquestionViewController::clearinput() {
    const double k = Scale();
    inputnotice->hidden = false;
    q_field->text.clear();
    submitPane->frame.height = 35 * k;
    submitPane->frame.y = mainview->frame.height - 35 * k;
    q_field->frame.height = 35 * k;
}

void PopMyquestionViewController::HideKeyboard() {
    view->endEditing(true);
}

void PopMyquestionViewController::dismisskeyboard(device::UIView&) {
    HideKeyboard();
}

// Rests the panel's lower edge on the keyboard's top. With a view 320 high, a keyboard of 162 and
// a panel of 280, y becomes -122, so the panel's upper part leaves the screen while the input
// stays in sight.
void PopMyquestionViewController::keyboardwillshow(const device::Notification& n) {
    const double keyboard = n.keyboardEndFrame.height;
    const double y = view->frame.height - keyboard - mainview->frame.height;
    device::UIView::animate(0.25, [this, y] { mainview->frame.y = y; });
}

// Puts the panel back in the vertical middle: 280 in a view of 320 gives y 20.
void PopMyquestionViewController::keyboardwillhide() {
    const double y = (view->frame.height - mainview->frame.height) / 2;
    device::UIView::animate(0.25, [this, y] { mainview->frame.y = y; });
}

// ---- leaving ----

void PopMyquestionViewController::goBackToIndex(device::UIView&) {
    auto keep = shared_from_this();  // the navigation controller held the last reference
    StopTimer();
    if (auto* nav = navigationController()) nav->popViewControllerAnimated(false);
    device::NotificationCenter::defaultCenter().post("refreshlist", "");
}

// Closes the whole navigation controller, not just this screen as goBackToIndex does, and posts no
// "refreshlist".
void PopMyquestionViewController::dismiss(device::UIView&) {
    auto keep = shared_from_this();
    StopTimer();
    if (auto* nav = navigationController()) {
        // Held because removing its view or leaving its parent may release the last reference, and
        // nav is still used after the first of the two calls.
        auto navKeep = nav->shared_from_this();
        nav->view->removeFromSuperview();
        nav->removeFromParentViewController();
    }
}

}  // namespace sdk
