#include "sdk/popup/service/MyQuestionViewController.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/service/OldServiceRequest.h"
#include "sdk/popup/service/OnLineViewController.h"
#include "sdk/stats/MyToast.h"

namespace sdk {

namespace {

using Screen = MyQuestionViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kClass, "UIViewController")
         .outlet("questionPane", &Screen::questionPane)
         .outlet("mask", &Screen::mask)
         .outlet("subQuestionPane", &Screen::subQuestionPane)
         .action("goBackToFAQ", &Screen::goBackToFAQ),
     true);

bool IsPad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

// A member as text: a text, or a number written out; nullopt when absent or of another kind.
std::optional<std::string> Member(const nlohmann::json& element, const char* key) {
    auto it = element.find(key);
    if (it == element.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

// The leading decimal integer of a text (optional spaces and sign), 0 when there is none, held
// to 32 bits as the game id is compared.
long long LeadingInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483647LL) {
            value = 2147483647LL + (negative ? 1 : 0);
            break;
        }
    }
    return negative ? -value : value;
}

// The text without its first character (a whole UTF-8 sequence); "" for an empty text.
std::string WithoutFirst(const std::string& text) {
    if (text.empty()) return {};
    size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(n);
}

}  // namespace

MyQuestionViewController::~MyQuestionViewController() = default;

std::shared_ptr<MyQuestionViewController> MyQuestionViewController::Create() {
    auto screen = std::make_shared<MyQuestionViewController>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), IsPad() ? kPadNib : kNib)) {
        engine::Debug::LogError("pop-up SDK: the question-type layout does not load; it does not open");
        return nullptr;
    }
    return screen;
}

void MyQuestionViewController::viewDidLoad() {
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, view->frame.width, screen.height};
    const double top = IsPad() ? 120 : 100;
    myTableView = std::make_shared<device::UITableView>(device::CGRect{0, top, screen.width, screen.height - top});
    myTableView->identifier = "myTableView";
    myTableView->backgroundColor = "clear";
    myTableView->separatorColor = "clear";
    myTableView->delegate = this;
    myTableView->dataSource = this;
    view->addSubview(myTableView);
    questionBtnDic.clear();
    qNameArray.clear();
    rowToDelete.clear();
    subQuesArray.reset();
}

void MyQuestionViewController::viewWillAppear(bool) {
    requestQuestionType();
}

void MyQuestionViewController::requestQuestionType() {
    const PassportFields fields = OldServiceRequest::Signed({{"gameId", OldServiceRequest::Appid()}});
    VeskoUtil::startLoading(view.get());
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    OldServiceRequest::Send(
        OldServiceRequest::kQuestionTypes, fields,
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r);
        },
        [weak](device::FormRequest& r) {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r);
        });
}

void MyQuestionViewController::requestFinished(device::FormRequest& request) {
    VeskoUtil::stopLoading(view.get());
    const std::string body = request.responseString();
    engine::Debug::Log("http response --- " + body);
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    const nlohmann::json* data = nullptr;
    if (!doc.is_discarded() && doc.is_object()) {
        auto it = doc.find("data");
        if (it != doc.end() && it->is_array() && !it->empty()) data = &*it;
    }
    if (data == nullptr) {
        MyToast::showWithText(kNoTypes);
        return;
    }
    KVCPToolConstants::getInstance().screenData = screenMyData(*data);
    myTableView->reloadData();
}

void MyQuestionViewController::requestFailed(device::FormRequest&) {
    VeskoUtil::stopLoading(view.get());
    engine::Debug::LogWarning(OldServiceRequest::kNetworkError);
    MyToast::showWithText(OldServiceRequest::kNetworkError);
}

