#pragma once
// The sample screen of the tests' bundle (tests/platform/device/SampleBundle.bundle): a card
// with a title, a name field, a password field, a "Greet" button and the greeting it changes.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"

namespace devicetest {

inline const std::string kSampleBundle = std::string(CLIENT_TESTS_DIR) + "/platform/device/SampleBundle.bundle";

class SampleViewController : public device::UIViewController {
public:
    std::string className() const override { return "SampleViewController"; }
    std::shared_ptr<device::UITextField> nameField, passwordField;
    std::shared_ptr<device::UILabel> greetingLabel;
    int greeted = 0;
    void greet(device::UIView&) {
        ++greeted;
        greetingLabel->text = "Hello, " + nameField->text;
    }

protected:
    void loadView() override { LoadViewFromNib(kSampleBundle, "Sample"); }
};

inline void RegisterSample() {
    device::NibClass<SampleViewController>("SampleViewController", "UIViewController")
        .outlet("nameField", &SampleViewController::nameField, true)
        .outlet("passwordField", &SampleViewController::passwordField)
        .outlet("greetingLabel", &SampleViewController::greetingLabel, true)
        .action("greet", &SampleViewController::greet);
}

}  // namespace devicetest
