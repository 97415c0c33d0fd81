#include "sdk/popup/usercenter/SsoPages.h"

#include <thread>

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<GameTalkBarViewController>(GameTalkBarViewController::kNib, "UIViewController")
         .outlet<device::UIWebView>("mainwebview", &SsoPage::mainwebview, true)
         .action("goBack", &SsoPage::goBack)
         .action("setenable", &SsoPage::setenable)
         .action("dismiss", &GameTalkBarViewController::dismiss),
     device::NibClass<GameSiteViewController>(GameSiteViewController::kNib, "UIViewController")
         .outlet<device::UIWebView>("mainwebview", &SsoPage::mainwebview, true)
         .action("goBack", &SsoPage::goBack)
         .action("setenable", &SsoPage::setenable)
         .action("closewindow", &GameSiteViewController::closewindow),
     true);

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool LineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Whether `action="` (letters in any case) starts at i.
bool ActionAt(std::string_view s, size_t i) {
    static constexpr std::string_view kAction = "action=\"";
    if (s.size() - i < kAction.size()) return false;
    for (size_t k = 0; k < kAction.size(); ++k)
        if (Lower(s[i + k]) != kAction[k]) return false;
    return true;
}

template <class Page>
std::shared_ptr<Page> Open(device::UIViewController* host, const std::string& nib, const char* what) {
    if (host == nullptr || host->view == nullptr) {
        engine::Debug::LogError(std::string("pop-up SDK: no host view controller; the ") + what + " does not open");
        return nullptr;
    }
    auto page = std::make_shared<Page>();
    if (!page->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), nib)) {
        engine::Debug::LogError(std::string("pop-up SDK: the layout of the ") + what + " does not load");
        return nullptr;
    }
    page->view->frame = host->view->bounds();
    host->addChildViewController(page);  // viewDidLoad
    host->view->addSubview(page->view);
    engine::Debug::Log(std::string("pop-up SDK: the ") + what + " opens");
    return page;
}

}  // namespace

// ---------------------------------------------------------------- the exchange

std::optional<std::string> SsoTickets::TicketGrantingId(std::string_view body) {
    if (body.size() > kMaxScannedBody) body = body.substr(0, kMaxScannedBody);
    size_t line = 0;
    while (line < body.size()) {
        size_t end = line;
        while (end < body.size() && !LineEnd(body[end])) ++end;
        // The first action=" of the line: a later one cannot match where it does not.
        for (size_t s = line; s < end; ++s) {
            if (!ActionAt(body, s) || s + 8 > end) continue;
            const size_t from = s + 8;
            // The greedy ".*" settles on the last "/" of the line that a quote follows; the
            // lazy group ends at the first quote after it.
            const size_t lastQuote = body.substr(0, end).rfind('"');
            if (lastQuote == std::string_view::npos || lastQuote <= from) break;
            const size_t slash = body.substr(0, lastQuote).rfind('/');
            if (slash == std::string_view::npos || slash < from) break;
            const size_t quote = body.find('"', slash + 1);
            return std::string(body.substr(slash + 1, quote - slash - 1));
        }
        line = end + 1;
    }
    return std::nullopt;
}

std::string SsoTickets::Endpoint(const std::string& address) {
    if (address.empty()) return {};
    std::string base;
    if (address.rfind("https://", 0) == 0)
        base = address;
    else if (address.find("://") != std::string::npos)
        return {};
    else
        base = "https://" + address;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/v1/tickets";
}

std::string SsoTickets::ServiceUrl(const std::string& gateway, const std::string& gameId, const std::string& target) {
    const std::string base = PopupUrl(gateway, "/passport/ssogoto");
    if (base.empty()) return {};
    return base + "?gid=" + gameId + "&target=" + target;
}

std::string SsoTickets::PageUrl(const std::string& serviceUrl, const std::string& ticket) {
    return serviceUrl + "&ticket=" + Encoded(ticket);
}

