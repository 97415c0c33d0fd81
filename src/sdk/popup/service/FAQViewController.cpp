#include "sdk/popup/service/FAQViewController.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/service/FAQCell.h"
#include "sdk/popup/service/MyQuestionViewController.h"
#include "sdk/popup/service/OldServiceRequest.h"
#include "sdk/popup/service/OnLineViewController.h"
#include "sdk/popup/service/QuestionService.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MyToast.h"

namespace sdk {

namespace {

using Screen = FAQViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("goBackbTN", &Screen::goBackbTN)
         .outlet("totalBtn", &Screen::totalBtn, true)
         .outlet("unSolvedBtn", &Screen::unSolvedBtn, true)
         .outlet("solvedBtn", &Screen::solvedBtn, true)
         .outlet("totalNum", &Screen::totalNum, true)
         .outlet("unSolvedNum", &Screen::unSolvedNum, true)
         .outlet("solvedNum", &Screen::solvedNum, true)
         .outlet("questionTableView", &Screen::questionTableView, true)
         .outlet("questionBtn", &Screen::questionBtn, true)
         .action("backToPreView", &Screen::backToPreView)
         .action("goToQuestion", &Screen::goToQuestion),
     true);

// The screen as the owner of its row layouts, which connect nothing to it.
constexpr const char* kRowOwner = "FAQViewController.rows";
[[maybe_unused]] const bool kRowOwnerRegistered = (device::NibClass<Screen>(kRowOwner), true);

bool IsPad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

// "total" as a whole number; any other kind of value counts 0.
long long TotalOf(const nlohmann::json& body) {
    auto it = body.find("total");
    if (it == body.end()) return 0;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        long long value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) return value;
    }
    engine::Debug::LogWarning("my questions: the reply's total is no whole number; 0 is shown");
    return 0;
}

bool UnsolvedState(const std::string& s) {
    return s == "1" || s == "a" || s == "2" || s == "3" || s == "4" || s == "5" || s == "8" || s == "9";
}

}  // namespace

std::shared_ptr<FAQViewController> FAQViewController::Create() {
    auto screen = std::make_shared<FAQViewController>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), IsPad() ? kPadNib : kNib)) {
        engine::Debug::LogError("pop-up SDK: the my-questions layout does not load; it does not open");
        return nullptr;
    }
    return screen;
}

std::string FAQViewController::getDeviceSystemTime() {
    return QuestionService::DeviceTime(QuestionService::Now());
}

std::string FAQViewController::getTimeBeforeAmonth() {
    return QuestionService::DeviceTime(QuestionService::Now() - 2592000);
}

FAQViewController::Page FAQViewController::PageOf(int flagOrColumn) {
    switch (flagOrColumn) {
        case kUnsolvedFlag:
        case kUnsolvedColumn:
            return {"UNSOLVED", kUnsolvedFlag, QuestionService::kUnsolvedStates, &unsolvedArray, unSolvedNum.get(),
                    &pageUnsolved, kUnsolvedColumn};
        case kSolvedFlag:
        case kSolvedColumn:
            return {"SOLVED", kSolvedFlag, QuestionService::kSolvedStates, &solvedArray, solvedNum.get(), &pageSolved,
                    kSolvedColumn};
        default:
            return {"TOTAL", kAllFlag, QuestionService::kAllStates, &allNumArray, totalNum.get(), &pageTotal, kAllColumn};
    }
}

void FAQViewController::viewDidLoad() {
    const double screenHeight = device::UIApplication::interfaceSize().height;
    view->frame = {0, 0, view->frame.width, screenHeight};
    startPage = pageTotal = pageSolved = pageUnsolved = 0;
    horizontalFlag = true;
    sel_column = kAllColumn;
    questionTableView->dataSource = this;
    questionTableView->delegate = this;
    device::CGRect t = questionTableView->frame;
    t.x = 0;
    t.height = screenHeight - t.y - questionBtn->frame.height - 10;
    questionTableView->frame = t;
    AutoLayoutUtil::autoLayoutBottomView(questionBtn.get(), 5, view.get());
    allNumArray = std::make_shared<std::vector<WorkFormModel>>();
    unsolvedArray = std::make_shared<std::vector<WorkFormModel>>();
    solvedArray = std::make_shared<std::vector<WorkFormModel>>();
    auto marker = [](device::UIView& tab, const char* colour, const char* name) {
        auto img = std::make_shared<device::UIImageView>();
        img->frame = {0, 0, tab.frame.width, 2};
        img->backgroundColor = colour;
        img->identifier = name;
        tab.addSubview(img);
        AutoLayoutUtil::autoLayoutBottomView(img.get(), 0, &tab);
        return img;
    };
    imgLeft = marker(*totalBtn, "red", "imgLeft");
    imgMiddle = marker(*unSolvedBtn, "clear", "imgMiddle");
    imgRight = marker(*solvedBtn, "clear", "imgRight");
    viewAddGestureRecognizer();
}

