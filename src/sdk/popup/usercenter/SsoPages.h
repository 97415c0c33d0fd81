#pragma once
// The pop-up SDK's single-sign-on web pages: the forum ("bbs") and the official site ("gw"),
// opened with the player signed in. Each opening exchanges the login record's name and password
// at the ticket service ("https://" + the settings' "popupTicketHost" + "/v1/tickets") for a
// ticket-granting ticket, whose id is taken from the reply's first form action, then for a
// service ticket of the service URL ("http://" + "popupSiteGateway" +
// "/passport/ssogoto?gid=<game id>&target=<target>"; the gateway may name its own scheme), and
// loads the service URL + "&ticket=" + the service ticket (percent-encoded as one value). An
// empty first reply or one without a form action ends the exchange with the spinner shown.
// "popupTicketCAFile" names further certificates the ticket requests trust ("" for none).
// Neither the password nor a ticket is ever logged.
//
// GameTalkBarViewController (layout "GameTalkBarViewController", "_Ipad" on a pad) runs the
// exchange each time it is about to appear, asynchronously; a failed post removes the spinner;
// its close posts "shrinktimestart". GameSiteViewController (layout "GameSiteViewController")
// runs it once from viewDidLoad, both posts one after the other on a thread of its own, the page
// load handed to the main thread; a failed first post leaves the spinner. Back walks the web
// view's history before closing. Main thread, except where said.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/WebView.h"

namespace device {
class FormRequest;
}

namespace sdk {

class SsoTickets {
public:
    // The longest reply body the form-action scan reads.
    static constexpr size_t kMaxScannedBody = 256 * 1024;
    // The ticket-granting ticket id of a reply: of the first match of action=".*/(.*?)"
    // (letter case ignored, "." not crossing a line end), the text after its last "/" without
    // the closing quote. nullopt when the body holds no match. Linear in the body.
    static std::optional<std::string> TicketGrantingId(std::string_view body);
    // The ticket endpoint of an address ("" when there is none or it names another scheme than https).
    static std::string Endpoint(const std::string& address);
    // The service URL of a target.
    static std::string ServiceUrl(const std::string& gateway, const std::string& gameId, const std::string& target);
    // The page to load: the service URL + "&ticket=" + the ticket, percent-encoded.
    static std::string PageUrl(const std::string& serviceUrl, const std::string& ticket);
    // Every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
    static std::string Encoded(std::string_view value);
};

class SsoPage : public device::UIViewController, public device::UIWebViewDelegate {
public:
    ~SsoPage() override;
    std::shared_ptr<device::UIWebView> mainwebview;

    void goBack(device::UIView& sender);
    void setenable(device::UIView&) {}
    void webViewDidFinishLoad(device::UIWebView& web) override;

    // What an exchange needs, read on the main thread.
    struct Exchange {
        std::string endpoint, serviceUrl, caFile, username, password;
    };
    Exchange Inputs() const;

protected:
    virtual const char* Target() const = 0;
    virtual void Close() = 0;
    void SetUpView();
    // The form request of a post to the endpoint ("" path for the first), null without an endpoint.
    static std::shared_ptr<device::FormRequest> Post(const Exchange& e, const std::string& tgtId);
};

class GameTalkBarViewController : public SsoPage {
public:
    static constexpr const char* kNib = "GameTalkBarViewController";
    std::string className() const override { return kNib; }
    // The forum page over the host, a child of it, the host's bounds; null (logged) without a
    // host or a layout.
    static std::shared_ptr<GameTalkBarViewController> OpenOver(device::UIViewController* host);

    void viewDidLoad() override {}
    void viewWillAppear(bool animated) override;
    void didFailLoadWithError(device::UIWebView& web, const std::string& error) override;
    void dismiss(device::UIView& sender);

    void dogetticket();
    void dogetdetailticket(const std::string& tgtId);

protected:
    const char* Target() const override { return "bbs"; }
    void Close() override;

private:
    void Failed();
    unsigned run_ = 0;  // the current exchange; replies of an earlier one are dropped
};

class GameSiteViewController : public SsoPage {
public:
    static constexpr const char* kNib = "GameSiteViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<GameSiteViewController> OpenOver(device::UIViewController* host);

    void viewDidLoad() override;
    void closewindow(device::UIView& sender);

    void dogetticket();
    // Any thread: the service-ticket post and the page hand-off.
    static void dogetdetailticket(const Exchange& e, const std::string& tgtId,
                                  std::weak_ptr<GameSiteViewController> page);

protected:
    const char* Target() const override { return "gw"; }
    void Close() override;
};

}  // namespace sdk
