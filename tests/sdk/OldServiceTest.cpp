// The older customer-service screens (the my-questions pages, the question-type picker and the
// older question thread) presented as an opener would, against the question peer or scripted
// replies, with the user record as the login leaves it, driven through the view driver.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "peers/QuestionScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/service/FAQCell.h"
#include "sdk/popup/service/FAQViewController.h"
#include "sdk/popup/service/MyQuestionViewController.h"
#include "sdk/popup/service/OnLineViewController.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace old_service_test {

namespace {

using device::ViewDriver;
using sdk::FAQViewController;
using sdk::KVCPToolConstants;
using sdk::MyQuestionViewController;
using sdk::OnLineViewController;
using Reply = peers::HttpPeer::Reply;

const char* kListPath = "/problem/queryWorkForm.do";
const char* kTypesPath = "/problem/queryIssureType.do";
const char* kDeletePath = "/problem/deleteWorkForm.do";
const char* kOpenPath = "/problem/saveWorkForm.do";
const char* kFollowPath = "/problem/continueAsk.do";
const char* kRecordsPath = "/problem/queryRecordLog.do";

std::string Hex(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", c);
        out += two;
    }
    return out;
}

class OldService : public ::testing::Test {
protected:
    OldService() : http(peers::HttpPeer::Options{std::chrono::seconds(120)}) {
        sdk::DataCenter::Recreate();
        KVCPToolConstants::Recreate();
        // The sandbox profile in force: these screens must still sign with the production one.
        sdk::DataCenter::getInstance().setIsDebug(true);
        sdk::SdkSettings::Set("popupProduction.passportHost", http.Url(""));
        sdk::SdkSettings::Set("popupSandbox.passportHost", "http://127.0.0.1:1");
        // As the login leaves the user record.
        sdk::KVCPUserInfo user;
        user.token = "T1";
        user.UUID = "dev-uuid";
        user.aid = "10001";
        user.appid = "36";
        user.passport = "ann";
        user.m_flag = "1";
        KVCPToolConstants& k = KVCPToolConstants::getInstance();
        k.userInfo = user;
        k.areaID = "2";
        k.severId = 5;
    }
    ~OldService() override {
        if (auto* root = device::UIApplication::rootViewController(); root && root->presentedViewController())
            root->dismissViewControllerAnimated(false);
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        KVCPToolConstants::Recreate();
        sdk::DataCenter::Recreate();
    }
    void UsePeer() {
        state = std::make_shared<peers::question::State>();
        peers::question::Serve(http, state);
    }
    template <class T>
    std::shared_ptr<T> Present(std::shared_ptr<T> screen) {
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        device::UIApplication::rootViewController()->presentViewController(screen, true);
        ViewDriver::FinishAnimations();
        return screen;
    }
    bool Idle() {
        ViewDriver::FinishAnimations();
        const bool ok = w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
        w.world.Step(2);
        ViewDriver::FinishAnimations();
        return ok;
    }
    std::string Toast() { return kittest::ToastText(); }
    void ToastsGone() { w.world.Advance(2.8f); }
    std::vector<kittest::Pairs> Sent(const std::string& path) const {
        std::vector<kittest::Pairs> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(kittest::FieldsOf(r.body));
        return out;
    }
    static std::string StateOf(const kittest::Pairs& fields) {
        const std::string ext = kittest::ValueOf(fields, "extparams");
        return nlohmann::json::parse(ext.substr(5)).value("state", "");
    }
    std::vector<std::string> ListStates() const {
        std::vector<std::string> out;
        for (const auto& f : Sent(kListPath)) out.push_back(StateOf(f));
        return out;
    }
    std::vector<std::string> ListLimits() const {
        std::vector<std::string> out;
        for (const auto& f : Sent(kListPath)) out.push_back(kittest::ValueOf(f, "limit"));
        return out;
    }
    static std::string Signature(const kittest::Pairs& fields) {
        std::string text;
        for (const auto& [k, v] : fields)
            if (k != "sVerifyStr") text += v;
        return peers::Md5Hex(text + sdk::SdkSettings::Get("popupProduction.seed"), true);
    }
    // Replies by path and state filter; a route's reply is scripted once set.
    void Script(const std::string& path, Reply reply, const std::string& filter = "") {
        std::lock_guard guard(lock);
        scripted[path + "|" + filter] = std::move(reply);
        if (routes.insert(path).second)
            http.OnRequest(path, [this, path](const peers::HttpPeer::Request& r) {
                const auto fields = kittest::FieldsOf(r.body);
                const std::string filter = path == kListPath ? StateOf(fields) : "";
                std::lock_guard guard(lock);
                if (scripted.count(path + "|" + filter)) return scripted[path + "|" + filter];
                if (scripted.count(path + "|")) return scripted[path + "|"];
                return Reply{200, R"({"msgcode":1,"data":[],"total":0})", "application/json"};
            });
    }
    static Reply Json(const std::string& body) { return {200, body, "application/json"}; }

    kittest::KitWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::question::State> state;
    std::mutex lock;
    std::map<std::string, Reply> scripted;
    std::set<std::string> routes;
    testsupport::LogCapture log;
};

