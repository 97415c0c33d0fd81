#include "sdk/popup/service/OnLineViewController.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/service/OldServiceRequest.h"
#include "sdk/popup/service/QuestionService.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

using Screen = OnLineViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("faqTable", &Screen::faqTable, true)
         .outlet("submitPane", &Screen::submitPane, true)
         .outlet("q_field", &Screen::q_field, true)
         .outlet("submitBtn", &Screen::submitBtn, true)
         .action("submit", &Screen::submit)
         .action("goBackToIndex", &Screen::goBackToIndex),
     true);

bool IsPad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

std::shared_ptr<device::UIImage> Bubble(const char* file) {
    auto image = VeskoUtil::imagesNamedFromCustomBundle(file);
    if (!image) return nullptr;
    const device::CGSize s = image->size();
    // A left cap of 35 and a top cap of 3: the one column and row after them stretch.
    return image->resizableImageWithCapInsets({3, 35, std::max(0.0, s.height - 4), std::max(0.0, s.width - 36)});
}

// The text's characters as the bubble lays them out: one UTF-16 unit each. A character beyond
// the basic plane is two units, and neither half alone is a character a label could hold, so
// each half shows as U+FFFD; bytes that are no UTF-8 show as one U+FFFD. Every piece is valid
// UTF-8.
std::vector<std::string> Characters(const std::string& text) {
    std::string replacement;
    engine::AppendUtf8(replacement, 0xFFFD);
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto [cp, length] = engine::DecodeUtf8At(text, i);
        i += length;
        if (!cp) {
            out.push_back(replacement);
        } else if (*cp >= 0x10000) {
            out.push_back(replacement);
            out.push_back(replacement);
        } else {
            std::string ch;
            engine::AppendUtf8(ch, *cp);
            out.push_back(std::move(ch));
        }
    }
    return out;
}

}  // namespace

OnLineViewController::~OnLineViewController() {
    StopTimer();
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<OnLineViewController> OnLineViewController::Create() {
    auto screen = std::make_shared<OnLineViewController>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), IsPad() ? kPadNib : kNib)) {
        engine::Debug::LogError("pop-up SDK: the older question thread's layout does not load; it does not open");
        return nullptr;
    }
    return screen;
}

std::string OnLineViewController::getDeviceSystemTime() {
    return QuestionService::DeviceTime(QuestionService::Now());
}

void OnLineViewController::viewDidLoad() {
    const double screenHeight = device::UIApplication::interfaceSize().height;
    view->frame = {0, 0, view->frame.width, screenHeight};
    faqTable->delegate = this;
    faqTable->dataSource = this;
    q_field->delegate = this;
    tipFlag = tipFirst = true;
    device::CGRect t = faqTable->frame;
    t.x = 0;
    t.height = screenHeight - t.y - submitPane->frame.height;
    faqTable->frame = t;
    AutoLayoutUtil::autoLayoutBottomView(submitPane.get(), 0, view.get());
    chatArray.clear();
    if (auto* label = dynamic_cast<device::UILabel*>(view->viewWithTag(kTimeLabelTag))) label->text = getDeviceSystemTime();
    auto& centre = device::NotificationCenter::defaultCenter();
    centre.addObserver(this, device::kKeyboardWillShow, [this](const device::Notification& n) { keyBoardWillShow(n); });
    centre.addObserver(this, device::kKeyboardWillHide, [this](const device::Notification&) { keyBoardWillHide(); });
    viewAddGestureRecognizer();
    if (!isNewQuestion) {
        tipFirst = false;
        queryRecordLog();
    }
    if (isFinished) q_field->enabled = false;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    timerload = device::NSTimer::scheduledTimerWeak(
        kReloadSeconds, true,
        [weak](device::NSTimer&) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->queryRecordLog();
        },
        std::weak_ptr<void>(weak));
}

void OnLineViewController::viewWillAppear(bool) {
    if (!isNewQuestion) return;
    chatArray.push_back(Entry(kWelcome, false));
    faqTable->reloadData();
}

