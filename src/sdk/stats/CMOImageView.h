#pragma once
// CMOImageView: an image view that downloads its picture from a URL while a white spinner
// (20 by 20, centred) turns, and opens its link (myid) when touched. A download that fails, or
// whose bytes are no picture, keeps the previous image; the spinner stops either way. A view
// gone before its download ended is left alone. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"

namespace sdk {

class CMOImageView : public device::UIImageView {
public:
    static std::shared_ptr<CMOImageView> initWithFrame(device::CGRect frame);
    explicit CMOImageView(device::CGRect frame);
    std::string className() const override { return "CMOImageView"; }

    void startImageDownload(const std::string& url);
    void touchesBegan(device::CGPoint p) override;
    void touchesMoved(device::CGPoint) override {}
    void touchesEnded(device::CGPoint) override {}

    std::shared_ptr<device::UIActivityIndicatorView> indicator;
    std::string imageURL;
    std::vector<uint8_t> cacheData;
    std::string myid;
};

}  // namespace sdk
