#pragma once
// The customer-service hot-line screen, pushed on the user centre's navigation controller: two
// rows, the service hot-line and the complaint hot-line (its number in red), each dialling its
// number ("tel://" and the digits of its dialled setting) when touched. Rows are 40 points high,
// 80 on a pad. The numbers are settings: "popupServiceHotline" and "popupComplaintLine" (shown),
// "popupServiceHotlineDial" and "popupComplaintLineDial" (dialled; only their digits are used).
// Layouts: "PopCustomerServiceViewController" and "PopServiceTableViewCell" ("_Ipad" on a pad)
// of "kvBundle.bundle". Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/ScrollViews.h"

namespace sdk {

class PopServiceTableViewCell : public device::UITableViewCell {
public:
    static constexpr const char* kNib = "PopServiceTableViewCell";
    std::string className() const override { return kNib; }
    // Null (logged) when the layout does not load or holds no such cell first.
    static std::shared_ptr<PopServiceTableViewCell> Load();
    std::shared_ptr<device::UILabel> name;
    std::shared_ptr<device::UIImageView> myimage;
    std::shared_ptr<device::UILabel> phone;
};

class PopCustomerServiceViewController : public device::UIViewController,
                                         public device::UITableViewDataSource,
                                         public device::UITableViewDelegate {
public:
    static constexpr const char* kNib = "PopCustomerServiceViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopCustomerServiceViewController> Create();
    void viewDidLoad() override;

    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}

    // "tel://" and the digits of the row's dialled number ("" when it has none).
    static std::string DialURL(int row);

    int numberOfRowsInSection(device::UITableView&, int) override { return 2; }
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;
    void willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) override;
    void didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;

    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UITableView> maintable;
};

}  // namespace sdk
