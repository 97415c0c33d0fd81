#include "sdk/stats/CMOImageView.h"

#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

std::shared_ptr<CMOImageView> CMOImageView::initWithFrame(device::CGRect frame) {
    auto view = std::make_shared<CMOImageView>(frame);
    view->addSubview(view->indicator);
    return view;
}

CMOImageView::CMOImageView(device::CGRect rect) : device::UIImageView(nullptr) {
    frame = rect;
    indicator = std::make_shared<device::UIActivityIndicatorView>(
        device::CGRect{(rect.width - 20) / 2, (rect.height - 20) / 2, 20, 20});
    indicator->hidesWhenStopped = true;
    indicator->color = "white";
    indicator->backgroundColor = "clear";
}

void CMOImageView::startImageDownload(const std::string& url) {
    imageURL = url;
    cacheData.clear();
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    std::weak_ptr<UIView> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        auto self = std::static_pointer_cast<CMOImageView>(weak.lock());
        if (!self) return;
        self->cacheData = r.responseData();
        if (r.responseStatusCode() >= 200 && r.responseStatusCode() < 300) {
            if (auto image = device::UIImage::imageWithData(self->cacheData, self->imageURL)) self->image = image;
        }
        self->indicator->stopAnimating();
    });
    request->setFailedBlock([weak](device::FormRequest&) {
        auto self = std::static_pointer_cast<CMOImageView>(weak.lock());
        if (!self) return;
        ToolConstants::Log("CMOImageView: the picture did not load");
        self->indicator->stopAnimating();
    });
    request->startAsynchronous();
    indicator->startAnimating();
}

void CMOImageView::touchesBegan(device::CGPoint) {
    device::UIApplication::openURL(myid);
}

}  // namespace sdk