TEST_F(OldService, EveryLayoutLoadsOnAPhoneAndAPad) {
    for (const auto idiom : {device::DeviceFacts::Idiom::Phone, device::DeviceFacts::Idiom::Pad}) {
        device::DeviceFacts::set_idiom(idiom);
        EXPECT_TRUE(FAQViewController::Create());
        EXPECT_TRUE(MyQuestionViewController::Create());
        EXPECT_TRUE(OnLineViewController::Create());
        for (const char* cell : {sdk::FAQCell::kNib, sdk::FAQCell::kPadNib}) {
            auto objects = device::Nib::Load("kvBundle.bundle", cell, nullptr, "");
            ASSERT_TRUE(objects && !objects->empty()) << cell;
            EXPECT_TRUE(std::dynamic_pointer_cast<sdk::FAQCell>(objects->front())) << cell;
        }
    }
    EXPECT_FALSE(log.Contains("does not load"));
}

// ---------------------------------------------------------------- my-questions pages

class MyQuestions : public OldService {
protected:
    void Forms() {
        UsePeer();
        state->forms = {{"95", "6", "充值未到账", "2026-12-20 10:00:00", "", "", {}},
                        {"94", "0", "草稿", "2026-12-19 10:00:00", "", "", {}},
                        {"93", "2", "礼包领不了", "2026-12-18 10:00:00", "", "", {{"9", "请重启游戏", "2026-12-18 11:00:00"}}},
                        {"92", "7", "改名卡怎么用", "2026-12-17 10:00:00", "", "", {}},
                        {"91", "a", "无法登录", "2026-12-16 10:00:00", "", "", {}}};
    }
    static int Rows(const FAQViewController& s) { return s.questionTableView->numberOfRowsInSection(0); }
    static std::string Colour(const device::UIImageView& v) { return v.backgroundColor.name; }
    std::vector<std::string> Shown(const FAQViewController& s) const {
        std::vector<std::string> out;
        for (const auto& f : *s.dataArray) out.push_back(f.getContent());
        return out;
    }
};

