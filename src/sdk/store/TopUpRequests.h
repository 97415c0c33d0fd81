#pragma once
// What the top-up screens (the card list, the phone-card, prepaid-card and SMS screens) share:
// the GET whose answer reaches the screen only while it lives, the captcha image, the order
// values every top-up order carries, the tap that ends the typing and the price text.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "sdk/store/MKVCPOrderRequest.h"

namespace device {
class UIImage;
class UIViewController;
}  // namespace device

namespace sdk::topup {

// GETs `url`; `done` or `failed` runs with the screen and the reply if the screen still lives.
template <class Screen, class Done, class Failed>
void GetWhileOpen(Screen& screen, const std::string& url, Done done, Failed failed) {
    auto r = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    std::weak_ptr<device::UIViewController> self = screen.weak_from_this();
    r->setCompletionBlock([self, done](device::FormRequest& reply) {
        if (auto s = std::dynamic_pointer_cast<Screen>(self.lock())) std::invoke(done, *s, reply);
    });
    r->setFailedBlock([self, failed](device::FormRequest& reply) {
        if (auto s = std::dynamic_pointer_cast<Screen>(self.lock())) std::invoke(failed, *s, reply);
    });
    r->startAsynchronous();
}

// A tap on the screen's view that lands on no field or control (those keep their own) calls
// `typingEnds` with the screen while it lives.
template <class Screen, class TypingEnds>
void EndTypingOnTap(Screen& screen, TypingEnds typingEnds) {
    std::weak_ptr<device::UIViewController> self = screen.weak_from_this();
    auto tap = std::make_shared<device::UITapGestureRecognizer>([self, typingEnds](device::UIGestureRecognizer& g) {
        auto s = std::dynamic_pointer_cast<Screen>(self.lock());
        if (!s || !s->view) return;
        device::UIView* hit = s->view->hitTest(g.locationInView());
        if (dynamic_cast<device::UITextField*>(hit) || dynamic_cast<device::UIControl*>(hit)) return;
        std::invoke(typingEnds, *s);
    });
    tap->view = screen.view.get();
    screen.view->addGestureRecognizer(tap);
}

// The captcha image of `uuid` from `service` (waited for; null when its bytes do not decode);
// none when the request fails, which is logged as "store SDK: the <what> did not load: <error>".
std::optional<std::shared_ptr<device::UIImage>> CaptchaImage(const std::string& service, const std::string& uuid,
                                              const std::string& what);

// An order's values from the pay state with the captcha, its random and whether it is needed;
// amount "1". The screen adds the product, card type and payment.
MKVCPOrderRequest::Values OrderValues(const std::string& captcha, const std::string& random, bool needCode);

// "%.2f" of a price.
std::string Money(double value);

}  // namespace sdk::topup
