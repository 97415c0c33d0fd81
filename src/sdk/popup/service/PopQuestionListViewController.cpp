/*
 * Fetches the player's questions with one query per tab and shows one of the resulting lists in a
 * table. getALLData clears the arrival flags and sends the queries through Query; the answers come
 * back to requestFinished or requestFailed, told apart by the request's tag. Each tab keeps its
 * own shared list, and showarray points at the one the table reads, so a tab whose list has
 * arrived is shown without a new request. The request callbacks hold the screen weakly, so an
 * answer that comes after the screen is gone does nothing. viewDidLoad must run first, as it
 * creates the headview used later.
 */
#include "sdk/popup/service/PopQuestionListViewController.h"

#include <chrono>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/service/PopMyquestionViewController.h"
#include "sdk/popup/service/QuestionCell.h"
#include "sdk/popup/service/QuestionService.h"

namespace sdk {

namespace {

using Screen = PopQuestionListViewController;

// Registration happens as a side effect of static initialisation: the comma expression runs the
// builder chain and then yields true, a value nothing reads. The names are the layout's own and
// can differ from the members, as "all" does for allLabel. The outlets passed with true are the
// ones this code dereferences without a null check.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("panelview", &Screen::panelview, true)
         .outlet("all", &Screen::allLabel, true)
         .outlet("need", &Screen::needLabel, true)
         .outlet("solved", &Screen::solvedLabel, true)
         .outlet("allbtn", &Screen::allbtn)
         .outlet("needbtn", &Screen::needbtn)
         .outlet("solvedbtn", &Screen::solvedbtn)
         .outlet("maintable", &Screen::maintable, true)
         .action("getall", &Screen::getall)
         .action("getNeed", &Screen::getNeed)
         .action("getSolved", &Screen::getSolved)
         .action("askquestion", &Screen::askquestion)
         .action("goBack", &Screen::goBack)
         .action("dismiss", &Screen::dismiss)
         .action("setenable", &Screen::setenable),
     true);

constexpr const char* kNetworkError = "网络异常，请稍后再试";

bool IsPad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

// Tag 1 and unknown tags both fall to the default, the full state list; TitleOf falls back the
// same way, so filter and title agree.
const char* StatesOf(int tag) {
    switch (tag) {
        case Screen::kNeedTag:
            return QuestionService::kUnsolvedStates;
        case Screen::kSolvedTag:
            return QuestionService::kSolvedStates;
        default:
            return QuestionService::kAllStates;
    }
}

const char* TitleOf(int tag) {
    switch (tag) {
        case Screen::kNeedTag:
            return "待解决";
        case Screen::kSolvedTag:
            return "已解决";
        default:
            return "全部";
    }
}

}  // namespace

PopQuestionListViewController::~PopQuestionListViewController() {
    // The observer's callback captures a raw this, so it must be removed before the object goes.
    // The timer is held weakly and may already have ended, hence the lock.
    device::NotificationCenter::defaultCenter().removeObserver(this);
    if (auto timer = time.lock()) timer->invalidate();
}

std::shared_ptr<PopQuestionListViewController> PopQuestionListViewController::Create() {
    return PopupScreens::Load<PopQuestionListViewController>(kNib, "pop-up SDK: the question list's layout does not load; it does not open");
}

void PopQuestionListViewController::viewDidLoad() {
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    // The timer holds the screen weakly: it ends with the screen.
    time = device::NSTimer::scheduledTimerWeak(
        kRefreshSeconds, true,
        [weak](device::NSTimer&) {
            // weak_from_this gives a pointer to the base controller, so the cast restores the
            // screen's own type; a null result means the screen is gone.
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->getALLData();
        },
        std::weak_ptr<void>(weak));
    device::NotificationCenter::defaultCenter().addObserver(this, "refreshlist",
                                                            [this](const device::Notification&) { getALLData(); });
    PopBoxUtil::addShadow(panelview.get());
    panelview->layer.cornerRadius = 3;
    panelview->clipsToBounds = true;
    const device::CGRect t = maintable->frame;
    // The header is as large as the table and sits directly above its first row: for a table 300
    // high it starts at y = -300, so it comes into sight when the content is pulled down.
    headview = std::make_shared<device::RefreshTableHeaderView>(device::CGRect{0, -t.height, t.width, t.height});
    headview->delegate = this;
    maintable->addSubview(headview);
    headview->refreshLastUpdatedDate();
    maintable->delegate = this;
    maintable->dataSource = this;
    isLoading = false;
    // The loading sign must start before getALLData. Without a host, Query calls requestFailed
    // before it returns, and that stops the sign; started afterwards, it would stay on.
    PopBoxUtil::startLoading(view.get());
    maintable->separatorInset = {};
    maintable->setTableHeaderView(std::make_shared<device::UIView>());
    maintable->setTableFooterView(std::make_shared<device::UIView>());
    getALLData();
}

// ---- refreshing ----

void PopQuestionListViewController::getALLData() {
    // Cleared before the first query, because a query that cannot be sent sets its flag at once
    // and a later reset would lose that.
    all = solved = need = false;
    doGetAllDataRequest();
    getSolveDataRequest();
    getNeedSolveDataRequest();
}