TEST_F(MyQuestions, ThreePagesPagingDeleteAThreadAndANewQuestionThroughThePicker) {
    Forms();
    auto faq = Present(FAQViewController::Create());
    ASSERT_TRUE(faq);
    ASSERT_TRUE(Idle());
    // The chain: all, not solved, solved; the all page on display with its marker.
    EXPECT_EQ(ListStates(), (std::vector<std::string>{"a,1,2,3,4,5,6,7,8,9", "a,1,2,3,4,5,8,9", "6,7"}));
    EXPECT_FALSE(faq->isInit);
    EXPECT_EQ(faq->dataArray, faq->allNumArray);
    EXPECT_EQ(Shown(*faq), (std::vector<std::string>{"充值未到账", "礼包领不了", "改名卡怎么用", "无法登录"}))
        << "the state 0 form is on no page";
    EXPECT_EQ(ViewDriver::Text("totalNum"), "5") << "the server's count";
    EXPECT_EQ(ViewDriver::Text("unSolvedNum"), "3");
    EXPECT_EQ(ViewDriver::Text("solvedNum"), "3");
    EXPECT_EQ(Colour(*faq->imgLeft), "red");
    EXPECT_EQ(Colour(*faq->imgRight), "clear");
    EXPECT_NE(ViewDriver::Find("2026-12-18 10:00:00"), nullptr);
    // The request as the service takes it: production values, no session, the account by id.
    const kittest::Pairs first = Sent(kListPath).front();
    EXPECT_EQ(kittest::KeysOf(first),
              (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "userName", "aid", "workformId", "beginTime",
                                        "endTime", "start", "limit", "extparams", "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(first, "accessId"), "302");
    EXPECT_EQ(kittest::ValueOf(first, "accessPasswd"), sdk::SdkSettings::Get("popupProduction.accessPassword"));
    EXPECT_EQ(kittest::ValueOf(first, "userName"), Hex("ann"));
    EXPECT_EQ(kittest::ValueOf(first, "aid"), "10001");
    EXPECT_EQ(kittest::ValueOf(first, "start"), "0");
    EXPECT_EQ(kittest::ValueOf(first, "extparams"), "JSON:{\n  \"gameId\": \"36\",\n  \"state\": \"a,1,2,3,4,5,6,7,8,9\"\n}");
    EXPECT_EQ(kittest::ValueOf(first, "sVerifyStr"), Signature(first));
    EXPECT_EQ(ListLimits(), (std::vector<std::string>{"10", "10", "10"}));
    // 30 days of device time between the bounds.
    EXPECT_EQ(kittest::ValueOf(first, "beginTime").size(), 19u);
    EXPECT_LT(kittest::ValueOf(first, "beginTime"), kittest::ValueOf(first, "endTime"));
    // Switching tabs sends nothing.
    const size_t before = http.received().size();
    ASSERT_TRUE(ViewDriver::Tap("solvedBtn"));
    EXPECT_EQ(faq->sel_column, FAQViewController::kSolvedColumn);
    EXPECT_EQ(Shown(*faq), (std::vector<std::string>{"充值未到账", "改名卡怎么用"}));
    EXPECT_EQ(Colour(*faq->imgRight), "red");
    EXPECT_EQ(Colour(*faq->imgLeft), "clear");
    ASSERT_TRUE(ViewDriver::Tap("unSolvedBtn"));
    EXPECT_EQ(Rows(*faq), 2);
    EXPECT_EQ(http.received().size(), before);
    // A pull on the solved page loads it again with one more page.
    ASSERT_TRUE(ViewDriver::Tap("solvedBtn"));
    ASSERT_TRUE(ViewDriver::Drag("questionTableView", {0, 200}));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ListStates().back(), "6,7");
    EXPECT_EQ(ListLimits().back(), "20");
    EXPECT_EQ(faq->pageSolved, 1);
    EXPECT_EQ(faq->dataArray, faq->solvedArray);
    // A swipe delete on the solved page: all three pages again, the all page selected.
    const size_t lists = Sent(kListPath).size();
    ASSERT_TRUE(ViewDriver::SwipeDelete("充值未到账"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Sent(kDeletePath).size(), 1u);
    const kittest::Pairs del = Sent(kDeletePath).front();
    EXPECT_EQ(kittest::KeysOf(del), (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "aid", "workformId",
                                                              "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(del, "workformId"), "95");
    EXPECT_EQ(kittest::ValueOf(del, "sVerifyStr"), Signature(del));
    EXPECT_EQ(faq->delRow, 0u);
    EXPECT_EQ(Sent(kListPath).size(), lists + 3);
    EXPECT_EQ(faq->sel_column, FAQViewController::kAllColumn);
    EXPECT_EQ(Colour(*faq->imgLeft), "red");
    EXPECT_EQ(Colour(*faq->imgRight), "clear");
    EXPECT_EQ(ViewDriver::Text("solvedNum"), "2");
    EXPECT_EQ(Rows(*faq), 3);
    // A row opens its thread; the return reloads with the counters the pulls reached.
    ASSERT_TRUE(ViewDriver::Tap("礼包领不了"));
    ViewDriver::FinishAnimations();
    auto* thread = dynamic_cast<OnLineViewController*>(faq->presentedViewController());
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->worformId, "93");
    EXPECT_FALSE(thread->isNewQuestion);
    EXPECT_FALSE(thread->isFinished);
    EXPECT_EQ(thread->workContent, "礼包领不了");
    ASSERT_TRUE(Idle());
    const size_t atThread = Sent(kListPath).size();
    ASSERT_TRUE(ViewDriver::Tap("back"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(faq->presentedViewController(), nullptr);
    ASSERT_EQ(Sent(kListPath).size(), atThread + 3);
    EXPECT_EQ(ListLimits().back(), "20") << "the solved page keeps its grown counter";
    EXPECT_EQ(ListLimits()[atThread], "10");
    // A new question: the picker, a sub-type, the older thread; the form carries its type and sort.
    state->typesJson = R"([{"N_GAME_ID":36,"PARENT_NAME":"充值","S_ISSURE_NAME":"未到账","S_PARENT_CODE":"A11","S_CODE":"31"},
                           {"N_GAME_ID":36,"PARENT_NAME":"账号","S_ISSURE_NAME":"被盗","S_PARENT_CODE":"B21","S_CODE":"41"}])";
    ASSERT_TRUE(ViewDriver::Tap("questionBtn"));
    ASSERT_TRUE(Idle());
    auto* picker = dynamic_cast<MyQuestionViewController*>(faq->presentedViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    ASSERT_TRUE(ViewDriver::Tap("未到账"));
    ASSERT_TRUE(Idle());
    auto* ask = dynamic_cast<OnLineViewController*>(picker->presentedViewController());
    ASSERT_NE(ask, nullptr);
    auto* field = dynamic_cast<device::UITextField*>(ViewDriver::Find("q_field"));
    ASSERT_NE(field, nullptr);
    field->text = "充值六元没到账";
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(state->openedJson.size(), 1u);
    const nlohmann::json opened = nlohmann::json::parse(state->openedJson[0]);
    EXPECT_EQ(opened.value("type", ""), "11");
    EXPECT_EQ(opened.value("sort", ""), "31");
    const std::string id = ask->worformId;
    ASSERT_FALSE(id.empty());
    field->text = "订单号123";
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    ASSERT_TRUE(Idle());
    {
        std::lock_guard guard(state->lock);
        ASSERT_NE(state->Find(id), nullptr);
        ASSERT_EQ(state->Find(id)->records.size(), 1u);
        EXPECT_EQ(state->Find(id)->records[0].content, "订单号123");
        state->Find(id)->records.push_back({"1", "已补发六元", "2099-01-01 00:00:00"});
    }
    w.world.Advance(181);
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(ask->chatArray.empty());
    EXPECT_EQ(ask->chatArray.back().text, "已补发六元");
    EXPECT_EQ(ask->chatArray.back().speaker, "other");
    EXPECT_EQ(ask->chatArray[1].text, "充值六元没到账") << "the opening message in the question's row";
    EXPECT_NE(ViewDriver::Find("已"), nullptr) << "one label per character";
}

TEST_F(MyQuestions, APadAsksFor35AndAPullWithoutAReturnToTheTopLoadsOnce) {
    Forms();
    for (const bool pad : {false, true}) {
        device::DeviceFacts::set_idiom(pad ? device::DeviceFacts::Idiom::Pad : device::DeviceFacts::Idiom::Phone);
        auto faq = Present(FAQViewController::Create());
        ASSERT_TRUE(faq);
        ASSERT_TRUE(Idle());
        const size_t loads = Sent(kListPath).size();
        for (size_t i = loads - 3; i < loads; ++i) EXPECT_EQ(ListLimits()[i], pad ? "35" : "10");
        // Down past -130, back up a little, down again: one load.
        device::UIView* table = faq->questionTableView.get();
        const device::CGPoint c = ViewDriver::CenterOf(*table);
        ASSERT_TRUE(ViewDriver::TouchDown(c));
        for (double dy : {60.0, 140.0, 200.0, 120.0, 160.0, 250.0}) ViewDriver::TouchMove({c.x, c.y + dy});
        ViewDriver::TouchUp({c.x, c.y + 250});
        ASSERT_TRUE(Idle());
        ASSERT_EQ(Sent(kListPath).size(), loads + 1) << pad;
        EXPECT_EQ(faq->pageTotal, 1);
        EXPECT_EQ(ListLimits().back(), pad ? "35" : "20");
        // Back at the top the next pull is armed.
        EXPECT_TRUE(faq->horizontalFlag);
        ASSERT_TRUE(ViewDriver::Drag("questionTableView", {0, 200}));
        ASSERT_TRUE(Idle());
        EXPECT_EQ(ListLimits().back(), pad ? "35" : "30");
        if (pad) {
            EXPECT_EQ(faq->questionTableView->rectForRowAtIndexPath({0, 0}).height, 88);
        } else {
            EXPECT_EQ(faq->questionTableView->rectForRowAtIndexPath({0, 0}).height, 82);
        }
        ASSERT_TRUE(ViewDriver::Tap("goBackbTN"));
        ViewDriver::FinishAnimations();
        http.received();
    }
}

TEST_F(MyQuestions, BadRepliesEndTheChainWithTheirToasts) {
    struct Case {
        const char* name;
        Reply all;
        bool reset;
        const char* toast;
        size_t requests;  // list requests the chain sent
    };
    const Case cases[] = {
        {"not JSON", {200, "<html>", "text/html"}, false, "请求数据失败", 1},
        {"network", {}, true, "网络连接错误", 1},
        {"refused", Json(R"({"msgcode":0,"message":"账号异常"})"), false, "账号异常", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http.ClearFaults();
        const size_t before = Sent(kListPath).size();
        Script(kListPath, c.all, "a,1,2,3,4,5,6,7,8,9");
        if (c.reset) http.ResetConnection(kListPath);
        auto faq = Present(FAQViewController::Create());
        ASSERT_TRUE(faq);
        ASSERT_TRUE(Idle());
        EXPECT_LE(Sent(kListPath).size() - before, c.requests) << "the chain ends";
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_FALSE(faq->isInit);
        EXPECT_EQ(faq->view->viewWithTag(sdk::PopBoxUtil::kLoadingTag), nullptr);
        EXPECT_EQ(faq->questionTableView->numberOfRowsInSection(0), 0);
        EXPECT_TRUE(faq->allNumArray->empty());
        EXPECT_EQ(ViewDriver::Text("unSolvedNum"), "0");
        ASSERT_TRUE(ViewDriver::Tap("goBackbTN"));
        ViewDriver::FinishAnimations();
        ToastsGone();
    }
    // A "total" of an odd kind shows 0; the forms still show.
    http.ClearFaults();
    Script(kListPath, Json(R"({"msgcode":1,"total":"many","data":[{"CWFID":"1","STATE":"3","CONTENT":"甲","TIMEBEGIN":"t"}]})"),
           "a,1,2,3,4,5,6,7,8,9");
    Script(kListPath, Json(R"({"msgcode":1,"total":{"n":1},"data":[]})"), "6,7");
    auto faq = Present(FAQViewController::Create());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ViewDriver::Text("totalNum"), "0");
    EXPECT_EQ(ViewDriver::Text("solvedNum"), "0");
    EXPECT_EQ(ViewDriver::Text("unSolvedNum"), "0");
    EXPECT_EQ(faq->questionTableView->numberOfRowsInSection(0), 1);
    // A refused delete: its message, nothing reloaded.
    Script(kDeletePath, Json(R"({"msgcode":0,"message":"不能删除"})"));
    const size_t lists = Sent(kListPath).size();
    ASSERT_TRUE(ViewDriver::SwipeDelete("甲"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), "不能删除");
    EXPECT_EQ(Sent(kListPath).size(), lists);
    EXPECT_EQ(faq->questionTableView->numberOfRowsInSection(0), 1);
}

TEST_F(MyQuestions, RowsComeFromTheReuseQueueAndGetUnsolvedNumSortsTheAllPage) {
    UsePeer();
    for (int i = 0; i < 30; ++i)
        state->forms.push_back({std::to_string(100 + i), i % 3 == 0 ? "6" : "2", "问题" + std::to_string(i), "2026-12-01 10:00:00", "", "", {}});
    auto faq = Present(FAQViewController::Create());
    ASSERT_TRUE(Idle());
    ASSERT_EQ(faq->questionTableView->numberOfRowsInSection(0), 10);
    auto* cell = dynamic_cast<sdk::FAQCell*>(faq->questionTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "FAQCell");
    EXPECT_EQ(cell->questionLabel->text, "问题0");
    EXPECT_EQ(cell->questionLabel->frame.y, 5);
    EXPECT_EQ(cell->questionLabel->numberOfLines, 0);
    EXPECT_EQ(cell->timeLabel->text, "2026-12-01 10:00:00");
    // Scrolled down, the rows that left sight are filled again for the new rows.
    faq->questionTableView->setContentOffset({0, 400});
    faq->questionTableView->setContentOffset({0, 0});
    EXPECT_GT(faq->questionTableView->reuseQueueSize() + faq->questionTableView->visibleCells().size(), 0u);
    cell = dynamic_cast<sdk::FAQCell*>(faq->questionTableView->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->questionLabel->text, "问题1");
    faq->unsolvedArray->clear();
    faq->solvedArray->clear();
    const auto counts = faq->getUnsolvedNum();
    EXPECT_EQ(counts.at("solved"), "4");
    EXPECT_EQ(counts.at("unsolved"), "6");
    EXPECT_EQ(faq->solvedArray->size(), 4u);
}

// ---------------------------------------------------------------- question-type picker

class TypePicker : public OldService {
protected:
    static nlohmann::json Type(const nlohmann::json& game, const std::string& parent, const std::string& name,
                               const std::string& code, const std::string& sortCode) {
        return {{"N_GAME_ID", game}, {"PARENT_NAME", parent}, {"S_ISSURE_NAME", name}, {"S_PARENT_CODE", code},
                {"S_CODE", sortCode}};
    }
    static std::string Types(const std::vector<nlohmann::json>& data) {
        return nlohmann::json{{"msgcode", 0}, {"data", data}}.dump();
    }
    std::shared_ptr<MyQuestionViewController> Open(const std::string& body) {
        Script(kTypesPath, Json(body));
        auto picker = Present(MyQuestionViewController::Create());
        EXPECT_TRUE(Idle());
        return picker;
    }
    static int Sections(MyQuestionViewController& p) { return p.myTableView->numberOfSections(); }
    static int RowsIn(MyQuestionViewController& p, int s) { return p.myTableView->numberOfRowsInSection(s); }
    // The button titles of a row, left to right.
    static std::vector<std::string> Titles(MyQuestionViewController& p, int s, int r) {
        std::vector<std::string> out;
        device::UITableViewCell* cell = p.myTableView->cellForRowAtIndexPath({s, r});
        if (cell == nullptr) return out;
        for (const auto& sub : cell->subviews())
            if (auto* b = dynamic_cast<device::UIButton*>(sub.get())) out.push_back(b->currentTitle());
        return out;
    }
};

TEST_F(TypePicker, TheGridOpensClosesAndSwapsCategoriesInPlace) {
    const std::string body = Types({Type("036", "充值", "未到账", "A11", "31"), Type(36, "账号", "被盗", "B21", "41"),
                                    Type(36, "充值", "多扣款", "A12", "32"), Type("36", "活动", "奖励", "C31", "51"),
                                    Type(36, "充值", "发票", "A13", "33"), Type(36, "建议", "玩法", "D41", "61"),
                                    Type(36, "其它", "其它", "E", "71"), Type(37, "别的游戏", "x", "Z1", "1"),
                                    {{"N_GAME_ID", 36}, {"PARENT_NAME", "缺项"}}});
    auto picker = Open(body);
    ASSERT_TRUE(picker);
    const kittest::Pairs sent = Sent(kTypesPath).front();
    EXPECT_EQ(kittest::KeysOf(sent),
              (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "gameId", "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(sent, "gameId"), "36") << "no hex";
    EXPECT_EQ(kittest::ValueOf(sent, "sVerifyStr"), Signature(sent));
    EXPECT_TRUE(log.Contains("lack a member"));
    // Five categories in first-appearance order: three sections, the last alone.
    EXPECT_EQ(picker->qNameArray, (std::vector<std::string>{"充值", "账号", "活动", "建议", "其它"}));
    ASSERT_EQ(Sections(*picker), 3);
    EXPECT_EQ(Titles(*picker, 0, 0), (std::vector<std::string>{"充值", "账号"}));
    EXPECT_EQ(Titles(*picker, 2, 0), (std::vector<std::string>{"其它"}));
    const auto& data = KVCPToolConstants::getInstance().screenData;
    ASSERT_EQ(data.at("充值").size(), 3u) << "\"036\" matches appid \"36\"";
    EXPECT_EQ(data.at("充值")[0].at("typeId"), "11");
    EXPECT_EQ(data.at("其它")[0].at("typeId"), "") << "a one-character code";
    // Three sub-types open into two rows, the second with one button.
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    EXPECT_TRUE(picker->isOpen);
    ASSERT_EQ(RowsIn(*picker, 0), 3);
    EXPECT_EQ(Titles(*picker, 0, 1), (std::vector<std::string>{"未到账", "多扣款"}));
    EXPECT_EQ(Titles(*picker, 0, 2), (std::vector<std::string>{"发票"}));
    // The right category of the open row swaps in place: one sub-type, one row.
    ASSERT_TRUE(ViewDriver::Tap("账号"));
    EXPECT_TRUE(picker->isOpen);
    ASSERT_EQ(RowsIn(*picker, 0), 2);
    EXPECT_EQ(Titles(*picker, 0, 1), (std::vector<std::string>{"被盗"}));
    // The same category again closes the row.
    ASSERT_TRUE(ViewDriver::Tap("账号"));
    EXPECT_FALSE(picker->isOpen);
    EXPECT_EQ(RowsIn(*picker, 0), 1);
    // The left category of an open row closes it too.
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    EXPECT_EQ(RowsIn(*picker, 0), 3);
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    EXPECT_FALSE(picker->isOpen);
    EXPECT_EQ(RowsIn(*picker, 0), 1);
    // Another row: the open one closes, the new one opens.
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    ASSERT_TRUE(ViewDriver::Tap("活动"));
    EXPECT_EQ(RowsIn(*picker, 0), 1);
    EXPECT_EQ(RowsIn(*picker, 1), 2);
    EXPECT_EQ(Titles(*picker, 1, 1), (std::vector<std::string>{"奖励"}));
    // A sub-type: its type and sort stored, the older thread presented for a new question.
    ASSERT_TRUE(ViewDriver::Tap("奖励"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(KVCPToolConstants::getInstance().type, "31");
    EXPECT_EQ(KVCPToolConstants::getInstance().sort, "51");
    auto* thread = dynamic_cast<OnLineViewController*>(picker->presentedViewController());
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->isNewQuestion);
}

TEST_F(TypePicker, AppidWithLeadingZerosOtherGamesAndBadRepliesLeaveTheirMarks) {
    KVCPToolConstants::getInstance().userInfo->appid = "036";
    auto picker = Open(Types({Type("036", "充值", "未到账", "A11", "31")}));
    ASSERT_TRUE(picker);
    EXPECT_EQ(Sections(*picker), 0) << "\"036\" read as 36 is not \"036\"";
    EXPECT_EQ(Toast(), "") << "other games only: an empty grid, no message";
    ASSERT_TRUE(ViewDriver::Tap("goBackToFAQ"));
    ViewDriver::FinishAnimations();
    KVCPToolConstants::getInstance().userInfo->appid = "36";
    struct Case {
        Reply reply;
        bool reset;
        const char* toast;
    };
    const Case cases[] = {{{200, "<html>", "text/html"}, false, "获取问题列表失败"},
                          {Json(R"({"msgcode":1,"data":[]})"), false, "获取问题列表失败"},
                          {{}, true, "网络连接错误"}};
    for (const Case& c : cases) {
        ToastsGone();
        http.ClearFaults();
        if (c.reset) http.ResetConnection(kTypesPath);
        picker = Open(c.reset ? Types({}) : c.reply.body);
        ASSERT_TRUE(picker);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(picker->view->viewWithTag(sdk::PopBoxUtil::kLoadingTag), nullptr);
        ASSERT_TRUE(ViewDriver::Tap("goBackToFAQ"));
        ViewDriver::FinishAnimations();
    }
}

// ---------------------------------------------------------------- older thread

class OlderThread : public OldService {
protected:
    std::shared_ptr<OnLineViewController> New() {
        auto t = OnLineViewController::Create();
        if (t) t->isNewQuestion = true;
        return Present(t);
    }
    std::shared_ptr<OnLineViewController> Existing(const std::string& id, const std::string& content, bool finished) {
        auto t = OnLineViewController::Create();
        if (t) {
            t->worformId = id;
            t->workContent = content;
            t->isFinished = finished;
        }
        return Present(t);
    }
    void Say(const std::string& text) {
        ViewDriver::Find("q_field");
        auto* field = dynamic_cast<device::UITextField*>(ViewDriver::Find("q_field"));
        ASSERT_NE(field, nullptr);
        field->text = text;
        ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    }
    static std::vector<std::string> Texts(const OnLineViewController& t) {
        std::vector<std::string> out;
        for (const auto& e : t.chatArray) out.push_back((e.speaker == "self" ? "> " : "< ") + e.text);
        return out;
    }
    const std::string welcome = std::string("< ") + OnLineViewController::kWelcome;
    const std::string waiting = std::string("< ") + OnLineViewController::kWaiting;
    const std::string closed = std::string("< ") + OnLineViewController::kClosed;
};

TEST_F(OlderThread, ANewQuestionOpensAFormWithThePickedTypeAndFollowsItUp) {
    UsePeer();
    KVCPToolConstants::getInstance().type = "31";
    KVCPToolConstants::getInstance().sort = "51";
    auto t = New();
    ASSERT_TRUE(t);
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome}));
    EXPECT_EQ(ViewDriver::Text("#10089").size(), 19u) << "the time it opened";
    // An empty field sends nothing.
    Say("");
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(http.received().empty());
    // The first message: its bubble and the waiting tip; a form titled with 15 of its 16 units.
    Say("我的充值一直没有到账请帮忙看看吧");
    EXPECT_EQ(t->q_field->text, "");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 我的充值一直没有到账请帮忙看看吧", waiting}));
    ASSERT_EQ(state->openedJson.size(), 1u);
    const nlohmann::json form = nlohmann::json::parse(state->openedJson[0]);
    EXPECT_EQ(form.value("title", ""), "我的充值一直没有到账请帮忙看看");
    EXPECT_EQ(form.value("type", ""), "31");
    EXPECT_EQ(form.value("sort", ""), "51");
    EXPECT_EQ(form.value("gameId", ""), "36");
    EXPECT_EQ(form.value("aid", ""), "10001");
    EXPECT_EQ(form.value("gameAreaId", ""), "2");
    EXPECT_EQ(form.value("gameServerId", ""), "5");
    EXPECT_EQ(form.value("contact", ""), sdk::SdkSettings::Get("popupDefaultContact"));
    EXPECT_EQ(form.value("email", ""), sdk::SdkSettings::Get("popupDefaultEmail"));
    EXPECT_EQ(form.value("state", ""), "a");
    const kittest::Pairs open = Sent(kOpenPath).front();
    EXPECT_EQ(kittest::KeysOf(open),
              (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "workformJson", "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(open, "accessId"), "302");
    EXPECT_EQ(t->worformId, "9001");
    EXPECT_FALSE(t->isNewQuestion);
    // The second message: a follow-up, no tip; spaces go as they are.
    Say("  ");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t).back(), ">   ");
    ASSERT_EQ(Sent(kFollowPath).size(), 1u);
    EXPECT_EQ(kittest::ValueOf(Sent(kFollowPath).front(), "workformId"), "9001");
    EXPECT_EQ(kittest::ValueOf(Sent(kFollowPath).front(), "accessId"), "302");
    // The staff answer shows with the 180 s reload, rebuilt whole.
    {
        std::lock_guard guard(state->lock);
        state->forms[0].records.push_back({"1", "已为您补单", "2099-01-01 00:00:00"});
    }
    w.world.Advance(181);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 我的充值一直没有到账请帮忙看看吧", waiting, ">   ", "< 已为您补单"}));
    EXPECT_NE(ViewDriver::Find("avatarOther"), nullptr);
    // No message text reaches the log.
    EXPECT_FALSE(log.Contains("充值一直"));
    EXPECT_FALSE(log.Contains(sdk::SdkSettings::Get("popupDefaultEmail")));
    ASSERT_TRUE(ViewDriver::Tap("back"));
    ViewDriver::FinishAnimations();
    const size_t sent = http.received().size();
    w.world.Advance(181);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(http.received().size(), sent) << "the timer stopped with the screen";
}

TEST_F(OlderThread, RefusedAndFailedSendsTakeTheirBubblesBack) {
    KVCPToolConstants::getInstance().contact = "13900000000";
    KVCPToolConstants::getInstance().email = "ann@mail.cn";
    Script(kOpenPath, Json(R"({"msgcode":0,"message":"x"})"));
    auto t = New();
    ASSERT_TRUE(t);
    Say("第一次");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), "发送失败");
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome}));
    EXPECT_EQ(t->q_field->text, "第一次");
    EXPECT_TRUE(t->tipFirst);
    const nlohmann::json form = nlohmann::json::parse(kittest::ValueOf(Sent(kOpenPath).front(), "workformJson"));
    EXPECT_EQ(form.value("contact", ""), "13900000000");
    EXPECT_EQ(form.value("email", ""), "ann@mail.cn");
    // The next attempt shows the tip again.
    Script(kOpenPath, Json(R"({"msgcode":1,"workformId":77})"));
    Say("第二次");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 第二次", waiting}));
    EXPECT_EQ(t->worformId, "77");
    // Follow-ups: msgcode 2 keeps the bubble, none removes it with its message.
    struct Case {
        const char* body;
        bool kept;
        const char* toast;
    };
    const Case cases[] = {{R"({"msgcode":2})", true, ""}, {R"({"message":"已关闭"})", false, "已关闭"},
                          {R"({"msgcode":0,"message":"不行"})", false, "不行"}};
    for (const Case& c : cases) {
        ToastsGone();
        Script(kFollowPath, Json(c.body));
        const size_t before = t->chatArray.size();
        Say("追问");
        ASSERT_TRUE(Idle());
        EXPECT_EQ(t->chatArray.size(), c.kept ? before + 1 : before) << c.body;
        EXPECT_EQ(Toast(), c.toast) << c.body;
        EXPECT_EQ(t->q_field->text, c.kept ? "" : "追问");
        if (c.kept) t->chatArray.pop_back();
    }
    // A network failure of a follow-up: the toast and the clean-up.
    ToastsGone();
    http.ResetConnection(kFollowPath);
    Say("断网了");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), "网络连接错误");
    EXPECT_EQ(Texts(*t).back(), waiting);
    EXPECT_EQ(t->q_field->text, "断网了");
    // A reply that is no JSON is ignored: the bubble stays.
    http.ClearFaults();
    Script(kFollowPath, {200, "oops", "text/plain"});
    Say("再问");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t).back(), "> 再问");
}

