#include "sdk/store/MMessagePayOrderFormViewController.h"

#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

namespace {

using Form = MMessagePayOrderFormViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Form>("MMessagePayOrderFormViewController", "UIViewController")
         .outlet("uiButtonBack", &Form::uiButtonBack)
         .outlet("uiLabelSIPDescription", &Form::uiLabelSIPDescription, true)
         .outlet("uiLabelChargePoint", &Form::uiLabelChargePoint, true)
         .outlet("uiLabelSendToNumber", &Form::uiLabelSendToNumber, true)
         .outlet("uiLabelSendContent", &Form::uiLabelSendContent, true)
         .action("buttonSendMessage", &Form::buttonSendMessage)
         .action("buttonBack", &Form::buttonBack),
     true);

constexpr double kToastBottom = 20;

// The text split at every ",", empty parts kept ("a,,b" has three).
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

MMessagePayOrderFormViewController::~MMessagePayOrderFormViewController() {
    if (composer_) composer_->messageComposeDelegate = nullptr;
}

void MMessagePayOrderFormViewController::loadView() {
    if (!LoadViewFromNib(StoreBundle(), nib_)) engine::Debug::LogError("store SDK: the SMS order form does not load");
}

void MMessagePayOrderFormViewController::viewDidLoad() {
    if (!view || !uiLabelSendContent) return;
    if (uiButtonBack) {
        uiButtonBack->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.png"));
        uiButtonBack->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_down.png"), device::kStateHighlighted);
    }
    initElementTxt();
}

void MMessagePayOrderFormViewController::initElementTxt() {
    const std::shared_ptr<MOrderModel> order = MKVCPToolConstants::getInstance().orderModel;
    const std::vector<std::string> parts = Split(order ? order->getMessage() : std::string());
    if (parts.size() != 2) {
        engine::Debug::LogWarning("store SDK: the SMS order's message has " + std::to_string(parts.size()) +
                                  " parts, not the text and the number; nothing shown");
        return;
    }
    uiLabelSendContent->text = parts[0];
    uiLabelSendToNumber->text = parts[1];
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    s.SMSContent = parts[0];
    s.TARGETNUMBER = parts[1];
}

void MMessagePayOrderFormViewController::setSIPDescription(const std::string& text) {
    loadViewIfNeeded();
    if (uiLabelSIPDescription) uiLabelSIPDescription->text = text;
}

void MMessagePayOrderFormViewController::buttonSendMessage(device::UIView&) {
    showMessageView();
}

void MMessagePayOrderFormViewController::showMessageView() {
    if (!device::MFMessageComposeViewController::canSendText()) {
        MyToast::showWithText_bottomOffset("此设备不支持短信发送", kToastBottom);
        return;
    }
    const MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    MVeskoUtil::startLoading(view.get());
    composer_ = std::make_shared<device::MFMessageComposeViewController>();
    composer_->recipients = {s.TARGETNUMBER.value_or("")};
    composer_->body = s.SMSContent.value_or("");
    composer_->messageComposeDelegate = this;
    presentViewController(composer_, false);
}

void MMessagePayOrderFormViewController::messageComposeViewControllerDidFinishWithResult(
    device::MFMessageComposeViewController& controller, device::MessageComposeResult result) {
    MVeskoUtil::stopLoading(view.get());
    controller.messageComposeDelegate = nullptr;
    controller.dismissViewControllerAnimated(false);
    composer_.reset();
    switch (result) {
        case device::MessageComposeResult::Cancelled:
            MyToast::showWithText_bottomOffset("信息发送取消", kToastBottom);
            break;
        case device::MessageComposeResult::Sent:
            MyToast::showWithText_bottomOffset("信息发送成功", kToastBottom);
            break;
        case device::MessageComposeResult::Failed:
            MyToast::showWithText_bottomOffset("信息发送失败", kToastBottom);
            break;
    }
}

void MMessagePayOrderFormViewController::buttonBack(device::UIView&) {
    if (view) view->removeFromSuperview();
}

}  // namespace sdk
