#pragma once
// WXApi: the device's stand-in for the chat application's SDK used for sharing. Whether the
// application is installed is a device fact (DeviceFacts::weChatInstalled); registrations and
// sent requests are recorded; the application returns to us by a URL of the scheme it was
// registered with (the app id), and the answer it brings is injected by the test or local run
// (InjectResponse) and handed to the delegate when that URL is handled.
// Main thread.
#include <optional>
#include <string>
#include <vector>

namespace device {

// A picture composed over a bundle image, as data: the image's size is the picture's, a label
// lies over it with its frame, text and font (white, centred), rendered at the screen's scale.
struct ComposedPicture {
    std::string imageName;
    double width = 0, height = 0;
    double labelX = 0, labelY = 0, labelWidth = 0, labelHeight = 0;
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool textCentered = false;            // the text centred in its label (else left-aligned)
    std::string textColor = "black";      // the text's colour by name
    bool opaque = false;
    double scale = 1;
};

struct WXMediaMessage {
    std::string title;
    std::string description;
    std::string thumbImage;            // bundle resource name of the thumbnail ("" none)
    std::string webpageUrl;            // a web-page object's address ("" none)
    std::optional<ComposedPicture> image;  // an image object's picture
    double jpegQuality = 0;            // the image's JPEG quality
};

struct SendMessageToWXReq {
    bool bText = false;
    WXMediaMessage message;
    int scene = 0;  // 0 a chat, 1 the timeline
};

struct BaseResp {
    enum class Kind { SendMessageToWX, Other };
    Kind kind = Kind::SendMessageToWX;
    int errCode = 0;
};

class WXApiDelegate {
public:
    virtual ~WXApiDelegate() = default;
    virtual void onResp(const BaseResp& response) = 0;
};

class WXApi {
public:
    static bool isWXAppInstalled();
    static bool registerApp(const std::string& appId);
    static bool sendReq(const SendMessageToWXReq& request);
    // Hands the answer waiting for this URL to the delegate when the URL has the registered
    // scheme; false (nothing handed) for any other URL.
    static bool handleOpenURL(const std::string& url, WXApiDelegate* delegate);

    // ---- the device's side ----
    static std::vector<std::string> registrations();
    static std::vector<SendMessageToWXReq> sentRequests();
    // The answer the application brings back with its next URL.
    static void InjectResponse(BaseResp response);
    static void Reset();
};

}  // namespace device