MyQuestionViewController::ScreenData MyQuestionViewController::screenMyData(const nlohmann::json& data) {
    ScreenData screen;
    const std::string appid = OldServiceRequest::Appid();
    size_t skipped = 0;
    for (const auto& element : data) {
        if (!element.is_object()) {
            ++skipped;
            continue;
        }
        const auto game = Member(element, "N_GAME_ID");
        const auto parent = Member(element, "PARENT_NAME");
        const auto name = Member(element, "S_ISSURE_NAME");
        const auto code = Member(element, "S_PARENT_CODE");
        const auto sortCode = Member(element, "S_CODE");
        if (!game || !parent || !name || !code || !sortCode) {
            ++skipped;
            continue;
        }
        const auto it = element.find("N_GAME_ID");
        const long long id = it->is_number_integer() ? it->get<long long>() : LeadingInteger(*game);
        if (std::to_string(id) != appid) continue;
        if (std::find(qNameArray.begin(), qNameArray.end(), *parent) == qNameArray.end()) qNameArray.push_back(*parent);
        screen[*parent].push_back({{"value", *name}, {"typeId", WithoutFirst(*code)}, {"scode", *sortCode}});
    }
    if (skipped > 0)
        engine::Debug::LogWarning("question types: " + std::to_string(skipped) +
                                  " element(s) are no objects or lack a member; skipped");
    return screen;
}

std::vector<MyQuestionViewController::SubType> MyQuestionViewController::SubTypesOf(const std::string& title) const {
    const ScreenData& screen = KVCPToolConstants::getInstance().screenData;
    auto it = screen.find(title);
    return it == screen.end() ? std::vector<SubType>{} : it->second;
}

// ---- grid ----

int MyQuestionViewController::numberOfSectionsInTableView(device::UITableView&) {
    const size_t n = KVCPToolConstants::getInstance().screenData.size();
    return static_cast<int>((n + 1) / 2);
}

int MyQuestionViewController::numberOfRowsInSection(device::UITableView&, int section) {
    if (isOpen && selectIndex && section == selectIndex->section) {
        const size_t n = subQuesArray ? subQuesArray->size() : 0;
        return 1 + static_cast<int>((n + 1) / 2);
    }
    return 1;
}

double MyQuestionViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return IsPad() ? 80 : 50;
}

std::shared_ptr<device::UIButton> MyQuestionViewController::Button(const std::string& title, device::CGRect frame,
                                                                   bool category) {
    auto button = std::make_shared<device::UIButton>(frame);
    button->identifier = title;
    button->setTitle(title);
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    if (category) {
        button->setBackgroundImage(VeskoUtil::imagesNamedFromCustomBundle("bluebtn.png"));
        button->setBackgroundImage(VeskoUtil::imagesNamedFromCustomBundle("darkbluebtn.png"), device::kStateSelected);
        button->addTarget(
            this,
            [weak](device::UIControl& c) {
                auto self = std::static_pointer_cast<Screen>(weak.lock());
                if (self) self->clickQuestion(static_cast<device::UIButton&>(c));
            },
            device::kTouchUpInside);
    } else {
        button->setTitleColor("black");
        if (!IsPad()) button->titleFont = device::UIFont::systemFontOfSize(14);
        button->addTarget(
            this,
            [weak](device::UIControl& c) {
                auto self = std::static_pointer_cast<Screen>(weak.lock());
                if (self) self->goToMyQuestionView(static_cast<device::UIButton&>(c));
            },
            device::kTouchUpInside);
    }
    return button;
}

std::shared_ptr<device::UITableViewCell> MyQuestionViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                       device::NSIndexPath path) {
    auto cell = std::make_shared<device::UITableViewCell>();
    cell->backgroundColor = "clear";
    if (qNameArray.empty()) return cell;
    const double w = device::UIApplication::interfaceSize().width;
    const device::CGRect left = IsPad() ? device::CGRect{110, 10, 220, 50} : device::CGRect{10, 5, w / 2 - 20, 40};
    const device::CGRect right = IsPad() ? device::CGRect{440, 10, 220, 50} : device::CGRect{w / 2 - 20 + 30, 5, w / 2 - 20, 40};
    if (path.row == 0) {
        for (size_t i = 0; i < 2; ++i) {
            const size_t index = 2 * static_cast<size_t>(path.section) + i;
            if (index >= qNameArray.size()) break;
            const std::string& title = qNameArray[index];
            cell->addSubview(Button(title, i == 0 ? left : right, true));
            questionBtnDic[title] = path;
        }
        return cell;
    }
    subQuesArray = clickObj ? SubTypesOf(*clickObj) : std::vector<SubType>{};
    const size_t count = subQuesArray->size();
    cell->backgroundColor = "white";
    device::CGRect l = left, r = right;
    if (IsPad()) l.y = r.y = 15;
    const size_t first = 2 * static_cast<size_t>(path.row) - 2;
    if (first < count) cell->addSubview(Button((*subQuesArray)[first].at("value"), l, false));
    if (first + 1 < count) cell->addSubview(Button((*subQuesArray)[first + 1].at("value"), r, false));
    return cell;
}