std::string SsoTickets::Encoded(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// ---------------------------------------------------------------- both pages

SsoPage::~SsoPage() {
    if (mainwebview && mainwebview->delegate == this) mainwebview->delegate = nullptr;
}

SsoPage::Exchange SsoPage::Inputs() const {
    const DataCenter& dc = DataCenter::getInstance();
    Exchange e;
    const std::string address = SdkSettings::Get("popupTicketHost");
    e.endpoint = SsoTickets::Endpoint(address);
    if (e.endpoint.empty())
        engine::Debug::LogError("pop-up SDK: the ticket service's address is missing or not https; the " +
                                std::string(Target()) + " page gets no ticket");
    e.serviceUrl = SsoTickets::ServiceUrl(SdkSettings::Get("popupSiteGateway"), dc.gameId, Target());
    e.caFile = SdkSettings::Get("popupTicketCAFile");
    if (dc.logininfo) {
        e.username = dc.logininfo->username;
        e.password = dc.logininfo->password;
    }
    return e;
}

std::shared_ptr<device::FormRequest> SsoPage::Post(const Exchange& e, const std::string& tgtId) {
    if (e.endpoint.empty()) return nullptr;
    auto request = device::FormRequest::Make(tgtId.empty() ? e.endpoint : e.endpoint + "/" + SsoTickets::Encoded(tgtId));
    if (!e.caFile.empty()) request->setCAFile(e.caFile);
    if (tgtId.empty()) {
        request->setPostValue("username", e.username);
        request->setPostValue("password", e.password);
    } else {
        request->setPostValue("service", e.serviceUrl);
    }
    return request;
}

void SsoPage::SetUpView() {
    if (mainwebview) mainwebview->delegate = this;
    view->layer.cornerRadius = 5;
    view->clipsToBounds = true;
    PopBoxUtil::addShadow(view.get());
    PopBoxUtil::startLoading(mainwebview.get());
}

void SsoPage::goBack(device::UIView&) {
    if (mainwebview && mainwebview->canGoBack())
        mainwebview->goBack();
    else
        Close();
}

void SsoPage::webViewDidFinishLoad(device::UIWebView&) {
    PopBoxUtil::stopLoading(mainwebview.get());
}

namespace {

// The ticket-granting id of a first reply, or nullopt (logged) when the exchange ends there.
std::optional<std::string> FirstReply(const std::string& body, const char* target) {
    if (body.empty()) {
        engine::Debug::LogWarning(std::string("pop-up SDK: the ticket service answered the ") + target +
                                  " page with an empty body; the page stays empty");
        return std::nullopt;
    }
    auto id = SsoTickets::TicketGrantingId(body);
    if (!id)
        engine::Debug::LogWarning(std::string("pop-up SDK: the ticket service's reply for the ") + target +
                                  " page holds no form action; the page stays empty");
    return id;
}

}  // namespace

// ---------------------------------------------------------------- the forum page

std::shared_ptr<GameTalkBarViewController> GameTalkBarViewController::OpenOver(device::UIViewController* host) {
    auto page = Open<GameTalkBarViewController>(host, VeskoUtil::NibName(kNib), "forum page");
    if (page) page->viewWillAppear(false);
    return page;
}

void GameTalkBarViewController::viewWillAppear(bool) {
    SetUpView();
    dogetticket();
}

void GameTalkBarViewController::Failed() {
    PopBoxUtil::stopLoading(mainwebview.get());
}

void GameTalkBarViewController::dogetticket() {
    const unsigned run = ++run_;
    auto request = Post(Inputs(), "");
    if (!request) {
        Failed();
        return;
    }
    auto self = std::static_pointer_cast<GameTalkBarViewController>(shared_from_this());
    request->setCompletionBlock([self, run](device::FormRequest& r) {
        if (run != self->run_) return;
        if (auto id = FirstReply(r.responseString(), self->Target())) self->dogetdetailticket(*id);
    });
    request->setFailedBlock([self, run](device::FormRequest&) {
        if (run != self->run_) return;
        engine::Debug::LogWarning("pop-up SDK: the forum page's ticket request failed");
        self->Failed();
    });
    request->startAsynchronous();
}

void GameTalkBarViewController::dogetdetailticket(const std::string& tgtId) {
    const Exchange e = Inputs();
    auto request = Post(e, tgtId);
    if (!request) {
        Failed();
        return;
    }
    const unsigned run = run_;
    auto self = std::static_pointer_cast<GameTalkBarViewController>(shared_from_this());
    request->setCompletionBlock([self, run, service = e.serviceUrl](device::FormRequest& r) {
        if (run != self->run_) return;
        if (self->mainwebview) self->mainwebview->loadRequest(SsoTickets::PageUrl(service, r.responseString()));
    });
    request->setFailedBlock([self, run](device::FormRequest&) {
        if (run != self->run_) return;
        engine::Debug::LogWarning("pop-up SDK: the forum page's service-ticket request failed");
        self->Failed();
    });
    request->startAsynchronous();
}

void GameTalkBarViewController::didFailLoadWithError(device::UIWebView&, const std::string&) {
    Failed();
}

void GameTalkBarViewController::dismiss(device::UIView&) {
    Close();
}

void GameTalkBarViewController::Close() {
    auto keep = shared_from_this();
    device::NotificationCenter::defaultCenter().post("shrinktimestart", "");
    view->removeFromSuperview();
    removeFromParentViewController();
}

// ---------------------------------------------------------------- the site page

std::shared_ptr<GameSiteViewController> GameSiteViewController::OpenOver(device::UIViewController* host) {
    return Open<GameSiteViewController>(host, kNib, "site page");
}

void GameSiteViewController::viewDidLoad() {
    SetUpView();
    dogetticket();
}

void GameSiteViewController::dogetticket() {
    const Exchange e = Inputs();
    std::weak_ptr<GameSiteViewController> page =
        std::static_pointer_cast<GameSiteViewController>(shared_from_this());
    std::thread([e, page] {
        // Log lines go to the main thread; nothing else here touches its state.
        auto log = [](std::string line) {
            device::RunLoop::RunOnMainThread([line = std::move(line)] { engine::Debug::LogWarning(line); });
        };
        auto request = Post(e, "");
        if (!request || !request->startSynchronous()) {
            log("pop-up SDK: the site page's ticket request failed");
            return;
        }
        const std::string body = request->responseString();
        if (body.empty()) {
            log("pop-up SDK: the ticket service answered the gw page with an empty body; the page stays empty");
            return;
        }
        auto id = SsoTickets::TicketGrantingId(body);
        if (!id) {
            log("pop-up SDK: the ticket service's reply for the gw page holds no form action; the page stays empty");
            return;
        }
        dogetdetailticket(e, *id, page);
    }).detach();
}

void GameSiteViewController::dogetdetailticket(const Exchange& e, const std::string& tgtId,
                                               std::weak_ptr<GameSiteViewController> page) {
    std::string ticket;
    if (auto request = Post(e, tgtId); request && request->startSynchronous()) ticket = request->responseString();
    device::RunLoop::RunOnMainThread([page, url = SsoTickets::PageUrl(e.serviceUrl, ticket)] {
        if (auto p = page.lock(); p && p->mainwebview) p->mainwebview->loadRequest(url);
    });
}

void GameSiteViewController::closewindow(device::UIView&) {
    Close();
}

void GameSiteViewController::Close() {
    auto keep = shared_from_this();
    view->removeFromSuperview();
    removeFromParentViewController();
}

}  // namespace sdk