void PopQuestionListViewController::doGetAllDataRequest() {
    Query(kAllTag);
}

void PopQuestionListViewController::getNeedSolveDataRequest() {
    Query(kNeedTag);
}

void PopQuestionListViewController::getSolveDataRequest() {
    Query(kSolvedTag);
}

// The tag does two jobs: it picks the state filter here and travels on the request, so that the
// answer can be put into the right list.
void PopQuestionListViewController::Query(int tag) {
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    auto request = QuestionService::Send(
        QuestionService::kListForms, QuestionService::ListFormsFields(StatesOf(tag), QuestionService::Now()),
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r);
        },
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r);
        },
        tag);
    if (!request) {
        // No host: as a failed request, so that the screen does not wait for it.
        auto none = device::FormRequest::Make("");
        none->tag = tag;
        requestFailed(*none);
    }
}

void PopQuestionListViewController::EndPull() {
    // A refresh begun by the timer, a notification or start-up leaves isLoading false, so the
    // header is not told of the end of a pull that never began. It also makes repeated calls
    // harmless when several queries of one pull fail.
    if (!isLoading) return;
    isLoading = false;
    headview->refreshScrollViewDataSourceDidFinishedLoading(*maintable);
}

// Stores one query's forms and completes the refresh with the last of them. For example, a reply
// with tag 2 and 3 forms sets need, fills needarray and titles the tab "待解决(3)"; if all or solved
// is still false, the table is left as it is.
void PopQuestionListViewController::requestFinished(device::FormRequest& request) {
    const PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200) {
        PopBoxUtil::stopLoading(view.get());
        return;
    }
    if (reply.msgcode != 1) {
        EndPull();
        PopBoxUtil::showToast(kNetworkError);
        PopBoxUtil::stopLoading(view.get());
        return;
    }
    // Every reply gets a new vector instead of refilling the old one. showarray may still point at
    // the old one, so the rows the table counts and reads do not change before its next reload.
    auto forms = std::make_shared<std::vector<WorkFormModel>>(QuestionService::ReadForms(reply));
    const int tag = request.tag;
    switch (tag) {
        case kAllTag:
            all = true;
            allarrray = forms;
            break;
        case kNeedTag:
            need = true;
            needarray = forms;
            break;
        case kSolvedTag:
            solved = true;
            solvedarray = forms;
            break;
        default:
            return;
    }
    Title(tag, forms->size());
    if (!all || !need || !solved) return;
    PopBoxUtil::stopLoading(view.get());
    // showarray shares the vector with allarrray, without a copy. It is set before reloadData,
    // since the table takes its row count and cells from it.
    showarray = allarrray;
    Highlight(kAllTag);
    EndPull();
    maintable->reloadData();
}

// A failed query also counts as arrived, so that the replies still to come can complete the
// refresh. The tab's list is not touched: forms from an earlier reply stay available.
void PopQuestionListViewController::requestFailed(device::FormRequest& request) {
    switch (request.tag) {
        case kAllTag:
            all = true;
            break;
        case kNeedTag:
            need = true;
            break;
        case kSolvedTag:
            solved = true;
            break;
        default:
            break;
    }
    engine::Debug::LogWarning("question list: query " + std::to_string(request.tag) + " got no reply");
    EndPull();
    PopBoxUtil::showToast(kNetworkError);
    PopBoxUtil::stopLoading(view.get());
}

// The label's own font is read first and given to all three runs, so colour is the one thing that
// sets the count apart: tag 3 with 12 forms reads "已解决(12)" with 12 in red.
void PopQuestionListViewController::Title(int tag, size_t count) {
    device::UILabel* label = tag == kNeedTag ? needLabel.get() : tag == kSolvedTag ? solvedLabel.get() : allLabel.get();
    const device::UIFont font = label->font;
    label->attributedText = {{std::string(TitleOf(tag)) + "(", "darkGray", font},
                             {std::to_string(count), "red", font},
                             {")", "darkGray", font}};
    label->text = std::string(TitleOf(tag)) + "(" + std::to_string(count) + ")";
}

void PopQuestionListViewController::Highlight(int tag) {
    // Colour channels run from 0 to 1. The divisor must stay a floating-point number: 240 / 255.0
    // is about 0.94, whereas 240 / 255 would be 0.
    const device::UIColor orange = device::UIColor::colorWithRGBA(240 / 255.0, 111 / 255.0, 21 / 255.0, 1);
    allLabel->backgroundColor = tag == kAllTag ? orange : device::UIColor("clear");
    needLabel->backgroundColor = tag == kNeedTag ? orange : device::UIColor("clear");
    solvedLabel->backgroundColor = tag == kSolvedTag ? orange : device::UIColor("clear");
}

// ---- tabs ----

void PopQuestionListViewController::Choose(int tag) {
    Highlight(tag);
    const Forms& list = tag == kNeedTag ? needarray : tag == kSolvedTag ? solvedarray : allarrray;
    // A null list means that no reply has filled this tab yet, and it is asked for. An empty list
    // is an answer too: it is shown with no rows and a count of 0.
    if (list) {
        showarray = list;
        Title(tag, list->size());
        maintable->reloadData();
        return;
    }
    PopBoxUtil::startLoading(view.get());
    Query(tag);
}

