// The kit's screens over the game and its device services: the loading overlay, the
// advertisement overlays, the customer-service call, URLs, the pasteboard, photos and the image
// download into the documents folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/WebView.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CameraViewController.h"
#include "sdk/stats/CMOImageView.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

using device::CGRect;

ToolConstants& State() {
    return ToolConstants::getInstance();
}

device::UIColor Pattern() {
    if (auto image = device::UIImage::imageNamed("statistic_load_back.png"))
        return device::UIColor::colorWithPatternImage(image);
    return device::UIColor::colorWithRGBA(0, 0, 0, 0.4);
}

// The screen's bounds, the longer side as width when the interface is landscape.
device::CGSize OverlaySize() {
    const CGRect screen = device::UIApplication::mainWindow()->frame;
    const double longSide = std::max(screen.width, screen.height),
                 shortSide = std::min(screen.width, screen.height);
    if (CMVeskoUtil::getViewOrientation() == 2) return {longSide, shortSide};
    return {shortSide, longSide};
}

// An advertisement overlay around `content` (placed by the caller), with its close button at
// the content's top-right corner `margin` points off.
void ShowOverlay(std::shared_ptr<device::UIView> content, int margin) {
    const device::CGSize size = OverlaySize();
    auto overlay = std::make_shared<device::UIView>(CGRect{0, 0, size.width, size.height});
    overlay->identifier = MobileVeskoKit::kAdOverlayId;
    overlay->userInteractionEnabled = true;
    overlay->backgroundColor = Pattern();
    auto close = std::make_shared<device::UIButton>(CGRect{0, 0, 34, 34});
    close->identifier = MobileVeskoKit::kAdCloseId;
    if (auto image = device::UIImage::imageNamed("statistic_close.png")) {
        close->setBackgroundImage(image, device::kStateNormal);
        close->setBackgroundImage(image, device::kStateHighlighted);
    }
    close->addTarget(
        &State(), [](device::UIControl& button) { MobileVeskoKit::closeADView(button); },
        device::kTouchUpInside);
    overlay->addSubview(content);
    AutoLayoutUtil::centerViewTo(content.get(), overlay.get());
    overlay->addSubview(close);
    if (device::UIView* base = State().baseView.get()) {
        overlay->frame.x = base->frame.width / 2 - overlay->frame.width / 2;
        overlay->frame.y = base->frame.height / 2 - overlay->frame.height / 2;
        base->addSubview(overlay);
    } else {
        device::UIWindow* window = device::UIApplication::mainWindow();
        window->addSubview(overlay);
        AutoLayoutUtil::autoLayoutSizeWithTBLR(overlay.get(), 0, 0, 0, 0, window);
        AutoLayoutUtil::centerViewTo(content.get(), overlay.get());
    }
    AutoLayoutUtil::marginTopView(close.get(), content.get(), margin);
    AutoLayoutUtil::marginRightView(close.get(), content.get(), margin);
}

void KeepBaseView(device::UIView* baseView) {
    if (baseView) State().baseView = baseView->shared_from_this();
}

class AdDelegate : public device::FormRequestDelegate {
public:
    void requestFinished(device::FormRequest& request) override {
        MobileVeskoKit::ShowAdFromReply(request.responseString());
    }
    void requestFailed(device::FormRequest&) override { ToolConstants::Log("show ad connect error!"); }
};

void PostImageResult(const std::string& path, const std::string& name, const char* status) {
    device::NotificationCenter::defaultCenter().post(
        MobileVeskoKit::kCacheImageToDocument, std::vector<std::pair<std::string, std::string>>{
                                                   {"path", path}, {"imageName", name}, {"status", status}});
}

}  // namespace

void MobileVeskoKit::startLoading(const std::string& text) {
    ToolConstants& s = State();
    device::UIWindow* window = device::UIApplication::mainWindow();
    const CGRect frame = window->frame;
    if (!s.loadingView) {
        s.loadingView = std::make_shared<device::UIView>(frame);
        s.loadingView->identifier = kLoadingOverlayId;
        s.indicatorView = std::make_shared<device::UIActivityIndicatorView>(
            CGRect{(frame.width - 40) / 2, (frame.height - 40) / 2, 40, 40});
        s.indicatorView->color = "white";
        s.tipLabel = std::make_shared<device::UILabel>(CGRect{0, 0, frame.width, 40});
    }
    s.loadingView->userInteractionEnabled = true;
    s.loadingView->backgroundColor = Pattern();
    s.loadingView->addSubview(s.indicatorView);
    AutoLayoutUtil::centerViewTo(s.indicatorView.get(), s.loadingView.get());
    s.tipLabel->textAlignment = device::NSTextAlignment::Center;
    s.tipLabel->textColor = "white";
    s.tipLabel->backgroundColor = "clear";
    s.loadingView->addSubview(s.tipLabel);
    AutoLayoutUtil::centerViewTo(s.tipLabel.get(), s.loadingView.get());
    s.tipLabel->frame.y += 30;
    s.tipLabel->text = text;
    window->addSubview(s.loadingView);
    s.indicatorView->startAnimating();
}

void MobileVeskoKit::stopLoading() {
    ToolConstants& s = State();
    if (s.indicatorView) s.indicatorView->stopAnimating();
    if (s.tipLabel) s.tipLabel->text.clear();
    if (s.loadingView) s.loadingView->removeFromSuperview();
}

