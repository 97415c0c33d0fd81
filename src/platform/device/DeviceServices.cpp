/*
 * Keeps the pasteboard, the album and the scripted load error in function-local statics, so each
 * is made on first use and then lasts for the process. A product load takes the scripted error
 * when it is asked for and delivers it later through RunLoop. ResetDeviceServices clears all
 * three, and the game service and the pickers with them.
 */
#include "platform/device/DeviceServices.h"

#include "platform/device/GameService.h"
#include "platform/device/Pickers.h"
#include "platform/device/RunLoop.h"

namespace device {

namespace {
std::vector<std::shared_ptr<UIImage>>& Album() {
    static std::vector<std::shared_ptr<UIImage>> album;
    return album;
}
std::string& LoadError() {
    static std::string error;
    return error;
}
}  // namespace

UIPasteboard& UIPasteboard::generalPasteboard() {
    static UIPasteboard board;
    return board;
}

std::string PhotoAlbum::UIImageWriteToSavedPhotosAlbum(std::shared_ptr<UIImage> image) {
    if (!image || !image->hasPixels()) return "no image data";
    Album().push_back(std::move(image));
    return "";
}

const std::vector<std::shared_ptr<UIImage>>& PhotoAlbum::savedImages() {
    return Album();
}

void PhotoAlbum::Reset() {
    Album().clear();
}

void SKStoreProductViewController::loadProductWithParameters(std::string itemIdentifier,
                                                             Completion completion) {
    item_ = std::move(itemIdentifier);
    if (!completion) return;
    // Copied now, so a SetLoadError or Reset before the callback runs does not change the answer
    // to this load.
    const std::string error = LoadError();
    RunLoop::PerformAfterDelay(
        0, [completion = std::move(completion), error] { completion(error.empty(), error); });
}

void SKStoreProductViewController::SetLoadError(std::string error) {
    LoadError() = std::move(error);
}

void SKStoreProductViewController::Reset() {
    LoadError().clear();
}

void ResetDeviceServices() {
    UIPasteboard::generalPasteboard().Reset();
    PhotoAlbum::Reset();
    SKStoreProductViewController::Reset();
    GameService::Reset();
    ResetPickers();
}

}  // namespace device
