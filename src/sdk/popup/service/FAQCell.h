#pragma once
// A row of the older my-questions pages: the question and its begin time. Layouts "FAQCell"
// (phone) and "iPadFAQCell" of "kvBundle.bundle"; reused under "FAQCell".
#include <memory>

#include "platform/device/ScrollViews.h"

namespace device {
class UILabel;
}

namespace sdk {

class FAQCell : public device::UITableViewCell {
public:
    static constexpr const char* kNib = "FAQCell";
    static constexpr const char* kPadNib = "iPadFAQCell";
    FAQCell() : device::UITableViewCell(kNib) {}
    std::string className() const override { return kNib; }
    std::shared_ptr<device::UILabel> questionLabel, timeLabel;
};

}  // namespace sdk
