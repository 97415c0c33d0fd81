#pragma once
// A row of the question list: the question text and its time. Loaded from the layout
// "QuestionCell" ("_Ipad" on a pad) of "kvBundle.bundle", first object, no owner.
#include <memory>

#include "platform/device/ScrollViews.h"

namespace device {
class UILabel;
}

namespace sdk {

class QuestionCell : public device::UITableViewCell {
public:
    static constexpr const char* kNib = "QuestionCell";
    std::string className() const override { return kNib; }
    // Null (logged) when the layout does not load or its first object is no QuestionCell.
    static std::shared_ptr<QuestionCell> Load();
    std::shared_ptr<device::UILabel> name, time;
};

}  // namespace sdk