void PopQuestionListViewController::getall(device::UIView&) {
    Choose(kAllTag);
}

void PopQuestionListViewController::getNeed(device::UIView&) {
    Choose(kNeedTag);
}

void PopQuestionListViewController::getSolved(device::UIView&) {
    Choose(kSolvedTag);
}

// ---- table ----

int PopQuestionListViewController::numberOfRowsInSection(device::UITableView&, int) {
    // Before the first completed refresh showarray is null and the table simply has no rows.
    return showarray ? static_cast<int>(showarray->size()) : 0;
}

std::shared_ptr<device::UITableViewCell> PopQuestionListViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                            device::NSIndexPath path) {
    auto cell = QuestionCell::Load();
    // The table gets a plain blank cell instead of null when the row's layout does not load.
    if (!cell) return std::make_shared<device::UITableViewCell>();
    // The row is checked against the current list, as rows and list are joined by index alone; a
    // row outside it keeps the layout's own texts.
    if (showarray && path.row >= 0 && path.row < static_cast<int>(showarray->size())) {
        const WorkFormModel& form = (*showarray)[static_cast<size_t>(path.row)];
        cell->name->text = form.getContent();
        cell->time->text = "提问时间:" + form.getBeginTime();
    }
    return cell;
}

double PopQuestionListViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return IsPad() ? 88 : 50;
}

void PopQuestionListViewController::willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) {
    cell.separatorInset = {};
}

void PopQuestionListViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    if (!showarray || path.row < 0 || path.row >= static_cast<int>(showarray->size())) return;
    // Taken as a copy, so the form stays valid even if showarray is given another list while the
    // thread opens.
    const WorkFormModel form = (*showarray)[static_cast<size_t>(path.row)];
    Open(&form);
}

// A null form means a new question. Otherwise the form's id, text, time and solved state are
// copied into the thread screen, before the push, so that they are in place when it is shown.
void PopQuestionListViewController::Open(const WorkFormModel* form) {
    auto thread = PopMyquestionViewController::Create();
    if (!thread) return;
    if (form != nullptr) {
        thread->worformId = form->getWorkFormId();
        thread->isNewQuestion = false;
        thread->workContent = form->getContent();
        thread->asktime = form->getBeginTime();
        thread->isFinished = form->isSolved();
    } else {
        thread->isNewQuestion = true;
    }
    if (auto* nav = navigationController())
        nav->pushViewController(thread, false);
    else
        engine::Debug::LogWarning("question list: no navigation controller; the thread does not open");
}

void PopQuestionListViewController::askquestion(device::UIView&) {
    const double since = PopBoxUtil::getQuestionTime();
    // A value of 0 opens a new question without a wait, as does an hour or more.
    if (since == 0 || since >= 3600) {
        Open(nullptr);
        return;
    }
    const long long whole = static_cast<long long>(since);
    // Whole minutes gone are taken from 60, which rounds the wait up: 125 s gives 60 - 2 = 58, and
    // 3599 s gives 60 - 59 = 1, so the toast never says 0 minutes.
    const long long minutes = 60 - whole / 60;
    PopBoxUtil::showToast("请于" + std::to_string(minutes) + "分钟过后再试");
}

void PopQuestionListViewController::goBack(device::UIView&) {
    // Popping can release the navigation stack's reference to this screen; keep holds it until the
    // method has returned.
    auto keep = shared_from_this();
    if (auto* nav = navigationController()) nav->popViewControllerAnimated(false);
}

void PopQuestionListViewController::dismiss(device::UIView&) {
    auto keep = shared_from_this();
    if (auto* nav = navigationController()) {
        // This closes the whole navigation controller, not just this screen. Taking its view away
        // may drop references to it, so navKeep holds it for the second call.
        auto navKeep = nav->shared_from_this();
        nav->view->removeFromSuperview();
        nav->removeFromParentViewController();
    }
}

// ---- pull to refresh ----

void PopQuestionListViewController::scrollViewDidScroll(device::UIScrollView& scrollView) {
    // The screen is the table's delegate, so the header learns of scrolling and of the end of a
    // drag through these two forwards.
    headview->refreshScrollViewDidScroll(scrollView);
}

void PopQuestionListViewController::scrollViewDidEndDragging(device::UIScrollView& scrollView, bool) {
    headview->refreshScrollViewDidEndDragging(scrollView);
}

void PopQuestionListViewController::refreshTableHeaderDidTriggerRefresh(device::RefreshTableHeaderView&) {
    // Set before the queries go out: one that fails at once calls EndPull, which would return
    // early on a false flag and leave the header in its loading state.
    isLoading = true;
    getALLData();
}

double PopQuestionListViewController::refreshTableHeaderDataSourceLastUpdated(device::RefreshTableHeaderView&) {
    using namespace std::chrono;
    // The moment of the call in seconds since the epoch, with fractions; no refresh time is
    // stored.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace sdk
