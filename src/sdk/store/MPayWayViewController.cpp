/*
 * Fetches the pay ways a shop script offers, shows the supported ones in a table and leads a
 * tapped row to its top-up screen. PresentPayWayList loads the layout, which starts the request
 * through viewDidLoad; the reply fills payways, and the table methods read their rows from there.
 * A row's choice travels to the next screen through the shared MKVCPToolConstants, so it is
 * written before that screen opens. Every way out ends in Close, whose closing_ flag also silences
 * a reply that comes late.
 */
#include "sdk/store/MPayWayViewController.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MMessageViewController.h"
#include "sdk/store/StoreNotifications.h"
#include "sdk/store/StoreReply.h"
#include "sdk/store/StoreScreens.h"
#include "sdk/store/TopUpScreens.h"

namespace sdk {

namespace {

using Screen = MPayWayViewController;

// The chain runs for its side effect during static initialisation; the comma operator then makes
// the constant true, whatever the chain returns.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>("MPayWayViewController", "UIViewController")
         .outlet("payWayTable", &Screen::payWayTable, true)
         .outlet("backButton", &Screen::backButton)
         .action("backToMainWindow", &Screen::backToMainWindow)
         .action("messagePay", &Screen::messagePay),
     true);

// A pay way the script adds under another id stays hidden until that id is added here.
bool Listed(int id) {
    return id == kPayAlipayApp || id == kPayPrepaidCard || id == kPayUnionPay;
}

}  // namespace

MPayWayCell::MPayWayCell() : device::UITableViewCell("MPayWayCell") {
    icon = std::make_shared<device::UIImageView>();
    // The picture ends at 12 + 40 = 52, and a gap of 12 puts both texts at x 64. With 10 above and
    // below the picture, the layout fills the 60 of kRowHeight.
    icon->frame = {12, 10, 40, 40};
    nameLabel = std::make_shared<device::UILabel>(device::CGRect{64, 8, 400, 24});
    nameLabel->font = device::UIFont::boldSystemFontOfSize(16);
    descLabel = std::make_shared<device::UILabel>(device::CGRect{64, 32, 600, 20});
    descLabel->font = device::UIFont::systemFontOfSize(13);
    descLabel->textColor = "darkGray";
    // The row's touches are the table's: its picture and texts take none.
    for (const auto& v : std::vector<std::shared_ptr<device::UIView>>{icon, nameLabel, descLabel}) {
        v->userInteractionEnabled = false;
        contentView->addSubview(v);
    }
}

MPayWayViewController::~MPayWayViewController() {
    // The observer's callback holds a bare this, so it must not outlive the list. Close removes it
    // as well; this covers a list destroyed without Close.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MPayWayViewController::loadView() {
    // A failure is only logged here. It shows later as a null payWayTable, which viewDidLoad and
    // PresentPayWayList both test.
    if (!LoadViewFromNib(StoreBundle(), kNib)) engine::Debug::LogError("store SDK: the pay-way list does not load");
}

void MPayWayViewController::viewDidLoad() {
    // Without the table nothing is observed or requested, so the reply's block in Fetch can use
    // payWayTable without a test of its own.
    if (!payWayTable) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    // The layout is drawn for one screen size: the list fills the device's screen instead.
    view->frame = {0, 0, screen.width, screen.height};
    payWayTable->dataSource = this;
    payWayTable->delegate = this;
    device::NotificationCenter::defaultCenter().addObserver(this, store_names::kCloseOrderView,
                                                            [this](const device::Notification&) { closeOrderView(); });
    Fetch();
}

// The two empty outcomes differ: nullopt makes Fetch report a failure and close, while an object
// without a "payStates" array gives an empty vector and the list stays open with no rows.
std::optional<std::vector<MPayWayModel>> MPayWayViewController::ListedPayWays(const std::string& reply) {
    // With exceptions turned off, malformed text gives a discarded value, which fails is_object
    // just as a top-level array does.
    const nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    std::vector<MPayWayModel> out;
    auto states = doc.find("payStates");
    if (states == doc.end() || !states->is_array()) return out;
    for (const nlohmann::json& entry : *states) {
        if (!entry.is_object()) continue;
        std::map<std::string, std::string> texts;
        // A field for which Text yields nothing is left out of the map, not stored as an empty
        // text; only "platformId" is required.
        for (const char* key : {"name", "description", "imageName", "platformId", "extra"})
            if (auto t = store_reply::Text(entry, key)) texts[key] = *t;
        if (!texts.count("platformId")) {
            engine::Debug::LogWarning("store SDK: a pay way without \"platformId\" is skipped");
            continue;
        }
        MPayWayModel way = MPayWayModel::initWithDictionary(texts);
        // Entries for platforms 200 and 300, for example, give one row: 300 is dropped without a
        // log line.
        if (Listed(static_cast<int>(IntegerValueOf(way.plateId)))) out.push_back(std::move(way));
    }
    return out;
}

