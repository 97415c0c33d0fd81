/*
 * Registers the question row's layout class during static initialisation and loads a new row from
 * that layout on request.
 */
#include "sdk/popup/service/QuestionCell.h"

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"

namespace sdk {

namespace {

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<QuestionCell>(QuestionCell::kNib, "UIView")
         .outlet("name", &QuestionCell::name, true)
         .outlet("time", &QuestionCell::time, true),
     true);

}  // namespace

std::shared_ptr<QuestionCell> QuestionCell::Load() {
    // Each call loads a fresh cell; the result can be null, so callers check it before use.
    return PopupScreens::LoadFirst<QuestionCell>(kNib, "pop-up SDK: the question row's layout holds no question cell first");
}

}  // namespace sdk
