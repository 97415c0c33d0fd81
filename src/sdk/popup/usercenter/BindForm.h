#pragma once
// What the e-mail and phone binding screens share: the form that hides the keyboard on a tap
// beside its fields, the passport request's sending and the first reading of its reply, the
// failed request and the code button's count-down. A screen passes itself; it has the public
// `mainview` (the form), `getcodebtn`, `second` and `request_flag` (1 code, 2 bind) and
// `hidekeyboard()`. Included by those screens' sources only. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ScrollViews.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/SdkService.h"
#include "sdk/popup/usercenter/PassportRequest.h"

namespace sdk::bindform {

inline constexpr const char* kNetworkError = "网络异常，请稍后再试";

// A tap on a shown field of the two focuses it; any other tap on the form hides the keyboard.
template <class Screen>
void AddHideKeyboardTap(Screen& screen, std::shared_ptr<device::UITextField> Screen::*first,
                        std::shared_ptr<device::UITextField> Screen::*second) {
    std::weak_ptr<device::UIViewController> weak = screen.weak_from_this();
    screen.mainview->addGestureRecognizer(
        std::make_shared<device::UITapGestureRecognizer>([weak, first, second](device::UIGestureRecognizer& g) {
            auto self = std::static_pointer_cast<Screen>(weak.lock());
            if (!self) return;
            const device::CGPoint at = self->mainview->convertPointToWindow(g.locationInView());
            for (device::UIView* field : {static_cast<device::UIView*>(((*self).*first).get()),
                                          static_cast<device::UIView*>(((*self).*second).get())})
                if (!field->hidden && field->frameInWindow().Contains(at)) return;
            self->hidekeyboard();
        }));
}

// Sends the request (null: the form takes taps again and the network text shows) with the
// loading mark; the request keeps the screen alive until one of its handlers ran.
template <class Screen>
void Send(Screen& screen, const std::shared_ptr<device::FormRequest>& request,
          void (Screen::*finished)(device::FormRequest&), void (Screen::*failed)(device::FormRequest&)) {
    if (!request) {
        screen.mainview->userInteractionEnabled = true;
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    PopBoxUtil::startLoading(screen.view.get());
    auto self = std::static_pointer_cast<Screen>(screen.shared_from_this());
    request->setCompletionBlock([self, finished](device::FormRequest& r) { ((*self).*finished)(r); });
    request->setFailedBlock([self, failed](device::FormRequest& r) { ((*self).*failed)(r); });
    request->startAsynchronous();
}

// The start of a reply: the form takes taps again and the loading mark goes. A status other than
// 200 shows the network text; a dropped session logs in again and, once logged in, calls
// `repeat` (a session dropped again after that logs `stopped` and stops). Either way nothing is
// returned; otherwise the reply, for the screen to go on with.
template <class Screen>
std::optional<PassportReply> ReadReply(Screen& screen, device::FormRequest& request, bool repeated,
                                       const char* stopped, std::function<void()> repeat) {
    screen.mainview->userInteractionEnabled = true;
    PopBoxUtil::stopLoading(screen.view.get());
    PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200) {
        PopBoxUtil::showToast(kNetworkError);
        return std::nullopt;
    }
    if (reply.sessionDropped()) {
        if (repeated) {
            engine::Debug::LogWarning(stopped);
            return std::nullopt;
        }
        SdkService::loginService([repeat = std::move(repeat)](bool ok) {
            if (ok) repeat();
        });
        return std::nullopt;
    }
    return reply;
}

// A request that got no reply: logged as `what`, the form takes taps again, the network text.
template <class Screen>
void Failed(Screen& screen, const char* what) {
    screen.mainview->userInteractionEnabled = true;
    engine::Debug::LogWarning(what);
    PopBoxUtil::showToast(kNetworkError);
    PopBoxUtil::stopLoading(screen.view.get());
}

// Starts the code button's count-down of `seconds`, one a second; the timer keeps the screen
// alive until the count-down has ended. `tick` is the screen's per-second step.
template <class Screen>
void StartCountDown(Screen& screen, std::weak_ptr<device::NSTimer>& timer, int seconds, void (Screen::*tick)()) {
    if (auto t = timer.lock()) t->invalidate();
    Screen* s = &screen;
    timer = device::NSTimer::scheduledTimer(
        1.0, true, [s, tick](device::NSTimer&) { (s->*tick)(); }, screen.shared_from_this());
    screen.second = seconds;
    screen.getcodebtn->enabled = false;
}

// One second of the count-down: the button's disabled title "<n>秒"; at 0 the timer stops and
// the button is enabled again.
template <class Screen>
void CountDownTick(Screen& screen, std::weak_ptr<device::NSTimer>& timer) {
    if (screen.second != 0) {
        --screen.second;
        screen.getcodebtn->setTitle(std::to_string(screen.second) + "秒", device::kStateDisabled);
        return;
    }
    auto keep = screen.shared_from_this();  // the timer held the last reference
    if (auto t = timer.lock()) t->invalidate();
    screen.getcodebtn->enabled = true;
}

}  // namespace sdk::bindform
