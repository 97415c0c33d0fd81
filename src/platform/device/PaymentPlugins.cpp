#include "platform/device/PaymentPlugins.h"

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"

namespace device {

namespace {

constexpr const char* kDefaultBankAnswer =
    "<?xml version=\"1.0\" "
    "encoding=\"UTF-8\"?><upomp><respCode>0000</respCode><respDesc>交易成功</respDesc></upomp>";

struct PluginState {
    std::vector<std::string> orders;
    std::string answer = kDefaultBankAnswer;
    bool hold = false;
    std::weak_ptr<LTPluginViewController> shown;
};

PluginState& Plugin() {
    static PluginState s;
    return s;
}

}  // namespace

// ---- the payment application ----

AlipaySDK& AlipaySDK::defaultService() {
    static AlipaySDK service;
    return service;
}

void AlipaySDK::payOrder(const std::string& order, const std::string& scheme, Callback callback) {
    orders_.push_back({order, scheme});
    const int id = next_++;
    waiting_.push_back({id, std::move(callback)});
    if (hold_) return;
    RunLoop::PerformAfterDelay(
        0,
        [this, id] {
            if (!hold_) Deliver(id, {{"resultStatus", status_}, {"memo", ""}});
        },
        this);
}

std::vector<AlipaySDK::Order> AlipaySDK::orders() const {
    return orders_;
}

bool AlipaySDK::Answer(const std::string& status, const std::string& memo) {
    if (waiting_.empty()) return false;
    Deliver(waiting_.front().id, {{"resultStatus", status}, {"memo", memo}});
    return true;
}

void AlipaySDK::Deliver(int id, const Result& result) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->id != id) continue;
        Callback callback = std::move(it->callback);
        waiting_.erase(it);
        if (callback) callback(result);
        return;
    }
}

void AlipaySDK::Reset() {
    RunLoop::CancelPerforms(this);
    orders_.clear();
    waiting_.clear();
    status_ = "9000";
    hold_ = false;
}

// ---- the bank-card plug-in ----

LTPluginViewController::LTPluginViewController(std::string order, std::weak_ptr<LTInterfaceDelegate> delegate)
    : order_(std::move(order)), delegate_(std::move(delegate)) {}

void LTPluginViewController::viewDidLoad() {
    const CGSize size = UIApplication::interfaceSize();
    view->frame = {0, 0, size.width, size.height};
    view->backgroundColor = "white";
    auto title = std::make_shared<UILabel>(CGRect{0, 20, size.width, 40});
    title->identifier = "bankPluginTitle";
    title->text = "银行卡支付";
    title->textAlignment = NSTextAlignment::Center;
    view->addSubview(title);
}

void LTPluginViewController::viewDidAppear(bool) {
    Plugin().shown = std::dynamic_pointer_cast<LTPluginViewController>(shared_from_this());
    if (Plugin().hold) return;
    std::weak_ptr<LTPluginViewController> self = Plugin().shown;
    RunLoop::PerformAfterDelay(0, [self] {
        if (auto plugin = self.lock(); plugin && !Plugin().hold) plugin->Answer(Plugin().answer);
    });
}

bool LTPluginViewController::Answer(const std::string& xml) {
    if (answered_) return false;
    answered_ = true;
    auto keep = shared_from_this();  // the pop may drop the last other owner
    if (UINavigationController* nav = navigationController(); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(false);
    if (auto delegate = delegate_.lock()) delegate->returnWithResult(xml);
    return true;
}

std::shared_ptr<UIViewController> LTInterface::getHomeViewControllerWithType(
    int, const std::string& order, std::weak_ptr<LTInterfaceDelegate> delegate) {
    Plugin().orders.push_back(order);
    return std::make_shared<LTPluginViewController>(order, std::move(delegate));
}

std::vector<std::string> LTInterface::orders() {
    return Plugin().orders;
}
void LTInterface::set_answer(std::string xml) {
    Plugin().answer = std::move(xml);
}
const std::string& LTInterface::answer() {
    return Plugin().answer;
}
void LTInterface::HoldAnswers(bool hold) {
    Plugin().hold = hold;
}
bool LTInterface::holdsAnswers() {
    return Plugin().hold;
}

bool LTInterface::Answer(const std::string& xml) {
    auto plugin = Plugin().shown.lock();
    return plugin && plugin->Answer(xml);
}

void LTInterface::Reset() {
    Plugin() = PluginState{};
}

}  // namespace device