void OnLineViewController::viewAddGestureRecognizer() {
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    // The tap reaches the screen weakly (the touch that closes the screen reaches it too) and
    // leaves a touch on the input field to the field.
    auto tap = std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer& g) {
        auto self = std::static_pointer_cast<Screen>(weak.lock());
        if (self && !self->OnField(g.locationInView())) self->myTouchEvent();
    });
    view->addGestureRecognizer(tap);
}

bool OnLineViewController::OnField(device::CGPoint point) const {
    for (device::UIView* v = view->hitTest(point); v != nullptr; v = v->superview())
        if (v == q_field.get()) return false;
    return true;
}

void OnLineViewController::myTouchEvent() {
    HideKeyboard();
}

void OnLineViewController::HideKeyboard() {
    view->endEditing(true);
}

void OnLineViewController::StopTimer() {
    if (auto timer = timerload.lock()) timer->invalidate();
    timerload.reset();
}

// ---- sending ----

void OnLineViewController::submit(device::UIView&) {
    msgContent = q_field->text;
    if (msgContent.empty()) return;
    const std::string text = msgContent;
    sendMessage(text);
    q_field->text.clear();
}

void OnLineViewController::sendMessage(const std::string& text) {
    chatArray.push_back(Entry(text, true));
    if (tipFirst) {
        chatArray.push_back(Entry(kWaiting, false));
        tipFirst = false;
    }
    faqTable->reloadData();
    ScrollToBottom();
    HideKeyboard();
    if (isNewQuestion)
        mobileSubmitForm(text);
    else
        mobileContinueAsk(text);
}

void OnLineViewController::ScrollToBottom() {
    if (chatArray.empty()) return;
    faqTable->scrollToRowAtIndexPath({0, static_cast<int>(chatArray.size()) - 1}, device::UITableView::ScrollPosition::Bottom,
                                     true);
}

void OnLineViewController::mobileSubmitForm(const std::string& text) {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    const std::string contact = k.contact && !k.contact->empty() ? *k.contact : SdkSettings::Get("popupDefaultContact");
    const std::string email = k.email && !k.email->empty() ? *k.email : SdkSettings::Get("popupDefaultEmail");
    nlohmann::ordered_json form = nlohmann::ordered_json::object();
    form["title"] = QuestionService::FormTitle(text);
    form["createDate"] = getDeviceSystemTime();
    form["craterId"] = "0";
    form["infoSource"] = "m";
    form["gameId"] = OldServiceRequest::Appid();
    form["gameAreaId"] = k.areaID;
    form["gameServerId"] = std::to_string(k.severId);
    form["contact"] = contact;
    form["email"] = email;
    form["aid"] = OldServiceRequest::Aid();
    form["type"] = k.type;
    form["sort"] = k.sort;
    form["content"] = text;
    form["state"] = "a";
    Send(kOpenForm, QuestionService::kOpenForm,
         OldServiceRequest::Signed({{"workformJson", QuestionService::PrettyJson(form)}}), text);
}

void OnLineViewController::mobileContinueAsk(const std::string& text) {
    Send(kFollowUp, QuestionService::kFollowUp,
         QuestionService::FollowUpFields(worformId, text, QuestionService::Now(), OldServiceRequest::Production()), text);
}

void OnLineViewController::queryRecordLog() {
    if (worformId.empty()) return;
    Send(kListRecords, QuestionService::kListRecords,
         QuestionService::ListRecordsFields(worformId, OldServiceRequest::Production()), {});
}

void OnLineViewController::Send(int flag, const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& fields, const std::string& text) {
    httpFlag = flag;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    OldServiceRequest::Send(
        path, fields,
        [weak, flag, text](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r, flag, text);
        },
        [weak, flag](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r, flag);
        });
}

