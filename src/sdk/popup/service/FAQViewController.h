#pragma once
// The older my-questions screen: the player's work forms of the last 30 days (device time) on
// three pages (all, not solved, solved) with the server's counts. Each showing loads the three
// pages in a chain (all, not solved, solved); a pull below -130 points loads the selected page
// again with a larger "limit" (armed again at offset 0); a swipe deletes a form and reloads all
// pages; a row opens its older thread; the ask button opens the question-type picker. Layout
// "FAQViewController" ("iPadFAQViewController" on a pad) of "kvBundle.bundle"; presented
// modally, portrait only. Requests are signed with the production values and name the account
// by id without a session, as the service takes them. Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScrollViews.h"
#include "sdk/popup/service/WorkFormModel.h"

namespace device {
class UILabel;
class UIButton;
class UIImageView;
class FormRequest;
}

namespace sdk {

class FAQViewController : public device::UIViewController,
                          public device::UITableViewDataSource,
                          public device::UITableViewDelegate,
                          public device::UIGestureRecognizerDelegate {
public:
    static constexpr const char* kNib = "FAQViewController";
    static constexpr const char* kPadNib = "iPadFAQViewController";
    static constexpr const char* kNotJson = "请求数据失败";
    enum Flag { kAllFlag = 100, kDeleteFlag = 101, kUnsolvedFlag = 102, kSolvedFlag = 103 };
    enum Column { kAllColumn = 1900, kSolvedColumn = 1901, kUnsolvedColumn = 1902 };
    using Forms = std::shared_ptr<std::vector<WorkFormModel>>;

    std::string className() const override { return kNib; }
    // Loads the layout for the device; null (logged) when it does not load.
    static std::shared_ptr<FAQViewController> Create();

    // Actions.
    void backToPreView(device::UIView& sender);
    void goToQuestion(device::UIView& sender);

    void viewAddGestureRecognizer();
    void viewClickWithTag(int tag);
    // type "TOTAL", "UNSOLVED" or "SOLVED".
    void loadWorkFormFunc(const std::string& type, int page);
    void mobileDeleteWorkForm(const std::string& workformId);
    static std::string getDeviceSystemTime();
    static std::string getTimeBeforeAmonth();
    // Sorts the all page's forms into the other two (appending); the counts appended.
    std::map<std::string, std::string> getUnsolvedNum();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }

    // Table.
    int numberOfRowsInSection(device::UITableView&, int) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) override;
    bool canEditRowAtIndexPath(device::UITableView&, device::NSIndexPath) override { return true; }
    void commitDeleteForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;
    void didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    std::string titleForDeleteConfirmationButton(device::UITableView&, device::NSIndexPath) override { return "删除"; }
    void scrollViewDidScroll(device::UIScrollView& scrollView) override;

    // State.
    bool horizontalFlag = false;
    bool isInit = false;
    int startPage = 0;
    int pageTotal = 0, pageSolved = 0, pageUnsolved = 0;
    int httpFlag = 0;
    int sel_column = kAllColumn;
    Forms dataArray;
    unsigned long long delRow = 0;
    Forms unsolvedArray, solvedArray;
    std::shared_ptr<device::UIImageView> imgLeft, imgMiddle, imgRight;
    // Outlets.
    std::shared_ptr<device::UIButton> goBackbTN;
    std::shared_ptr<device::UIView> totalBtn, unSolvedBtn, solvedBtn;
    std::shared_ptr<device::UILabel> totalNum, unSolvedNum, solvedNum;
    std::shared_ptr<device::UITableView> questionTableView;
    Forms allNumArray;
    std::shared_ptr<device::UIButton> questionBtn;

private:
    struct Page {
        const char* type;
        int flag;
        const char* states;
        Forms* list;
        device::UILabel* count;
        int* counter;
        int column;
    };
    Page PageOf(int flagOrColumn);
    void LoadAll();
    void Request(int flag, int page);
    void requestFinished(device::FormRequest& request, int flag);
    void requestFailed(device::FormRequest& request, int flag);
    void Mark(int column);
    void Open(const WorkFormModel& form);
};

}  // namespace sdk
