#include "sdk/popup/service/FAQCell.h"

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"

namespace sdk {

namespace {

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<FAQCell>(FAQCell::kNib, "UIView")
         .outlet("questionLabel", &FAQCell::questionLabel, true)
         .outlet("timeLabel", &FAQCell::timeLabel, true),
     true);

}  // namespace

}  // namespace sdk
