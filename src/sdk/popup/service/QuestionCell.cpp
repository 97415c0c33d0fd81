#include "sdk/popup/service/QuestionCell.h"

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/PopBoxUtil.h"

namespace sdk {

namespace {

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<QuestionCell>(QuestionCell::kNib, "UIView")
         .outlet("name", &QuestionCell::name, true)
         .outlet("time", &QuestionCell::time, true),
     true);

}  // namespace

std::shared_ptr<QuestionCell> QuestionCell::Load() {
    auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(kNib), nullptr, "");
    if (!objects || objects->empty()) return nullptr;
    auto cell = std::dynamic_pointer_cast<QuestionCell>(objects->front());
    if (!cell) engine::Debug::LogError("pop-up SDK: the question row's layout holds no question cell first");
    return cell;
}

}  // namespace sdk