void OnLineViewController::requestFinished(device::FormRequest& request, int flag, const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(request.responseString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogWarning("older question thread: the reply to " + std::to_string(flag) + " is no JSON object; ignored");
        return;
    }
    const PassportReply reply = ReadPassportReply(200, request.responseString());
    switch (flag) {
        case kOpenForm:
            if (reply.msgcode == 1) {
                worformId = reply.Text("workformId");
                isNewQuestion = false;
                // The question's row of a rebuilt conversation shows the message that opened it.
                if (workContent.empty()) workContent = text;
            } else {
                MyToast::showWithText(kSendFailed);
                SendFailed();
            }
            break;
        case kListRecords:
            RebuildFromRecords(doc);
            break;
        case kFollowUp:
            if (reply.msgcode == 0) {
                MyToast::showWithText(reply.Text("message"));
                SendFailed();
            }
            break;
        default:
            break;
    }
}

void OnLineViewController::requestFailed(device::FormRequest&, int flag) {
    engine::Debug::LogWarning("older question thread: request " + std::to_string(flag) + " got no reply");
    MyToast::showWithText(OldServiceRequest::kNetworkError);
    if (flag == kOpenForm || flag == kFollowUp) SendFailed();
}

void OnLineViewController::SendFailed() {
    msgSendFailedLogic();
    q_field->text = msgContent;
}

void OnLineViewController::msgSendFailedLogic() {
    if (QuestionThread::DropUnsent(chatArray, msgContent)) tipFirst = true;
    faqTable->reloadData();
}

void OnLineViewController::RebuildFromRecords(const nlohmann::json& body) {
    chatArray.clear();
    sort.clear();
    auto data = body.find("data");
    if (data != body.end() && data->is_array()) {
        for (const auto& record : *data)
            if (record.is_object()) sort.push_back(record);
    } else {
        engine::Debug::LogWarning("older question thread: the records reply's data is no list; no records are shown");
    }
    recordsSortedByTime(sort, sort.size());
    for (const auto& record : sort) {
        chatArray.push_back(Entry(QuestionService::FieldText(record, "content"),
                                  WorkFormRecord::IsPlayerType(QuestionService::FieldText(record, "type"))));
    }
    chatArray.insert(chatArray.begin(), Entry(workContent, true));
    chatArray.insert(chatArray.begin(), Entry(kWelcome, false));
    chatArray.insert(chatArray.begin() + 2, Entry(kWaiting, false));
    if (isFinished) chatArray.push_back(Entry(kClosed, false));
    faqTable->reloadData();
    if (chatArray.size() >= 2) ScrollToBottom();
}

std::vector<nlohmann::json>& OnLineViewController::recordsSortedByTime(std::vector<nlohmann::json>& records, size_t length) {
    length = std::min(length, records.size());
    auto timeOf = [](const nlohmann::json& r) { return QuestionService::ReadTime(QuestionService::FieldText(r, "operateDate")); };
    for (size_t i = 1; i < length; ++i) {
        nlohmann::json moving = std::move(records[i]);
        const auto at = timeOf(moving);
        size_t j = i;
        while (j > 0 && at) {
            const auto before = timeOf(records[j - 1]);
            if (!before || !(*before > *at)) break;
            records[j] = std::move(records[j - 1]);
            --j;
        }
        records[j] = std::move(moving);
    }
    return records;
}

// ---- bubbles ----

void OnLineViewController::getImageRange(const std::string& text, std::vector<std::string>* list) {
    if (list != nullptr) list->push_back(text);
}

std::shared_ptr<device::UIView> OnLineViewController::assembleMessageAtIndex(const std::string& text, bool) {
    std::vector<std::string> pieces;
    getImageRange(text, &pieces);
    auto block = std::make_shared<device::UIView>();
    block->backgroundColor = "clear";
    block->identifier = "bubbleText";
    const device::UIFont font = device::UIFont::systemFontOfSize(13);
    double x = 0, y = 0;
    bool wrapped = false;
    for (const std::string& piece : pieces) {
        for (const std::string& ch : Characters(piece)) {
            if (x >= kColumn) {
                y += kLine;
                x = 0;
                wrapped = true;
            }
            const device::CGSize size = device::TextMeasure::sizeWithFont(ch, font, {kColumn, 40});
            auto label = std::make_shared<device::UILabel>(device::CGRect{x, y, size.width, size.height});
            label->font = font;
            label->backgroundColor = "clear";
            label->text = ch;
            block->addSubview(label);
            x += size.width;
        }
    }
    block->frame = {15, 1, wrapped ? kColumn : x, y};
    return block;
}

