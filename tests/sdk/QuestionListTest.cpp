// The question list over a host, against the question peer (or scripted replies), driven
// through the view driver; with the thread it opens, the whole road of a follow-up.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "peers/HttpPeer.h"
#include "peers/QuestionScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/UserDefaults.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/service/PopMyquestionViewController.h"
#include "sdk/popup/service/PopQuestionListViewController.h"
#include "KitTestSupport.h"
#include "QuestionTestSupport.h"
#include "support/LogCapture.h"

namespace question_list_test {

namespace {

using device::ViewDriver;
using sdk::PopMyquestionViewController;
using sdk::PopQuestionListViewController;
using List = PopQuestionListViewController;

double Now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

class QuestionList : public ::testing::Test {
protected:
    QuestionList() : http(peers::HttpPeer::Options{std::chrono::seconds(120)}) {
        sdk::DataCenter::getInstance().vesko_rozidiv_web_url = http.Url("");
    }
    ~QuestionList() override {
        if (nav) {
            nav->view->removeFromSuperview();
            nav->removeFromParentViewController();
        }
    }
    void UsePeer() {
        state = std::make_shared<peers::question::State>();
        peers::question::Serve(http, state);
        sdk::DataCenter::getInstance().access_seed = state->seed;
    }
    // Replies by state filter, each after its delay; unlisted filters get no forms.
    void UseScript() {
        http.OnRequest(sdk::QuestionService::kListForms, [this](const peers::HttpPeer::Request& r) {
            std::string filter;
            for (const auto& [k, v] : kittest::FieldsOf(r.body))
                if (k == "extparams") filter = nlohmann::json::parse(v.substr(5)).value("state", "");
            peers::HttpPeer::Reply reply{200, R"({"msgcode":1,"data":[]})", "application/json"};
            int delay = 0;
            {
                std::lock_guard guard(lock);
                if (replies.count(filter)) reply = replies[filter];
                delay = delays[filter];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            return reply;
        });
    }
    void Script(const std::string& filter, int status, const std::string& body, int delay = 0) {
        std::lock_guard guard(lock);
        replies[filter] = {status, body, "application/json"};
        delays[filter] = delay;
    }
    std::shared_ptr<List> Open() {
        auto screen = List::Create();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        nav = std::make_shared<device::UINavigationController>(screen);
        device::UIViewController* host = device::UIApplication::rootViewController();
        host->view->addSubview(nav->view);
        host->addChildViewController(nav);
        return screen;
    }
    void Idle() {
        EXPECT_TRUE(w.RunUntil([] { return device::FormRequest::InFlight() == 0; }));
        w.world.Step(2);
    }
    std::string Toast() { return kittest::ToastText(); }
    size_t Queries() const {
        size_t n = 0;
        for (const auto& r : http.received()) n += r.path == sdk::QuestionService::kListForms;
        return n;
    }
    static bool Loading(const List& l) { return l.view->viewWithTag(sdk::PopBoxUtil::kLoadingTag) != nullptr; }
    static bool Orange(const device::UILabel& label) { return label.backgroundColor.Rgba32() == 0xF06F15FFu; }
    int Rows(const List& l) const { return l.maintable->numberOfRowsInSection(0); }

    questiontest::QuestionWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::question::State> state;
    std::shared_ptr<device::UINavigationController> nav;
    std::mutex lock;
    std::map<std::string, peers::HttpPeer::Reply> replies;
    std::map<std::string, int> delays;
    testsupport::LogCapture log;
};

const char* kAll = "a,1,2,3,4,5,6,7,8,9";
const char* kNeed = "a,1,2,3,4,5,8,9";
const char* kSolved = "6,7";

TEST_F(QuestionList, AFollowUpFromTheListReachesThePeerAndTheStaffAnswerShowsInTheThread) {
    UsePeer();
    state->forms.push_back({"71", "2", "礼包领不了", "2024-05-03 09:00:00", "", "", {{"9", "请重启游戏", "2024-05-03 09:10:00"}}});
    state->forms.push_back({"70", "7", "改名卡怎么用", "2024-05-01 08:00:00", "", "", {{"9", "在背包使用", "2024-05-01 08:30:00"}}});
    auto list = Open();
    ASSERT_TRUE(list);
    EXPECT_TRUE(Loading(*list));
    Idle();
    EXPECT_FALSE(Loading(*list));
    EXPECT_EQ(ViewDriver::Text("all"), "全部(2)");
    EXPECT_EQ(ViewDriver::Text("need"), "待解决(1)");
    EXPECT_EQ(ViewDriver::Text("solved"), "已解决(1)");
    EXPECT_EQ(list->needLabel->attributedText.at(1).color.name, "red");
    EXPECT_TRUE(Orange(*list->allLabel));
    EXPECT_EQ(Rows(*list), 2);
    EXPECT_NE(ViewDriver::Find("提问时间:2024-05-03 09:00:00"), nullptr);
    // The open form's thread: its section, then a follow-up the peer records.
    ASSERT_TRUE(ViewDriver::Tap("礼包领不了"));
    auto* thread = dynamic_cast<PopMyquestionViewController*>(nav->topViewController());
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->asktime, "2024-05-03 09:00:00");
    EXPECT_EQ(thread->workContent, "礼包领不了");
    Idle();
    ASSERT_GE(thread->chatArray.size(), 4u);
    EXPECT_EQ(thread->chatArray[1].text, "礼包领不了");
    EXPECT_EQ(thread->chatArray[3].text, "请重启游戏");
    auto* field = dynamic_cast<device::UITextView*>(ViewDriver::Find("q_field"));
    ASSERT_NE(field, nullptr);
    field->TypeText("重启了也不行");
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    Idle();
    ASSERT_EQ(state->forms[0].records.size(), 2u);
    EXPECT_EQ(state->forms[0].records[1].content, "重启了也不行");
    {
        std::lock_guard guard(state->lock);
        state->forms[0].records.push_back({"9", "已为您补发", "2099-01-01 00:00:00"});
    }
    w.world.Advance(181);
    Idle();
    EXPECT_EQ(thread->chatArray.back().text, "已为您补发");
    EXPECT_EQ(thread->chatArray.back().speaker, "other");
    EXPECT_NE(ViewDriver::Find("已为您补发"), nullptr);
    // Back: the list asks again and shows the all tab.
    const size_t before = Queries();
    ASSERT_TRUE(ViewDriver::Tap("back"));
    EXPECT_EQ(nav->topViewController(), list.get());
    Idle();
    EXPECT_EQ(Queries(), before + 3);
    EXPECT_EQ(ViewDriver::Text("all"), "全部(2)");
    // The solved tab; its finished form opens as finished.
    ASSERT_TRUE(ViewDriver::Tap("solvedbtn"));
    EXPECT_TRUE(Orange(*list->solvedLabel));
    EXPECT_FALSE(Orange(*list->allLabel));
    EXPECT_EQ(Rows(*list), 1);
    ASSERT_TRUE(ViewDriver::Tap("改名卡怎么用"));
    thread = dynamic_cast<PopMyquestionViewController*>(nav->topViewController());
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->isFinished);
    EXPECT_FALSE(thread->isNewQuestion);
    EXPECT_EQ(thread->worformId, "70");
    Idle();
}

TEST_F(QuestionList, TheLastTabToAnswerCompletesOnTheAllTabAndRefusalsKeepTheRefreshOpen) {
    UseScript();
    Script(kAll, 200, R"({"msgcode":1,"data":[{"CWFID":"1","STATE":"3","CONTENT":"甲","TIMEBEGIN":"t1"},{"CWFID":"2","STATE":"6","CONTENT":"乙","TIMEBEGIN":"t2"}]})");
    Script(kNeed, 200, R"({"msgcode":1,"data":[{"CWFID":"1","STATE":"3","CONTENT":"甲","TIMEBEGIN":"t1"}]})", 1000);
    Script(kSolved, 200, R"({"msgcode":1,"data":[{"CWFID":"2","STATE":"6","CONTENT":"乙","TIMEBEGIN":"t2"}]})");
    auto list = Open();
    ASSERT_TRUE(list);
    // The unsolved tab answers last.
    ASSERT_TRUE(w.RunUntil([&] { return list->solved && list->all; }));
    EXPECT_FALSE(list->need);
    EXPECT_EQ(ViewDriver::Text("solved"), "已解决(1)");
    EXPECT_EQ(ViewDriver::Text("all"), "全部(2)");
    EXPECT_EQ(Rows(*list), 0) << "not complete yet";
    EXPECT_TRUE(Loading(*list));
    Idle();
    EXPECT_EQ(Rows(*list), 2);
    EXPECT_EQ(list->showarray, list->allarrray);
    EXPECT_FALSE(Loading(*list));
    // msgcode 0 on one tab: the toast, and the refresh does not complete.
    Script(kNeed, 200, R"({"msgcode":0,"message":"busy"})");
    Script(kAll, 200, R"({"msgcode":1,"data":[]})");
    ASSERT_TRUE(ViewDriver::Tap("solvedbtn"));
    EXPECT_EQ(Rows(*list), 1);
    device::NotificationCenter::defaultCenter().post("refreshlist", "");
    Idle();
    EXPECT_FALSE(list->need);
    EXPECT_EQ(Toast(), "网络异常，请稍后再试");
    EXPECT_EQ(ViewDriver::Text("all"), "全部(0)") << "its own title still changes";
    EXPECT_EQ(Rows(*list), 1) << "the table keeps what it showed";
    EXPECT_TRUE(Orange(*list->solvedLabel));
    // Status 500 during a pull: the header stays loading, no toast; a later refresh ends it.
    w.world.Advance(2.5f);
    Script(kNeed, 500, "oops");
    ASSERT_TRUE(ViewDriver::Drag("maintable", {0, 150}));
    EXPECT_TRUE(list->isLoading);
    Idle();
    EXPECT_EQ(list->headview->state(), device::RefreshTableHeaderView::State::Loading);
    EXPECT_TRUE(list->isLoading);
    EXPECT_EQ(Toast(), "");
    Script(kNeed, 200, R"({"msgcode":1,"data":[]})");
    list->getALLData();
    Idle();
    EXPECT_FALSE(list->isLoading);
    EXPECT_EQ(list->headview->state(), device::RefreshTableHeaderView::State::Normal);
    EXPECT_EQ(ViewDriver::Text("need"), "待解决(0)");
    EXPECT_EQ(Rows(*list), 0);
    EXPECT_TRUE(Orange(*list->allLabel));
}

TEST_F(QuestionList, ATransportFailureCountsAsArrivedAndATabWithoutAListIsFetchedAlone) {
    UseScript();
    http.ResetConnection(sdk::QuestionService::kListForms);
    auto list = Open();
    ASSERT_TRUE(list);
    Idle();
    EXPECT_TRUE(list->all && list->need && list->solved);
    EXPECT_FALSE(list->showarray);
    EXPECT_EQ(ViewDriver::Text("all"), "全部(0)") << "the layout's title, unchanged";
    EXPECT_EQ(Toast(), "网络异常，请稍后再试");
    EXPECT_FALSE(Loading(*list));
    http.ClearFaults();
    Script(kNeed, 200, R"({"msgcode":1,"data":[{"CWFID":"1","STATE":"3","CONTENT":"甲","TIMEBEGIN":"t1"}]})");
    const size_t before = Queries();
    ASSERT_TRUE(ViewDriver::Tap("needbtn"));
    EXPECT_TRUE(Loading(*list));
    Idle();
    EXPECT_EQ(Queries(), before + 1);
    EXPECT_EQ(ViewDriver::Text("need"), "待解决(1)");
    // That reply completed the refresh: the all tab again, whose list never came.
    EXPECT_TRUE(Orange(*list->allLabel));
    EXPECT_EQ(Rows(*list), 0);
}

TEST_F(QuestionList, AskingWaitsAnHourAfterTheStoredQuestionTime) {
    UseScript();
    auto list = Open();
    ASSERT_TRUE(list);
    Idle();
    struct Case {
        double ago;  // seconds before now
        const char* toast;
    };
    const Case cases[] = {{1800, "请于30分钟过后再试"}, {0.5, "请于60分钟过后再试"}, {-90, "请于61分钟过后再试"}};
    auto& defaults = device::NSUserDefaults::standardUserDefaults();
    for (const Case& c : cases) {
        defaults.setObject("asktime", device::DefaultsValue::Date(Now() - c.ago));
        ASSERT_TRUE(ViewDriver::Tap("askbtn"));
        EXPECT_EQ(Toast(), c.toast) << c.ago;
        EXPECT_EQ(nav->viewControllers().size(), 1u);
        w.world.Advance(2.5f);
    }
    defaults.setObject("asktime", device::DefaultsValue::Date(Now() - 3600));
    ASSERT_TRUE(ViewDriver::Tap("askbtn"));
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    ASSERT_TRUE(ViewDriver::Tap("back"));
    defaults.removeObjectForKey("asktime");
    ASSERT_TRUE(ViewDriver::Tap("askbtn"));
    auto* thread = dynamic_cast<PopMyquestionViewController*>(nav->topViewController());
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->isNewQuestion);
    EXPECT_TRUE(thread->worformId.empty());
    Idle();
}

TEST_F(QuestionList, TheTimerRefreshesEvery300SecondsAndEndsWithTheScreen) {
    UseScript();
    std::weak_ptr<List> weak;
    {
        auto list = Open();
        ASSERT_TRUE(list);
        weak = list;
        Idle();
        EXPECT_EQ(Queries(), 3u);
        w.world.Advance(301);
        Idle();
        EXPECT_EQ(Queries(), 6u);
        ASSERT_TRUE(ViewDriver::Tap("close"));
    }
    nav.reset();
    EXPECT_TRUE(weak.expired()) << "the timer does not keep the screen";
    w.world.Advance(301);
    Idle();
    EXPECT_EQ(Queries(), 6u);
    device::NotificationCenter::defaultCenter().post("refreshlist", "");
    Idle();
    EXPECT_EQ(Queries(), 6u);
}

}  // namespace

}  // namespace question_list_test