void FAQViewController::viewAddGestureRecognizer() {
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    auto add = [&](device::UIView& tab, int tag) {
        auto tap = std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer& g) {
            auto self = std::static_pointer_cast<Screen>(weak.lock());
            if (self && g.view != nullptr) self->viewClickWithTag(g.view->tag);
        });
        tap->delegate = this;
        tab.tag = tag;
        tab.userInteractionEnabled = true;
        tab.addGestureRecognizer(tap);
    };
    add(*totalBtn, kAllColumn);
    add(*unSolvedBtn, kUnsolvedColumn);
    add(*solvedBtn, kSolvedColumn);
}

void FAQViewController::viewWillAppear(bool) {
    LoadAll();
}

void FAQViewController::LoadAll() {
    isInit = true;
    sel_column = kAllColumn;
    Mark(kAllColumn);
    Request(kAllFlag, pageTotal);
}

void FAQViewController::Mark(int column) {
    imgLeft->backgroundColor = column == kAllColumn ? "red" : "clear";
    imgMiddle->backgroundColor = column == kUnsolvedColumn ? "red" : "clear";
    imgRight->backgroundColor = column == kSolvedColumn ? "red" : "clear";
}

void FAQViewController::Request(int flag, int page) {
    httpFlag = flag;
    loadWorkFormFunc(PageOf(flag).type, page);
}

void FAQViewController::loadWorkFormFunc(const std::string& type, int page) {
    const int flag = type == "UNSOLVED" ? kUnsolvedFlag : type == "SOLVED" ? kSolvedFlag : kAllFlag;
    const Page p = PageOf(flag);
    const long long limit = IsPad() ? 35 : 10 * (static_cast<long long>(page) + 1);
    nlohmann::ordered_json ext = nlohmann::ordered_json::object();
    ext["gameId"] = OldServiceRequest::Appid();
    ext["state"] = p.states;
    const PassportFields fields = OldServiceRequest::Signed({{"userName", CMVeskoUtil::enCode(OldServiceRequest::Passport())},
                                                             {"aid", OldServiceRequest::Aid()},
                                                             {"workformId", ""},
                                                             {"beginTime", getTimeBeforeAmonth()},
                                                             {"endTime", getDeviceSystemTime()},
                                                             {"start", std::to_string(startPage)},
                                                             {"limit", std::to_string(limit)},
                                                             {"extparams", "JSON:" + QuestionService::PrettyJson(ext)}});
    VeskoUtil::startLoading(view.get());
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    OldServiceRequest::Send(
        QuestionService::kListForms, fields,
        [weak, flag](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r, flag);
        },
        [weak, flag](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, flag);
        });
}

void FAQViewController::mobileDeleteWorkForm(const std::string& workformId) {
    httpFlag = kDeleteFlag;
    VeskoUtil::startLoading(view.get());
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    OldServiceRequest::Send(
        OldServiceRequest::kDeleteForm,
        OldServiceRequest::Signed({{"aid", OldServiceRequest::Aid()}, {"workformId", workformId}}),
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r, kDeleteFlag);
        },
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, kDeleteFlag);
        });
}

void FAQViewController::requestFinished(device::FormRequest& request, int flag) {
    VeskoUtil::stopLoading(view.get());
    const nlohmann::json doc = nlohmann::json::parse(request.responseString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogWarning("my questions: the reply to " + std::to_string(flag) + " is no JSON object");
        isInit = false;
        MyToast::showWithText(kNotJson);
        return;
    }
    const PassportReply reply = ReadPassportReply(200, request.responseString());
    if (flag == kDeleteFlag) {
        if (reply.msgcode == 1) {
            LoadAll();
        } else {
            MyToast::showWithText(reply.Text("message"));
        }
        return;
    }
    const Page p = PageOf(flag);
    (*p.list)->clear();
    if (reply.msgcode != 1) {
        isInit = false;
        questionTableView->reloadData();
        MyToast::showWithText(reply.Text("message"));
        return;
    }
    for (WorkFormModel& form : QuestionService::ReadForms(reply))
        if (form.getState() != "0") (*p.list)->push_back(std::move(form));
    p.count->text = std::to_string(TotalOf(reply.body));
    if (isInit) {
        if (flag == kAllFlag) {
            Request(kUnsolvedFlag, pageUnsolved);
        } else if (flag == kUnsolvedFlag) {
            Request(kSolvedFlag, pageSolved);
        } else {
            isInit = false;
            dataArray = allNumArray;
        }
    } else {
        dataArray = *p.list;
    }
    questionTableView->reloadData();
}

