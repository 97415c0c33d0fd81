#pragma once
// The pages that carry a payment to its end after the payment centre closed, and the success
// box. Each payment announces one outcome, "PaySuccess" or "PayFailure" (no object).
//
// PopPayWebViewController: the web payment page over the host view; reaching the order's
// front-end address (the address begins with it and goes on with nothing, "/", "?" or "#")
// closes it as paid; its close control before that closes it as failed.
// PopYLViewController: the bank-card plug-in's host, presented portrait-only inside a
// PayNavigationViewController; the plug-in's XML result decides ("respCode" "0000" of the last
// "upomp" record is paid). PaySuccessViewController: the success box over the host.
// KvWebViewController: a plain titled page; closing a payment's page posts
// "ENFORECE_TO_GAMESHOP". Layouts of "kvBundle.bundle" ("_Ipad" variants on a pad).
// Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/WebView.h"
#include "platform/device/XMLParser.h"
#include "sdk/popup/pay/PaySdks.h"

namespace sdk {

class PopPayWebViewController : public device::UIViewController, public device::UIWebViewDelegate {
public:
    static constexpr const char* kNib = "PopPayWebViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopPayWebViewController> Create();

    bool payfinish = false;
    std::shared_ptr<device::UIWebView> mainwebview;
    std::shared_ptr<device::UIButton> payaccessbtn;

    void viewDidLoad() override;
    bool shouldStartLoadWithRequest(device::UIWebView&, const std::string& url, NavigationType) override;
    void webViewDidStartLoad(device::UIWebView&) override;
    void webViewDidFinishLoad(device::UIWebView&) override;
    void didFailLoadWithError(device::UIWebView&, const std::string& error) override;
    void dismiss(device::UIView& sender);
    void paysuccess(device::UIView& sender);

private:
    bool closed_ = false;
};

class PayNavigationViewController : public device::UINavigationController {
public:
    using device::UINavigationController::UINavigationController;
    std::string className() const override { return "PayNavigationViewController"; }
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }
    bool shouldAutorotate() const { return true; }
    bool shouldAutorotateToInterfaceOrientation(device::UIInterfaceOrientation o) const {
        return o == device::UIInterfaceOrientation::Portrait;
    }
    bool prefersStatusBarHidden() const override { return true; }
};

class PopYLViewController : public device::UIViewController,
                            public LTInterfaceDelegate,
                            public device::NSXMLParserDelegate {
public:
    static constexpr const char* kNib = "PopYLViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopYLViewController> Create();

    std::vector<std::string> keyElements, rootElements;
    std::optional<std::map<std::string, std::string>> rootDic;
    std::vector<std::map<std::string, std::string>> finalArray;
    std::optional<std::string> currentElement;
    std::string currentValue;
    int mode = 0;  // the plug-in mode it was started with

    void viewDidLoad() override;
    void returnWithResult(const std::string& result) override;
    void praseXML(const std::string& result);
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }
    bool shouldAutorotate() const { return true; }
    bool shouldAutorotateToInterfaceOrientation(device::UIInterfaceOrientation o) const {
        return o == device::UIInterfaceOrientation::Portrait;
    }
    bool prefersStatusBarHidden() const override { return true; }

    void parserDidStartDocument() override;
    void didStartElement(const std::string& name, const std::vector<std::pair<std::string, std::string>>&) override;
    void foundCharacters(const std::string& text) override;
    void didEndElement(const std::string& name) override;
    void parserDidEndDocument() override;

private:
    bool answered_ = false;
};

class PaySuccessViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PaySuccessViewController";
    std::string className() const override { return kNib; }
    std::shared_ptr<device::UIView> mainview;
    void viewDidLoad() override;
    void dismiss(device::UIView& sender);
    void setEnable(device::UIView& sender);
};

class KvWebViewController : public device::UIViewController, public device::UIWebViewDelegate {
public:
    static constexpr const char* kNib = "KvWebViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<KvWebViewController> Create();

    std::string m_title, m_url;
    bool isPay = false;
    std::shared_ptr<device::UILabel> titleLabel;
    std::shared_ptr<device::UIView> headView;
    std::shared_ptr<device::UIWebView> webView;

    void viewDidLoad() override;
    void webViewDidStartLoad(device::UIWebView&) override;
    void webViewDidFinishLoad(device::UIWebView&) override;
    void didFailLoadWithError(device::UIWebView&, const std::string& error) override;
    void goBack(device::UIView& sender);
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }
    bool shouldAutorotate() const { return true; }
    bool shouldAutorotateToInterfaceOrientation(device::UIInterfaceOrientation o) const {
        return o == device::UIInterfaceOrientation::Portrait;
    }
};

}  // namespace sdk
