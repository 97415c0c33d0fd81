#pragma once
// Device services the SDKs reach besides views: the general pasteboard, the photo album and the
// store's product sheet. Headless, each keeps what it was given for the process, and tests
// script the answers the system would give. Reset puts all of them back. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

class UIImage;

// The general pasteboard's text (none until something is copied).
class UIPasteboard {
public:
    static UIPasteboard& generalPasteboard();
    std::optional<std::string> string() const { return text_; }
    void setString(std::string text) { text_ = std::move(text); }
    void Reset() { text_.reset(); }

private:
    std::optional<std::string> text_;
};

// The photo album: images saved to it, in order.
class PhotoAlbum {
public:
    // Saves the image; answers the error, "" when it was saved (none, or no pixels, is refused).
    static std::string UIImageWriteToSavedPhotosAlbum(std::shared_ptr<UIImage> image);
    static const std::vector<std::shared_ptr<UIImage>>& savedImages();
    static void Reset();
};

// The store's product sheet for one item. Loading answers on the next turn of the main loop:
// loaded, or the error a test scripted (SetLoadError). Presented like any controller.
class SKStoreProductViewController : public UIViewController {
public:
    using Completion = std::function<void(bool loaded, const std::string& error)>;
    std::string className() const override { return "SKStoreProductViewController"; }
    UIViewController* delegate = nullptr;  // who dismisses it
    void loadProductWithParameters(std::string itemIdentifier, Completion completion);
    const std::string& itemIdentifier() const { return item_; }
    // The error every later load answers ("" loads); tests.
    static void SetLoadError(std::string error);
    static void Reset();

private:
    std::string item_;
};

// All of the above back to a fresh phone.
void ResetDeviceServices();

}  // namespace device