TEST_F(OlderThread, AnExistingAndASolvedQuestionRebuildFromTheirRecords) {
    UsePeer();
    state->forms = {{"50", "2", "礼包", "t", "", "", {{"1", "二", "2026-12-02 10:00:00"}, {"f", "一", "2026-12-01 10:00:00"},
                                                     {"F", "三", "2026-12-02 10:00:00"}, {"8", "四", "2026-12-03 10:00:00"}}},
                    {"51", "6", "改名", "t", "", "", {{"9", "好了", "2026-12-01 10:00:00"}}}};
    auto t = Existing("50", "礼包", false);
    ASSERT_TRUE(t);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 礼包", waiting, "> 一", "< 二", "> 三", "> 四"}))
        << "equal times keep their order";
    EXPECT_FALSE(t->tipFirst);
    EXPECT_TRUE(t->q_field->enabled);
    // A records query that fails changes nothing.
    http.ResetConnection(kRecordsPath);
    t->q_field->text = "草稿";
    const auto before = Texts(*t);
    t->queryRecordLog();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), "网络连接错误");
    EXPECT_EQ(Texts(*t), before);
    EXPECT_EQ(t->q_field->text, "草稿");
    http.ClearFaults();
    ASSERT_TRUE(ViewDriver::Tap("back"));
    ViewDriver::FinishAnimations();
    // A solved one: the closed notice last, no input, and still reloaded every 180 s.
    auto solved = Existing("51", "改名", true);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*solved), (std::vector<std::string>{welcome, "> 改名", waiting, "< 好了", closed}));
    EXPECT_FALSE(solved->q_field->enabled);
    const size_t queries = Sent(kRecordsPath).size();
    w.world.Advance(181);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Sent(kRecordsPath).size(), queries + 1);
    EXPECT_EQ(kittest::ValueOf(Sent(kRecordsPath).back(), "workformId"), "51");
    // A records reply whose data is no list: the conversation without records.
    Script(kRecordsPath, Json(R"({"msgcode":1,"data":{"x":1}})"));
    solved->queryRecordLog();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*solved), (std::vector<std::string>{welcome, "> 改名", waiting, closed}));
}