void MobileVeskoKit::showADFromURL(const std::string& address, device::UIView* baseView) {
    KeepBaseView(baseView);
    ToolConstants::Log("Mobile Vesko Kit 检查广告: " + address.substr(0, address.find_first_of("?#")));
    auto request = device::FormRequest::Make(address, device::FormRequest::Method::Get);
    static auto delegate = std::make_shared<AdDelegate>();
    request->setDelegate(delegate);
    request->startAsynchronous();
}

void MobileVeskoKit::ShowAdFromReply(const std::string& replyText) {
    const auto doc = nlohmann::json::parse(replyText, nullptr, false);
    const auto status = doc.is_object() ? doc.find("status") : doc.end();
    const bool show = status != doc.end() && ((status->is_number() && status->get<double>() == 1) ||
                                              (status->is_string() && status->get<std::string>() == "1"));
    if (!show) {
        ToolConstants::Log("show ad error or ad close");
        return;
    }
    auto text = [&](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const bool pad = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
    auto picture = CMOImageView::initWithFrame(CGRect{0, 0, pad ? 600.0 : 300.0, pad ? 500.0 : 250.0});
    picture->identifier = kAdPictureId;
    picture->backgroundColor = "gray";
    picture->userInteractionEnabled = true;
    const std::string link = text("out_link");
    // The link comes from an unauthenticated reply: web and store addresses only.
    if (isOpenableUpdateAddress(link)) {
        picture->myid = link;
    } else if (!link.empty()) {
        engine::Debug::LogWarning("statistics kit: the advertisement's link is not opened (its scheme)");
    }
    ShowOverlay(picture, -20);
    picture->startImageDownload(text("img_path"));
}

void MobileVeskoKit::showADWeb(const std::string& address, device::UIView* baseView) {
    KeepBaseView(baseView);
    const device::CGSize size = OverlaySize();
    auto web = std::make_shared<device::UIWebView>(CGRect{0, 0, size.width, size.height});
    web->identifier = kAdPictureId;
    ShowOverlay(web, -34);
    if (isOpenableUpdateAddress(address)) web->loadRequest(address);
}

void MobileVeskoKit::closeADView(device::UIControl& button) {
    if (device::UIView* overlay = button.superview()) overlay->removeFromSuperview();
}

void MobileVeskoKit::callTheCustomService(const std::string& number) {
    // The system offers the call for a "tel:" page; the view stays in the window.
    auto web = std::make_shared<device::UIWebView>(CGRect{});
    web->hidden = true;
    device::UIApplication::mainWindow()->addSubview(web);
    web->loadRequest("tel:" + number);
}

void MobileVeskoKit::openURL(const std::string& url) {
    device::UIApplication::openURL(url);
}

std::string MobileVeskoKit::pullPastPadString() {
    return device::UIPasteboard::generalPasteboard().string().value_or("");
}

void MobileVeskoKit::putPastPadString(const std::optional<std::string>& text) {
    device::UIPasteboard::generalPasteboard().setString(text.value_or(""));
}

void MobileVeskoKit::savePhotoToDevice(std::shared_ptr<device::UIImage> image) {
    const std::string error = device::PhotoAlbum::UIImageWriteToSavedPhotosAlbum(std::move(image));
    ToolConstants::Log("保存图片:" + (error.empty() ? std::string("保存图片成功") : "保存图片失败" + error));
}

std::shared_ptr<CameraViewController> MobileVeskoKit::imagePicker(device::UIViewController* baseView) {
    return CameraViewController::imagePicker(baseView);
}

std::optional<std::string> MobileVeskoKit::ImageFileName(const std::string& name) {
    std::string leaf = name;
    for (const char sep : {'/', '\\'})
        if (const size_t at = leaf.rfind(sep); at != std::string::npos) leaf = leaf.substr(at + 1);
    if (leaf.empty() || leaf == "." || leaf == "..") return std::nullopt;
    return leaf;
}

void MobileVeskoKit::downLoadPic(const std::string& address, const std::string& imageName) {
    const std::optional<std::string> leaf = ImageFileName(imageName);
    if (!leaf) {
        // The name comes from the caller: a file in "Images" only.
        engine::Debug::LogWarning("statistics kit: an image name without a file name is refused");
        PostImageResult("", "", "-1");
        return;
    }
    if (*leaf != imageName) engine::Debug::LogWarning("statistics kit: the image name's folders are dropped");
    const std::filesystem::path folder = CMVeskoUtil::getFilePath(kImagesFolder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (!std::filesystem::create_directories(folder, ec)) {
            ToolConstants::Log("ERROR:" + ec.message());
            return;
        }
        ToolConstants::Log("文件夹创建成功");
    }
    loadImageWithMultiThread(address, *leaf);
}

void MobileVeskoKit::loadImageWithMultiThread(const std::string& url, const std::string& imageName) {
    // The download and the write run on the main thread, as a queued call.
    device::RunLoop::PerformAfterDelay(0, [url, imageName] { loadImage(url, imageName); });
}

void MobileVeskoKit::loadImage(const std::string& url, const std::string& imageName) {
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    if (!request->startSynchronous() || request->responseStatusCode() < 200 ||
        request->responseStatusCode() >= 300) {
        ToolConstants::Log("ERROR:" + (request->error().empty()
                                           ? std::to_string(request->responseStatusCode())
                                           : request->error()));
        PostImageResult("", imageName, "-1");
        return;
    }
    const std::filesystem::path path =
        std::filesystem::path(CMVeskoUtil::getFilePath(kImagesFolder)) / imageName;
    const auto& data = request->responseData();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        ToolConstants::Log("保存文件失败");
        PostImageResult("", "", "-1");
        return;
    }
    ToolConstants::Log("保存文件成功");
    PostImageResult(path.string(), imageName, "1");
}

}  // namespace sdk
