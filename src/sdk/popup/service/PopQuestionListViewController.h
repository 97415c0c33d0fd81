#pragma once
// The question list: the player's work forms of the last month under three tabs (all,
// unsolved, solved), each title carrying its count. A refresh sends the three queries (tags 1
// to 3) and completes, on the all tab, once each has arrived; it runs at start-up, every 300 s
// (the timer does not keep the screen alive), on a pull and on "refreshlist". A row opens its
// thread; the ask button opens a new one, at most one an hour. Its layout is
// "PopQuestionListViewController" ("_Ipad" on a pad) of "kvBundle.bundle". Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScrollViews.h"
#include "sdk/popup/service/WorkFormModel.h"

namespace device {
class UILabel;
class UIButton;
class NSTimer;
class FormRequest;
}

namespace sdk {

class PopQuestionListViewController : public device::UIViewController,
                                      public device::UITableViewDataSource,
                                      public device::UITableViewDelegate,
                                      public device::RefreshTableHeaderDelegate {
public:
    static constexpr const char* kNib = "PopQuestionListViewController";
    static constexpr double kRefreshSeconds = 300;
    enum Tag { kAllTag = 1, kNeedTag = 2, kSolvedTag = 3 };
    using Forms = std::shared_ptr<std::vector<WorkFormModel>>;

    ~PopQuestionListViewController() override;
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopQuestionListViewController> Create();

    // Actions.
    void getall(device::UIView& sender);
    void getNeed(device::UIView& sender);
    void getSolved(device::UIView& sender);
    void askquestion(device::UIView& sender);
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}

    void getALLData();
    void doGetAllDataRequest();
    void getNeedSolveDataRequest();
    void getSolveDataRequest();
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);

    void viewDidLoad() override;

    // Table.
    int numberOfRowsInSection(device::UITableView&, int) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;
    void willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) override;
    void didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    void scrollViewDidScroll(device::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(device::UIScrollView& scrollView, bool decelerate) override;
    // Pull-to-refresh header.
    void refreshTableHeaderDidTriggerRefresh(device::RefreshTableHeaderView&) override;
    bool refreshTableHeaderDataSourceIsLoading(device::RefreshTableHeaderView&) override { return isLoading; }
    double refreshTableHeaderDataSourceLastUpdated(device::RefreshTableHeaderView&) override;

    bool solved = false, all = false, need = false;  // arrival flags
    bool isLoading = false;
    std::weak_ptr<device::NSTimer> time;
    std::shared_ptr<device::UIView> panelview;
    std::shared_ptr<device::RefreshTableHeaderView> headview;
    std::shared_ptr<device::UILabel> allLabel, needLabel, solvedLabel;  // outlets "all", "need", "solved"
    Forms showarray, needarray, solvedarray, allarrray;
    std::shared_ptr<device::UIButton> allbtn, needbtn, solvedbtn;
    std::shared_ptr<device::UITableView> maintable;

private:
    void Query(int tag);
    void Choose(int tag);
    void Title(int tag, size_t count);
    void Highlight(int tag);
    void EndPull();
    void Open(const WorkFormModel* form);
};

}  // namespace sdk
