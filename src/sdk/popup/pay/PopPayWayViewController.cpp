#include "sdk/popup/pay/PopPayWayViewController.h"

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/pay/ComfirmPayViewController.h"

namespace sdk {

namespace {

using Screen = PopPayWayViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("panelview", &Screen::panelview, true)
         .outlet("payWayTable", &Screen::payWayTable, true)
         .action("dismiss", &Screen::dismiss)
         .action("setEnable", &Screen::setEnable),
     device::NibClass<PopPayWayCell>("PopPayWayCell", "UIView")
         .outlet("paywayimg", &PopPayWayCell::paywayimg, true)
         .outlet("name", &PopPayWayCell::name, true),
     device::NibClass<PayWayCell>("PayWayCell", "UIView")
         .outlet("payWayImage", &PayWayCell::payWayImage)
         .outlet("payWayName", &PayWayCell::payWayName)
         .outlet("payWayDesc", &PayWayCell::payWayDesc)
         .outlet("checkIcon", &PayWayCell::checkIcon),
     true);

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

}  // namespace

void PopPayWayCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    contentView->backgroundColor =
        highlighted ? device::UIColor::colorWithRGBA(248 / 255.0, 239 / 255.0, 210 / 255.0, 1) : device::UIColor("white");
}

void PopPayWayCell::awakeFromNib() {
    // The row's touches are the cell's own: its pictures and texts take none.
    for (const auto& sub : subviews()) sub->userInteractionEnabled = false;
}

void PopPayWayCell::touchesBegan(device::CGPoint p) {
    setHighlighted(true);
    device::UITableViewCell::touchesBegan(p);
}

void PopPayWayCell::touchesEnded(device::CGPoint p) {
    setHighlighted(false);
    device::UITableViewCell::touchesEnded(p);
}

void PopPayWayCell::touchesCancelled() {
    setHighlighted(false);
    device::UITableViewCell::touchesCancelled();
}

void ClosePayCentre(device::UIViewController& screen) {
    device::UINavigationController* nav = screen.navigationController();
    if (nav == nullptr) return;
    // The container may go with its last owner here: keep it until the step is done.
    std::shared_ptr<device::UIViewController> keep = nav->shared_from_this();
    nav->view->removeFromSuperview();
    nav->removeFromParentViewController();
}

std::shared_ptr<PopPayWayViewController> PopPayWayViewController::Create() {
    return PopupScreens::Load<PopPayWayViewController>(kNib, "pop-up SDK: the pay-way list's layout does not load; the payment centre does not open");
}

void PopPayWayViewController::viewDidLoad() {
    panelview->layer.cornerRadius = 3;
    panelview->clipsToBounds = true;
    PopBoxUtil::addShadow(panelview.get());
    payWayTable->setTableHeaderView(std::make_shared<device::UIView>());
    payWayTable->setTableFooterView(std::make_shared<device::UIView>());
    payWayTable->delegate = this;
    payWayTable->dataSource = this;
    getPayWayRequest();
}

void PopPayWayViewController::getPayWayRequest() {
    PopBoxUtil::startLoading(view.get());
    const std::string url =
        PopupUrl(DataCenter::getInstance().vesko_platform, "/imprest/mobile3/payment-platform-ios-1.0.js");
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r);
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r);
    });
    request->startAsynchronous();
}

void PopPayWayViewController::requestFinished(device::FormRequest& request) {
    PopBoxUtil::stopLoading(view.get());
    std::optional<PayWayRows> rows = BuildPayWays(request.responseString(), DataCenter::getInstance().gameId);
    if (!rows) {
        engine::Debug::LogWarning("pop-up SDK: the pay-platform document is no JSON object (status " +
                                  std::to_string(request.responseStatusCode()) + ")");
        PopBoxUtil::showToast("请求支付方式失败");
        return;
    }
    if (!rows->gameListed) PopBoxUtil::showToast("该游戏未开通支付");
    paywayarray = std::move(rows->rows);
    engine::Debug::Log("pop-up SDK: " + std::to_string(paywayarray.size()) + " pay ways for the game");
    payWayTable->reloadData();
}

void PopPayWayViewController::requestFailed(device::FormRequest& request) {
    PopBoxUtil::stopLoading(view.get());
    engine::Debug::LogWarning("pop-up SDK: the pay-platform document got no reply (" + request.error() + ")");
}

int PopPayWayViewController::numberOfRowsInSection(device::UITableView&, int) {
    return static_cast<int>(paywayarray.size());
}

double PopPayWayViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return Pad() ? 80 : 44;
}

std::shared_ptr<device::UITableViewCell> PopPayWayViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                     device::NSIndexPath path) {
    const PayWayModel& row = paywayarray.at(static_cast<size_t>(path.row));
    auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(kCellNib), nullptr, "");
    std::shared_ptr<PopPayWayCell> cell;
    if (objects && !objects->empty()) cell = std::dynamic_pointer_cast<PopPayWayCell>(objects->front());
    if (!cell) {
        engine::Debug::LogError("pop-up SDK: the pay-way row's layout does not load; the row shows its name only");
        auto plain = std::make_shared<device::UITableViewCell>();
        plain->textLabel->text = row.name;
        return plain;
    }
    cell->paywayimg->image = VeskoUtil::imagesNamedFromCustomBundle(row.imageName);
    cell->name->text = row.name;
    return cell;
}

void PopPayWayViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    if (path.row < 0 || static_cast<size_t>(path.row) >= paywayarray.size()) return;
    DataCenter::getInstance().payway = std::make_shared<PayWayModel>(paywayarray[static_cast<size_t>(path.row)]);
    auto confirm = ComfirmPayViewController::Create();
    if (!confirm || navigationController() == nullptr) return;
    navigationController()->pushViewController(confirm, false);
}

void PopPayWayViewController::dismiss(device::UIView&) {
    ClosePayCentre(*this);
}

void PopPayWayViewController::setEnable(device::UIView&) {}

}  // namespace sdk