// ---- choosing ----

void MyQuestionViewController::clickQuestion(device::UIButton& button) {
    const std::string title = button.titleForState(device::kStateNormal);
    const bool isDiff = clickObj && *clickObj != title;
    auto b = std::static_pointer_cast<device::UIButton>(button.shared_from_this());
    auto blue = VeskoUtil::imagesNamedFromCustomBundle("bluebtn.png");
    auto dark = VeskoUtil::imagesNamedFromCustomBundle("darkbluebtn.png");
    if (!pressMarkBtn) {
        pressMarkBtn = b;
        isPressed = true;
        b->setBackgroundImage(dark);
    } else if (isPressed && pressMarkBtn->titleForState(device::kStateNormal) == title) {
        pressMarkBtn->setBackgroundImage(blue);
        pressMarkBtn = b;
        isPressed = false;
    } else {
        pressMarkBtn->setBackgroundImage(blue);
        b->setBackgroundImage(dark);
        pressMarkBtn = b;
        isPressed = true;
    }
    engine::Debug::Log("question types: " + title);
    clickObj = title;
    subQuesArray = SubTypesOf(title);
    auto it = questionBtnDic.find(title);
    if (it == questionBtnDic.end()) return;
    slideUpAndDown(it->second, isDiff);
}

void MyQuestionViewController::slideUpAndDown(device::NSIndexPath path, bool isDiff) {
    if (path.row != 0) return;
    if (!selectIndex) {
        selectIndex = path;
        slideTheView(false, true);
        return;
    }
    if (*selectIndex == path) {
        selectIndex = path;
        if (isOpen) {
            slideTheView(true, false);
            if (isDiff) slideTheView(false, true);
        } else {
            slideTheView(false, true);
        }
        return;
    }
    if (isOpen) slideTheView(true, false);
    selectIndex = path;
    slideTheView(false, true);
}

std::vector<device::NSIndexPath> MyQuestionViewController::SubTypeRows() const {
    std::vector<device::NSIndexPath> rows;
    if (!selectIndex) return rows;
    const size_t n = subQuesArray ? subQuesArray->size() : 0;
    const size_t last = n == 1 ? 1 : (n + 1) / 2;
    for (size_t r = 1; r <= last; ++r) rows.push_back({selectIndex->section, static_cast<int>(r)});
    return rows;
}

void MyQuestionViewController::slideTheView(bool close, bool open) {
    isOpen = open;
    myTableView->beginUpdates();
    const std::vector<device::NSIndexPath> rows = SubTypeRows();
    if (close) myTableView->deleteRowsAtIndexPaths(rowToDelete);
    if (open) {
        rowToDelete = rows;
        myTableView->insertRowsAtIndexPaths(rows);
    }
    myTableView->endUpdates();
}

void MyQuestionViewController::goToMyQuestionView(device::UIButton& button) {
    button.setTitleColor("red");
    const std::string title = button.titleForState(device::kStateNormal);
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    if (clickObj) {
        for (const SubType& entry : SubTypesOf(*clickObj)) {
            if (entry.at("value") != title) continue;
            k.type = entry.at("typeId");
            k.sort = entry.at("scode");
            break;
        }
    }
    auto thread = OnLineViewController::Create();
    if (!thread) return;
    thread->isNewQuestion = true;
    presentViewController(thread, true);
}

void MyQuestionViewController::goBackToFAQ(device::UIView&) {
    auto keep = shared_from_this();
    dismissViewControllerAnimated(true, [] {});
}

}  // namespace sdk
