/*
 * Fetches the captcha picture and prepares the order values and the price text for the top-up
 * screens, as free functions that keep no state of their own.
 */
#include "sdk/store/TopUpRequests.h"

#include <cstdio>

#include "core/Gcc12Restrict.h"
#include "platform/device/Controls.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MKVCPToolConstants.h"

namespace sdk::topup {

std::optional<std::shared_ptr<device::UIImage>> CaptchaImage(const std::string& service, const std::string& uuid,
                                              const std::string& what) {
    auto r = device::FormRequest::Make(MVeskoUtil::CaptchaUrl(service, uuid), device::FormRequest::Method::Get);
    if (r->startSynchronous()) return device::UIImage::imageWithData(r->responseData(), "captcha");
    engine::Debug::Log("store SDK: the " + what + " did not load: " + r->error());
    return std::nullopt;
}

MKVCPOrderRequest::Values OrderValues(const std::string& captcha, const std::string& random, bool needCode) {
    // The pay state is read afresh at each call, and a value not set there goes into the order as
    // an empty string. The account fills both the passport and its retyped copy, so the two agree.
    const MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    MKVCPOrderRequest::Values v;
    v.accessId = s.payAccessId.value_or("");
    v.accessType = s.payAccessType.value_or("");
    v.captchaValue = captcha;
    v.random = random;
    v.gameId = s.payGameId.value_or("");
    v.passport = v.retypePassport = s.payAccount.value_or("");
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    v.imprestDestination = "1";
    v.areaId = "0";
    v.amount = "1";
    GCC12_RESTRICT_FALSE_POSITIVE_END
    v.isNeedCode = needCode;
    return v;
}

std::string Money(double value) {
    // Room for 63 characters and the end mark; snprintf cuts a longer text instead of writing past
    // the array. 12.5 gives "12.50".
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace sdk::topup
