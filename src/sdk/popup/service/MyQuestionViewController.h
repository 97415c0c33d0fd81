#pragma once
// The question-type picker: the game's question categories from "queryIssureType.do" as a grid
// of buttons two to a row; a category opens in place into its sub-types, two to a row; a
// sub-type stores its type id and sort code in KVCPToolConstants (`type`, `sort`) and presents
// the older thread for a new question. The types are asked again on every appearance. Layout
// "QuestionTypeViewController" ("iPadQuestionTypeViewController" on a pad) of
// "kvBundle.bundle"; presented modally, portrait only. Main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/device/ScrollViews.h"

namespace device {
class UIButton;
class FormRequest;
}

namespace sdk {

class MyQuestionViewController : public device::UIViewController,
                                 public device::UITableViewDataSource,
                                 public device::UITableViewDelegate {
public:
    static constexpr const char* kClass = "MyQuestionViewController";
    static constexpr const char* kNib = "QuestionTypeViewController";
    static constexpr const char* kPadNib = "iPadQuestionTypeViewController";
    static constexpr const char* kNoTypes = "获取问题列表失败";
    using SubType = std::map<std::string, std::string>;  // "value", "typeId", "scode"
    using ScreenData = std::map<std::string, std::vector<SubType>>;

    ~MyQuestionViewController() override;
    std::string className() const override { return kClass; }
    static std::shared_ptr<MyQuestionViewController> Create();

    // Actions.
    void goBackToFAQ(device::UIView& sender);
    void clickQuestion(device::UIButton& button);
    void goToMyQuestionView(device::UIButton& button);

    void requestQuestionType();
    // The categories of a reply's "data" for the user record's game (qNameArray grows).
    ScreenData screenMyData(const nlohmann::json& data);
    void slideUpAndDown(device::NSIndexPath path, bool isDiff);
    void slideTheView(bool close, bool open);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }

    // Table.
    int numberOfSectionsInTableView(device::UITableView&) override;
    int numberOfRowsInSection(device::UITableView&, int section) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;

    bool isPressed = false;
    bool isOpen = false;
    std::shared_ptr<device::UITableView> myTableView;
    std::optional<device::NSIndexPath> selectIndex;
    std::map<std::string, device::NSIndexPath> questionBtnDic;
    std::optional<std::string> clickObj;
    std::vector<std::string> qNameArray;
    std::optional<std::vector<SubType>> subQuesArray;
    std::vector<device::NSIndexPath> rowToDelete;
    std::shared_ptr<device::UIButton> pressMarkBtn;
    std::shared_ptr<device::UIView> questionPane, mask, subQuestionPane;  // outlets the code does not use

private:
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    std::vector<device::NSIndexPath> SubTypeRows() const;
    std::shared_ptr<device::UIButton> Button(const std::string& title, device::CGRect frame, bool category);
    std::vector<SubType> SubTypesOf(const std::string& title) const;
};

}  // namespace sdk