TEST_F(OlderThread, EachReplyIsReadAsTheRequestItAnswers) {
    Script(kRecordsPath, Json(R"({"msgcode":1,"data":[{"type":"1","content":"在处理","operateDate":"2026-12-01 10:00:00"}]})"));
    Script(kFollowPath, Json(R"({"msgcode":1})"));
    auto t = Existing("60", "问题", false);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(t->chatArray.size(), 4u);
    // A slow follow-up, then a reload started while it is under way: the reload answers
    // first, and the follow-up's reply is no records reply.
    http.DelayReply(kFollowPath, std::chrono::milliseconds(400));
    Say("还在吗");
    t->queryRecordLog();
    EXPECT_EQ(t->httpFlag, OnLineViewController::kListRecords);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 问题", waiting, "< 在处理"}));
    // And a slow reload with a send after it: the send's bubble stays until records come.
    http.ClearFaults();
    http.DelayReply(kRecordsPath, std::chrono::milliseconds(400));
    t->queryRecordLog();
    Say("人呢");
    EXPECT_EQ(t->httpFlag, OnLineViewController::kFollowUp);
    ASSERT_TRUE(w.RunUntil([&] { return Sent(kFollowPath).size() == 2; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{welcome, "> 问题", waiting, "< 在处理"})) << "rebuilt from the records";
}

TEST_F(OlderThread, BubblesLayOneLabelPerUtf16UnitInA140PointColumn) {
    auto t = New();
    ASSERT_TRUE(t);
    struct Case {
        std::string text;
        double blockHeight;
    };
    // 13-point CJK characters: a handful fit a line of 140 points.
    const double advance = device::TextMeasure::sizeWithFont("字", device::UIFont::systemFontOfSize(13), {140, 40}).width;
    ASSERT_GT(advance, 0);
    const int perLine = static_cast<int>((140 + advance - 1) / advance);  // x reaches 140 after this many
    std::string one, two, three;
    for (int i = 0; i < perLine; ++i) one += "字";
    two = one + "字";
    for (int i = 0; i < perLine * 2 + 1; ++i) three += "字";
    const Case cases[] = {{"短", 0}, {one, 0}, {two, 18}, {three, 36}};
    for (const Case& c : cases) {
        auto block = t->assembleMessageAtIndex(c.text, true);
        EXPECT_EQ(block->frame.height, c.blockHeight) << c.text;
        EXPECT_EQ(block->subviews().size(), device::TextMeasure::CodePoints(c.text).size());
        for (const auto& label : block->subviews()) EXPECT_LE(label->frame.x, 140);
        auto bubble = t->bubbleView(c.text, true);
        const auto& background = *bubble->subviews().front();
        EXPECT_EQ(background.frame.height, c.blockHeight + 30);
        EXPECT_EQ(bubble->frame.height, background.frame.height + 30);
        EXPECT_EQ(bubble->frame.x, t->view->frame.width - background.frame.width - 60);
        EXPECT_EQ(bubble->subviews().back()->frame.x, 9);
    }
    // One label per UTF-16 unit: each half of a character beyond the basic plane, and each run of
    // bytes that is no UTF-8, shows as U+FFFD, so that every label holds valid UTF-8.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Units {
        const char* what;
        std::string text;
        std::vector<std::string> labels;
    };
    const Units units[] = {
        {"beyond the basic plane", "a\xF0\x9F\x98\x80" "b", {"a", fffd, fffd, "b"}},
        {"within the basic plane", "\xC3\xA9\xE5\xAD\x97", {"\xC3\xA9", "\xE5\xAD\x97"}},
        {"a stray continuation byte", "a\x80" "b", {"a", fffd, "b"}},
        {"a cut sequence", "\xE5\xAD", {fffd}},
        {"an encoded surrogate", "\xED\xA0\x80", {fffd, fffd, fffd}},
        {"an overlong form", "\xC0\xAF", {fffd, fffd}},
    };
    for (const Units& u : units) {
        const auto block = t->assembleMessageAtIndex(u.text, true);
        std::vector<std::string> labels;
        for (const auto& view : block->subviews()) {
            auto label = std::dynamic_pointer_cast<device::UILabel>(view);
            labels.push_back(label ? label->text : "(no label)");
        }
        EXPECT_EQ(labels, u.labels) << u.what;
    }
    auto single = t->assembleMessageAtIndex("短", false);
    EXPECT_EQ(single->frame.width, advance);
    auto wrapped = t->assembleMessageAtIndex(two, false);
    EXPECT_EQ(wrapped->frame.width, 140);
    auto other = t->bubbleView("短", false);
    EXPECT_EQ(other->frame.x, 0);
    EXPECT_EQ(other->subviews().front()->frame.x, 55);
    EXPECT_EQ(other->subviews().back()->frame.x, 88);
    // Rows: the bubble plus 10; the input takes edits before position 300 only.
    EXPECT_EQ(t->faqTable->rectForRowAtIndexPath({0, 0}).height, t->chatArray[0].view->frame.height + 10);
    EXPECT_TRUE(t->shouldChangeCharactersInRange(*t->q_field, 299, 0, "a"));
    EXPECT_FALSE(t->shouldChangeCharactersInRange(*t->q_field, 300, 0, "a"));
    // The keyboard moves the whole view up by its height and back.
    device::Notification shown;
    shown.name = device::kKeyboardWillShow;
    shown.keyboardEndFrame = {0, 874, 640, 262};
    device::NotificationCenter::defaultCenter().post(shown);
    ViewDriver::FinishAnimations();
    EXPECT_EQ(t->view->frame.y, -262);
    device::NotificationCenter::defaultCenter().post(device::kKeyboardWillHide, "");
    ViewDriver::FinishAnimations();
    EXPECT_EQ(t->view->frame.y, 0);
}

}  // namespace

}  // namespace old_service_test
