#pragma once
// The device's stand-ins for the two outside payment SDKs the store SDK hands top-up orders to:
//
// - AlipaySDK: the payment application. payOrder takes the order text, the URL scheme the
//   application answers on and a callback for its result dictionary ("resultStatus", "memo").
//   Orders are recorded (never logged). Unless a test holds the answers, the application
//   answers each order on the next turn of the main loop with the device's status ("9000"
//   unless set) and no memo; a test that holds them answers the oldest waiting order itself.
// - LTInterface: the bank-card plug-in. getHomeViewControllerWithType gives its view controller
//   for an order; the caller pushes it on its navigation controller. Once shown, the plug-in
//   answers its delegate with an XML result text and takes itself off the navigation stack:
//   on the next turn with the device's result (respCode "0000" unless set), or when a test that
//   holds the answers calls Answer.
//
// A delegate or callback owner that has gone by the time of the answer hears nothing.
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

class AlipaySDK {
public:
    using Result = std::vector<std::pair<std::string, std::string>>;  // "resultStatus", "memo"
    using Callback = std::function<void(const Result&)>;
    static AlipaySDK& defaultService();
    void payOrder(const std::string& order, const std::string& scheme, Callback callback);

    // ---- the device's side ----
    struct Order {
        std::string order, scheme;
    };
    std::vector<Order> orders() const;  // every order handed over, oldest first
    // The status an answer that no test gives carries ("9000" unless set).
    void set_answerStatus(std::string status) { status_ = std::move(status); }
    // Holds the automatic answers (tests answer with Answer).
    void HoldAnswers(bool hold) { hold_ = hold; }
    // Answers the oldest waiting order; false when none waits.
    bool Answer(const std::string& status, const std::string& memo = {});
    size_t Waiting() const { return waiting_.size(); }
    void Reset();

private:
    struct Pending {
        int id;
        Callback callback;
    };
    void Deliver(int id, const Result& result);
    std::vector<Order> orders_;
    std::vector<Pending> waiting_;
    std::string status_ = "9000";
    bool hold_ = false;
    int next_ = 1;
};

class LTInterfaceDelegate {
public:
    virtual ~LTInterfaceDelegate() = default;
    virtual void returnWithResult(const std::string& xml) = 0;
};

// The plug-in's own screen: the order it pays, a title and a cancel-free wait for its answer.
class LTPluginViewController : public UIViewController {
public:
    LTPluginViewController(std::string order, std::weak_ptr<LTInterfaceDelegate> delegate);
    std::string className() const override { return "LTPluginViewController"; }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Hands the result to the delegate and leaves the navigation stack; false when it answered already.
    bool Answer(const std::string& xml);
    const std::string& order() const { return order_; }

private:
    std::string order_;
    std::weak_ptr<LTInterfaceDelegate> delegate_;
    bool answered_ = false;
};

class LTInterface {
public:
    static std::shared_ptr<UIViewController> getHomeViewControllerWithType(
        int type, const std::string& order, std::weak_ptr<LTInterfaceDelegate> delegate);
    // ---- the device's side ----
    static std::vector<std::string> orders();  // every order handed over, oldest first
    // The result an answer that no test gives carries.
    static void set_answer(std::string xml);
    static const std::string& answer();
    static void HoldAnswers(bool hold);
    static bool holdsAnswers();
    // The shown plug-in answers; false when none is shown or it answered already.
    static bool Answer(const std::string& xml);
    static void Reset();
};

}  // namespace device