void FAQViewController::requestFailed(device::FormRequest&, int flag) {
    VeskoUtil::stopLoading(view.get());
    engine::Debug::LogWarning("my questions: request " + std::to_string(flag) + " got no reply");
    isInit = false;
    MyToast::showWithText(OldServiceRequest::kNetworkError);
}

void FAQViewController::viewClickWithTag(int tag) {
    if (tag == kAllColumn || tag == kUnsolvedColumn || tag == kSolvedColumn) {
        const Page p = PageOf(tag);
        dataArray = *p.list;
        sel_column = tag;
        Mark(tag);
    }
    questionTableView->reloadData();
}

std::map<std::string, std::string> FAQViewController::getUnsolvedNum() {
    int solved = 0, unsolved = 0;
    for (const WorkFormModel& form : *allNumArray) {
        if (UnsolvedState(form.getState())) {
            unsolvedArray->push_back(form);
            ++unsolved;
        } else if (WorkFormModel::IsSolvedState(form.getState())) {
            solvedArray->push_back(form);
            ++solved;
        }
    }
    return {{"solved", std::to_string(solved)}, {"unsolved", std::to_string(unsolved)}};
}

// ---- table ----

int FAQViewController::numberOfRowsInSection(device::UITableView&, int) {
    return dataArray ? static_cast<int>(dataArray->size()) : 0;
}

std::shared_ptr<device::UITableViewCell> FAQViewController::cellForRowAtIndexPath(device::UITableView& table,
                                                                                device::NSIndexPath path) {
    std::shared_ptr<FAQCell> cell = std::dynamic_pointer_cast<FAQCell>(table.dequeueReusableCellWithIdentifier(FAQCell::kNib));
    if (!cell) {
        auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), IsPad() ? FAQCell::kPadNib : FAQCell::kNib,
                                         this, kRowOwner);
        if (objects && !objects->empty()) cell = std::dynamic_pointer_cast<FAQCell>(objects->front());
        if (!cell) {
            engine::Debug::LogError("pop-up SDK: the question row's layout holds no FAQ cell first");
            return std::make_shared<device::UITableViewCell>();
        }
    }
    if (!dataArray || path.row < 0 || path.row >= static_cast<int>(dataArray->size())) return cell;
    const WorkFormModel& form = (*dataArray)[static_cast<size_t>(path.row)];
    device::UILabel& q = *cell->questionLabel;
    q.numberOfLines = 0;
    q.lineBreakMode = device::NSLineBreakMode::WordWrap;
    const device::CGSize size = device::TextMeasure::sizeWithFont(
        form.getContent(), device::UIFont::systemFontOfSize(16), {IsPad() ? 746.0 : 290.0, 60}, device::NSLineBreakMode::WordWrap);
    q.frame = {q.frame.x, 5, size.width, size.height};
    q.text = form.getContent();
    cell->timeLabel->text = form.getBeginTime();
    return cell;
}

double FAQViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Phone ? 82 : 88;
}

void FAQViewController::commitDeleteForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    if (!dataArray || path.row < 0 || path.row >= static_cast<int>(dataArray->size())) return;
    delRow = static_cast<unsigned long long>(path.row);
    mobileDeleteWorkForm((*dataArray)[static_cast<size_t>(path.row)].getWorkFormId());
}

void FAQViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    if (!dataArray || path.row < 0 || path.row >= static_cast<int>(dataArray->size())) return;
    const WorkFormModel form = (*dataArray)[static_cast<size_t>(path.row)];
    Open(form);
}

void FAQViewController::Open(const WorkFormModel& form) {
    auto thread = OnLineViewController::Create();
    if (!thread) return;
    thread->worformId = form.getWorkFormId();
    thread->isNewQuestion = false;
    thread->workContent = form.getContent();
    thread->isFinished = form.isSolved();
    presentViewController(thread, true);
}

void FAQViewController::scrollViewDidScroll(device::UIScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    if (y == 0) horizontalFlag = true;
    if (y < -130 && horizontalFlag) {
        horizontalFlag = false;
        const Page p = PageOf(sel_column);
        ++*p.counter;
        Request(p.flag, *p.counter);
    }
}

// ---- actions ----

void FAQViewController::goToQuestion(device::UIView&) {
    auto picker = MyQuestionViewController::Create();
    if (picker) presentViewController(picker, true);
}

void FAQViewController::backToPreView(device::UIView&) {
    auto keep = shared_from_this();
    dismissViewControllerAnimated(true);
}

}  // namespace sdk
