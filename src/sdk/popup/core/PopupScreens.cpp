#include "sdk/popup/core/PopupScreens.h"

#include <algorithm>

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIInput.h"
#include "sdk/popup/core/PopBoxUtil.h"

namespace sdk {

bool PopupScreens::LoadLayout(device::UIViewController& screen, const std::string& nib, const std::string& failure) {
    if (screen.LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(nib))) return true;
    engine::Debug::LogError(failure.empty() ? "pop-up SDK: the layout of " + nib + " does not load; the screen does not open"
                                            : failure);
    return false;
}

bool PopupScreens::LoadFirstView(const std::string& nib, std::shared_ptr<device::UIView>& first) {
    auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(nib), nullptr, "");
    if (!objects || objects->empty()) return false;
    first = objects->front();
    return true;
}

void PopupScreens::LogNotFirst(const std::string& message) {
    engine::Debug::LogError(message);
}

void PopupScreens::SetUpPanel(device::UIView* panel) {
    if (panel == nullptr) return;
    PopBoxUtil::addShadow(panel);
    panel->layer.cornerRadius = 3;
    panel->clipsToBounds = true;
}

bool PopupScreens::Push(device::UIViewController& from, std::shared_ptr<device::UIViewController> next) {
    device::UINavigationController* nav = from.navigationController();
    if (nav == nullptr || !next) {
        engine::Debug::LogWarning("pop-up SDK: " + from.className() + " cannot push " +
                                  (next ? next->className() : std::string("a screen that did not load")));
        return false;
    }
    nav->pushViewController(std::move(next), false);
    return true;
}

void PopupScreens::Pop(device::UIViewController& screen) {
    if (auto* nav = screen.navigationController()) nav->popViewControllerAnimated(false);
}

void PopupScreens::CloseStack(device::UIViewController& screen) {
    device::UINavigationController* nav = screen.navigationController();
    if (nav == nullptr) return;
    // The parent held the last reference of the stack, this screen's too.
    auto keep = nav->shared_from_this();
    nav->view->removeFromSuperview();
    nav->removeFromParentViewController();
}

std::string PopupScreens::MaskedMobile(const std::string& mobile) {
    const int units = widgets::Utf16Length(mobile);
    if (units <= 6) return mobile;
    const std::string head = widgets::Utf16Prefix(mobile, 3);
    const std::string upTo = widgets::Utf16Prefix(mobile, std::min(units, 8));
    return head + "*****" + mobile.substr(upTo.size());
}

std::string PopupScreens::MaskedEmail(const std::string& email) {
    const size_t at = email.find('@');
    if (at == std::string::npos) return email;
    std::string local = email.substr(0, at);
    if (widgets::Utf16Length(local) > 3) local = widgets::Utf16Prefix(local, 3) + "***";
    return local + "@" + email.substr(at + 1);
}

std::vector<device::AttributedRun> PopupScreens::Highlighted(const std::string& text, const std::vector<std::string>& values,
                                                             const device::UIFont& font, const device::UIColor& colour) {
    std::vector<std::pair<size_t, size_t>> red;  // byte ranges, in text order
    for (const std::string& value : values) {
        if (value.empty()) continue;
        const size_t at = text.find(value);
        if (at == std::string::npos) continue;
        const size_t end = at + value.size();
        bool inside = false;
        for (auto& [from, to] : red)
            if (at < to && end > from) {
                // Overlapping ranges join.
                from = std::min(from, at);
                to = std::max(to, end);
                inside = true;
            }
        if (!inside) red.emplace_back(at, end);
    }
    std::sort(red.begin(), red.end());
    std::vector<device::AttributedRun> runs;
    auto add = [&](size_t from, size_t to, const device::UIColor& c) {
        if (to > from) runs.push_back({text.substr(from, to - from), c, font});
    };
    size_t at = 0;
    for (const auto& [from, to] : red) {
        if (from < at) continue;
        add(at, from, colour);
        add(from, to, "red");
        at = to;
    }
    add(at, text.size(), colour);
    return runs;
}

}  // namespace sdk