void MPayWayViewController::Fetch() {
    auto request = device::FormRequest::Make(SdkSettings::Get("webHost") + kScriptPath, device::FormRequest::Method::Get);
    // The blocks hold the list weakly, so a slow request does not keep it alive. The closing_ test
    // covers the time when the list is closed but something still owns it.
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        auto self = std::static_pointer_cast<Screen>(weak.lock());
        if (!self || self->closing_) return;
        auto ways = ListedPayWays(r.responseString());
        // The status code is only logged; whether the body parses to an object decides between
        // listing and failing.
        if (!ways) {
            engine::Debug::LogWarning("store SDK: the pay-platform script is no JSON object (status " +
                                      std::to_string(r.responseStatusCode()) + ")");
            return self->FetchFailed();
        }
        // The rows are replaced before reloadData, because the table's callbacks read payways.
        self->payways = std::move(*ways);
        engine::Debug::Log("store SDK: " + std::to_string(self->payways.size()) + " pay ways listed");
        self->payWayTable->reloadData();
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        auto self = std::static_pointer_cast<Screen>(weak.lock());
        if (!self || self->closing_) return;
        engine::Debug::LogWarning("store SDK: the pay-platform script got no answer (" + r.error() + ")");
        self->FetchFailed();
    });
    request->startAsynchronous();
}

// Closes without posting kShirk, unlike closeOrderView and the back button.
void MPayWayViewController::FetchFailed() {
    MyToast::showWithText("获取支付方式失败");
    Close();
}

void MPayWayViewController::closeOrderView() {
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kShirk, std::string());
    // When the notification brought the call here, Close removes that observer while its own
    // callback is still running.
    Close();
}

void MPayWayViewController::backToMainWindow(device::UIView&) {
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kShirk, std::string());
    Close();
}

void MPayWayViewController::Close() {
    // Makes a second call harmless, such as a close notification that follows the back button.
    if (closing_) return;
    closing_ = true;
    // The dismissals may release the last other owner; this reference keeps the members valid to
    // the end of the method.
    auto keep = shared_from_this();
    device::NotificationCenter::defaultCenter().removeObserver(this);
    // The screen on top goes first, then the list itself through the controller that presented it.
    if (presentedViewController()) dismissViewControllerAnimated(true);
    pSubPayViewController.reset();
    if (presentingViewController()) presentingViewController()->dismissViewControllerAnimated(true);
}

int MPayWayViewController::numberOfRowsInSection(device::UITableView&, int) {
    return static_cast<int>(payways.size());
}

std::shared_ptr<device::UITableViewCell> MPayWayViewController::cellForRowAtIndexPath(device::UITableView& table,
                                                                                   device::NSIndexPath path) {
    // A reused cell still carries its former row, so the picture and both texts are all written
    // again below.
    auto cell = std::dynamic_pointer_cast<MPayWayCell>(table.dequeueReusableCellWithIdentifier("MPayWayCell"));
    if (!cell) cell = std::make_shared<MPayWayCell>();
    cell->frame.width = table.frame.width;
    // An index out of range throws here, whereas didSelectRowAtIndexPath ignores it.
    const MPayWayModel& way = payways.at(static_cast<size_t>(path.row));
    cell->icon->image = MVeskoUtil::imagesNamedFromCustomBundle(way.imageName + ".png");
    cell->nameLabel->text = way.name;
    cell->descLabel->text = way.desc;
    return cell;
}

void MPayWayViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (path.row < 0 || static_cast<size_t>(path.row) >= payways.size()) return;
    const MPayWayModel& way = payways[static_cast<size_t>(path.row)];
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    const long long id = IntegerValueOf(way.plateId);
    // Must be set before the screen opens: MTopUpViewController::requestCoinBtn builds its card
    // request from currPlateId.
    s.currPlateId = static_cast<int32_t>(id);
    s.plateName = way.name;
    store::OpenTopUpScreen(*this, s.currPlateId, way.extra);
}

void MPayWayViewController::messagePay(device::UIView&) {
    const bool pad = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
    auto screen = std::make_shared<MMessageViewController>(pad ? MMessageViewController::kPadNib
                                                               : MMessageViewController::kPhoneNib);
    // The member is what keeps the SMS screen alive after this method, since only its view is
    // added to the hierarchy; Close lets go of it.
    pSubPayViewController = screen;
    screen->loadViewIfNeeded();
    if (screen->view && view && view->superview()) view->superview()->addSubview(screen->view);
}

bool PresentPayWayList(device::UIViewController* over) {
    if (!over) over = device::UIApplication::rootViewController();
    // The list needs a shared owner before it loads, as Fetch takes weak_from_this during
    // viewDidLoad; without one the replies would find no list.
    auto list = std::make_shared<MPayWayViewController>();
    // Loading ahead of the presentation lets a missing layout be found while nothing is on screen
    // yet. It also means the request starts before the list appears.
    list->loadViewIfNeeded();
    if (!list->payWayTable) {
        engine::Debug::LogError("store SDK: the pay-way list has no layout; it does not open");
        return false;
    }
    over->presentViewController(list, true);
    return true;
}

}  // namespace sdk