std::shared_ptr<device::UIView> OnLineViewController::bubbleView(const std::string& text, bool fromSelf) {
    auto block = assembleMessageAtIndex(text, fromSelf);
    const double w = block->frame.width, h = block->frame.height;
    auto bubble = std::make_shared<device::UIView>();
    bubble->backgroundColor = "clear";
    bubble->identifier = fromSelf ? "bubbleSelf" : "bubbleOther";
    auto background = std::make_shared<device::UIImageView>(Bubble(fromSelf ? "bubble2.png" : "bubble1.png"));
    background->identifier = "bubbleBackground";
    const double bw = w + 45, bh = h + 30;
    background->frame = {fromSelf ? 0.0 : 55.0, 14, bw, bh};
    block->frame.x = fromSelf ? 9 : 88;
    block->frame.y = 20;
    bubble->addSubview(background);
    bubble->addSubview(block);
    bubble->frame = fromSelf ? device::CGRect{view->frame.width - bw - 60, 10, bw + 50, bh + 30}
                             : device::CGRect{0, 0, bw + 50, bh + 30};
    return bubble;
}

OnLineViewController::ThreadEntry OnLineViewController::Entry(const std::string& text, bool fromSelf) {
    return {text, fromSelf ? "self" : "other", bubbleView(text, fromSelf)};
}

std::shared_ptr<device::UITableViewCell> OnLineViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                   device::NSIndexPath path) {
    auto cell = std::make_shared<device::UITableViewCell>();
    cell->backgroundColor = "clear";
    if (path.row < 0 || path.row >= static_cast<int>(chatArray.size())) return cell;
    const ThreadEntry& entry = chatArray[static_cast<size_t>(path.row)];
    const bool self = entry.speaker == "self";
    const double bubbleHeight = entry.view->frame.height;
    const double y = bubbleHeight > 48 ? (bubbleHeight - 48) / 2 : 10;
    auto avatar = std::make_shared<device::UIImageView>(VeskoUtil::imagesNamedFromCustomBundle(self ? "h2.png" : "h1.png"));
    avatar->identifier = self ? "avatarSelf" : "avatarOther";
    avatar->frame = {self ? view->frame.width - 50 : 0.0, y, 50, 48};
    cell->addSubview(avatar);
    entry.view->removeFromSuperview();
    cell->addSubview(entry.view);
    return cell;
}

double OnLineViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    return QuestionThread::RowHeight(chatArray, path.row);
}

// ---- input ----

bool OnLineViewController::shouldChangeCharactersInRange(device::UITextField&, size_t location, size_t, const std::string&) {
    return location < kInputLimit;
}

bool OnLineViewController::textFieldShouldReturn(device::UITextField&) {
    HideKeyboard();
    return false;
}

void OnLineViewController::textFieldDidBeginEditing(device::UITextField&) {
    view->frame = {0, 0, view->frame.width, device::UIApplication::interfaceSize().height};
}

void OnLineViewController::keyBoardWillShow(const device::Notification& n) {
    const double keyboard = n.keyboardEndFrame.height;
    device::UIView::animate(0.25, [this, keyboard] {
        view->frame = {0, -keyboard, view->frame.width, device::UIApplication::interfaceSize().height};
    });
}

void OnLineViewController::keyBoardWillHide() {
    device::UIView::animate(0.25, [this] {
        view->frame = {0, 0, view->frame.width, device::UIApplication::interfaceSize().height};
    });
}

// ---- leaving ----

void OnLineViewController::goBackToIndex(device::UIView&) {
    auto keep = shared_from_this();
    StopTimer();
    device::NotificationCenter::defaultCenter().removeObserver(this);
    dismissViewControllerAnimated(true);
}

}  // namespace sdk
