#pragma once
// The user centre's password and upgrade screens, as far as they are built: their layouts,
// push, back and close. PopModifyPasswordViewController: back pops it, close closes the whole
// stack. UpdateToVeskoPassportViewController turns a quick account into a named passport; with
// `way` "usercenter" its close only pops it, and upgradeSucceeded (the success steps of an
// upgrade, whose request this SDK does not send) replaces the login record with the passport
// record, posts "BindSuccess" and pops it; with another `way` it does nothing. Layouts: each class's name ("_Ipad" on a pad) of
// "kvBundle.bundle". Main thread.
#include <memory>
#include <string>

#include "platform/device/DeviceViews.h"

namespace sdk {

class PopModifyPasswordViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PopModifyPasswordViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopModifyPasswordViewController> Create();
    void viewDidLoad() override;
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    std::shared_ptr<device::UIView> mainview;
};

class UpdateToVeskoPassportViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "UpdateToVeskoPassportViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<UpdateToVeskoPassportViewController> Create();
    void viewDidLoad() override;
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    // An upgrade to `passport` with `password` succeeded.
    void upgradeSucceeded(const std::string& passport, const std::string& password);
    std::string way;
    std::shared_ptr<device::UIView> mainview;
};

}  // namespace sdk
