// The customer-service question service: the four signed posts as the peer receives them, and
// the reading of its replies.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "platform/device/FormRequest.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/service/QuestionService.h"
#include "KitTestSupport.h"
#include "QuestionTestSupport.h"
#include "support/LogCapture.h"

namespace question_service_test {

namespace {

using sdk::DataCenter;
using sdk::QuestionService;
using questiontest::QuestionWorld;

std::string Md5Upper(const std::string& text) {
    return peers::Md5Hex(text, true);
}

// The process's zone for the device clock's texts, restored afterwards.
struct Zone {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the environment changes. Local-time functions follow the new
    // zone after tzset.
    explicit Zone(const char* tz) {
        const char* old = std::getenv("TZ");
        if (old != nullptr) saved = old;
        had = old != nullptr;
        setenv("TZ", tz, 1);
        tzset();
    }
    // An unset TZ and an empty one can mean different zones, so had decides between putting the
    // saved text back and removing the variable. An empty saved alone could not tell them apart.
    ~Zone() {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool had = false;
};

// The field builders read the account and access values that QuestionWorld puts in DataCenter,
// Send posts the fields to the local peer, and the received bodies are matched by position against
// the table. The world must exist before the table is built, since the fields are computed there.
TEST(QuestionService, EachOperationPostsItsFieldsInOrderSignedOverThePostedText) {
    QuestionWorld w;
    // With the device zone fixed at UTC, createDate and operateDate read 2024-01-31 20:30:00 while
    // beginTime and endTime follow China time, eight hours ahead. On a device in China the two
    // clocks would agree and a mix-up would go unseen.
    Zone utc("UTC");
    testsupport::LogCapture log;
    peers::HttpPeer http;
    http.SetReply("/problem/x", {200, R"({"msgcode":1})", "application/json"});
    DataCenter::getInstance().vesko_rozidiv_web_url = http.Url("");
    const long long t = 1706733000;  // 2024-01-31 20:30:00 UTC, 2024-02-01 04:30:00 in China
    struct Case {
        const char* path;
        sdk::PassportFields fields;
        std::vector<std::string> keys;
        std::vector<std::pair<std::string, std::string>> values;
        const char* jsonField;
        nlohmann::json json;
    };
    const std::string message = "充值后元宝没有到账，请帮忙查一下";  // 16 units
    // keys holds the exact order of the posted fields, which matters because the signature runs
    // over the values in sequence. values lists what is particular to the operation, and json is
    // the parsed content of the field named by jsonField, not looked at when that is null.
    const Case cases[] = {
        {QuestionService::kListForms,
         QuestionService::ListFormsFields(QuestionService::kAllStates, t),
         {"accessId", "accessPasswd", "accessType", "aid", "workformId", "beginTime", "endTime", "start", "limit", "extparams",
          "returnType", "sVerifyStr"},
         {{"aid", "77"}, {"workformId", ""}, {"beginTime", "2024-01-01 04:30:00"}, {"endTime", "2024-02-01 04:30:00"},
          {"start", ""}, {"limit", ""}},
         "extparams",
         {{"gameId", "9"}, {"state", "a,1,2,3,4,5,6,7,8,9"}}},
        {QuestionService::kListRecords,
         QuestionService::ListRecordsFields("4711"),
         {"accessId", "accessPasswd", "accessType", "workformId", "returnType", "sVerifyStr"},
         {{"workformId", "4711"}},
         nullptr,
         {}},
        {QuestionService::kOpenForm,
         QuestionService::OpenFormFields(message, t),
         {"accessId", "accessPasswd", "accessType", "workformJson", "returnType", "sVerifyStr"},
         {},
         "workformJson",
         {{"title", "充值后元宝没有到账，请帮忙查一"}, {"createDate", "2024-01-31 20:30:00"}, {"craterId", "0"},
          {"infoSource", "m"}, {"gameId", "9"}, {"gameAreaId", "2"}, {"gameServerId", "5"}, {"contact", "13812345678"},
          {"email", "ann@mail.cn"}, {"aid", "77"}, {"type", "10"}, {"sort", "32"}, {"content", message}, {"state", "a"}}},
        {QuestionService::kFollowUp,
         QuestionService::FollowUpFields("4711", "还是没有", t),
         {"accessId", "accessPasswd", "accessType", "workformId", "json", "returnType", "sVerifyStr"},
         {{"workformId", "4711"}},
         "json",
         {{"type", "8"}, {"content", "还是没有"}, {"operatorId", "180812"}, {"operateDate", "2024-01-31 20:30:00"},
          {"relatedId", "4711"}, {"sourceType", "1"}, {"isRead", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(QuestionService::Send(c.path, c.fields, nullptr, nullptr));
    }
    // Replies arrive while the world runs, so nothing is read from the peer until no request is in
    // flight.
    ASSERT_TRUE(w.RunUntil([] { return device::FormRequest::InFlight() == 0; }));
    const auto got = http.received();
    // Fatal on a mismatch, because the loop uses one index for both lists and a surplus request
    // would read past the end of cases.
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(got[i].path, c.path);
        const kittest::Pairs posted = kittest::FieldsOf(got[i].body);
        EXPECT_EQ(kittest::KeysOf(posted), c.keys);
        EXPECT_EQ(kittest::ValueOf(posted, "accessId"), "302");
        EXPECT_EQ(kittest::ValueOf(posted, "accessPasswd"), "pw");
        EXPECT_EQ(kittest::ValueOf(posted, "accessType"), "6");
        EXPECT_EQ(kittest::ValueOf(posted, "returnType"), "json");
        for (const auto& [k, v] : c.values) EXPECT_EQ(kittest::ValueOf(posted, k), v) << k;
        std::string text;
        // The signed text is the values alone, joined in posted order without names or separators,
        // then the seed. For ListRecords the values are 302, pw, 6, 4711 and json, so the digest
        // is taken over 302pw64711jsonseed.
        for (const auto& [k, v] : posted)
            if (k != "sVerifyStr") text += v;
        EXPECT_EQ(kittest::ValueOf(posted, "sVerifyStr"), Md5Upper(text + "seed"));
        if (c.jsonField != nullptr) {
            std::string inner = kittest::ValueOf(posted, c.jsonField);
            // extparams carries a JSON: marker ahead of its object, and its five characters are
            // dropped here so that the rest parses. The digest above was taken with the marker
            // still in place.
            if (std::string(c.jsonField) == "extparams") {
                ASSERT_EQ(inner.rfind("JSON:", 0), 0u);
                inner = inner.substr(5);
            }
            EXPECT_NE(inner.find('\n'), std::string::npos) << "pretty-printed";
            // Parsed values are compared, so member order and spacing are free, but a number 9
            // would not equal the expected text "9".
            EXPECT_EQ(nlohmann::json::parse(inner), c.json);
        }
    }
    // The session never travels, and no message, number or address is logged.
    for (const auto& r : got) EXPECT_EQ(r.body.find("sessionId"), std::string::npos);
    for (const std::string& secret : {message, std::string("还是没有"), std::string("13812345678"), std::string("ann@mail.cn")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// Both values are cleared after the world has filled them. The keys must still be in the form,
// with empty text: at throws if one is missing.
TEST(QuestionService, AnAccountWithoutBoundNumberOrAddressSendsThemEmpty) {
    QuestionWorld w;
    DataCenter::getInstance().mobile.clear();
    DataCenter::getInstance().email.clear();
    const auto fields = QuestionService::OpenFormFields("hi", 0);
    const auto form = nlohmann::json::parse(kittest::ValueOf(fields, "workformJson"));
    EXPECT_EQ(form.at("contact"), "");
    EXPECT_EQ(form.at("email"), "");
    EXPECT_EQ(form.at("title"), "hi");
}

TEST(QuestionService, PeriodBoundsAreChinaTimeAcrossMonthEnds) {
    QuestionWorld w;
    struct Case {
        long long at;
        const char *begin, *end;
    };
    // The device zone is left as it is, so the bounds must not depend on it. In the second case
    // 17:00 UTC is 01:00 on 31 March in China; one month back would be 31 February, which becomes
    // the 29th in a leap year.
    const Case cases[] = {
        {1706733000, "2024-01-01 04:30:00", "2024-02-01 04:30:00"},  // 31 Jan UTC is 1 Feb in China
        {1711818000, "2024-02-29 01:00:00", "2024-03-31 01:00:00"},  // 30 Mar 17:00 UTC: a month back keeps to February
        {1704038400, "2023-12-01 00:00:00", "2024-01-01 00:00:00"},  // 31 Dec 16:00 UTC: a new year in China
    };
    for (const Case& c : cases) {
        const auto f = QuestionService::ListFormsFields("6,7", c.at);
        EXPECT_EQ(kittest::ValueOf(f, "beginTime"), c.begin) << c.at;
        EXPECT_EQ(kittest::ValueOf(f, "endTime"), c.end) << c.at;
    }
}

TEST(QuestionService, TitlesCutAtFifteenUnitsLeavingAPairAtTheCutOutWhole) {
    const std::string fourteen = "abcdefghijklmn";
    struct Case {
        std::string message, title;
    };
    // Lengths count UTF-16 units, so each four-byte sequence here counts two. After fourteen
    // letters such a pair would take units 15 and 16, so the title ends at 14; after thirteen it
    // takes 14 and 15 and fits. Seven pairs make 14 units, leaving room for the a but not the b.
    const Case cases[] = {
        {"abcdefghijklmno", "abcdefghijklmno"},               // 15 units: its own title
        {"abcdefghijklmnop", "abcdefghijklmno"},              // 16: the first 15
        {fourteen + "\xF0\x9F\x98\x80" + "x", fourteen},      // a pair across the cut stays out
        {fourteen.substr(1) + "\xF0\x9F\x98\x80" + "x", fourteen.substr(1) + "\xF0\x9F\x98\x80"},  // a pair ending at 15
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "ab",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "a"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestionService::FormTitle(c.message), c.title) << c.message;
}

TEST(QuestionService, RepliesOfEveryShapeReadWithoutThrowing) {
    testsupport::LogCapture log;
    auto read = [](const char* body) { return sdk::ReadPassportReply(200, body); };
    // Forms: msgcode 1 with an empty list, odd kinds of data and elements, numbers kept as text.
    EXPECT_TRUE(QuestionService::ReadForms(read(R"({"msgcode":1,"data":[]})")).empty());
    EXPECT_TRUE(QuestionService::ReadForms(read(R"({"msgcode":1,"data":{"CWFID":"1"}})")).empty());
    EXPECT_TRUE(log.Contains("no list"));
    // Elements that are not objects are dropped one by one rather than failing the list, so 3 and
    // "x" go and the middle form stays.
    const auto forms = QuestionService::ReadForms(
        read(R"({"msgcode":1,"data":[3,{"CWFID":12,"STATE":"7","CONTENT":"q","TIMEBEGIN":"t","CONTACT":"c","EMAIL":"e"},"x"]})"));
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].getWorkFormId(), "12");
    EXPECT_TRUE(forms[0].isSolved());
    EXPECT_EQ(forms[0].getContent(), "q");
    EXPECT_EQ(forms[0].getBeginTime(), "t");
    EXPECT_EQ(forms[0].getContact(), "c");
    EXPECT_EQ(forms[0].getEmail(), "e");
    EXPECT_TRUE(log.Contains("no objects"));
    // Records: none without data; sorted by time, equal times and unreadable ones in reply order.
    EXPECT_TRUE(QuestionService::ReadRecords(read(R"({"msgcode":1})")).empty());
    EXPECT_TRUE(QuestionService::ReadRecords(read("not json")).empty());
    // This reply has no msgcode, yet its records are read.
    const auto records = QuestionService::ReadRecords(read(R"({"data":[
        {"type":"9","content":"c","operateDate":"2024-01-02 10:00:00"},
        {"type":"F","content":"a","operateDate":"2024-01-01 10:00:00"},
        {"type":"f","content":"b1","operateDate":"2024-01-01 12:00:00"},
        {"type":"8","content":"b2","operateDate":"2024-01-01 12:00:00"},
        {"type":"9","operateDate":"yesterday"},
        {"type":"9","content":"u2"}]})"));
    std::vector<std::string> order;
    for (const auto& r : records) order.push_back(r.content);
    // The two records without a readable time lead, the first with empty text because it has no
    // content. The two at 12:00 keep b1 before b2, so the sort has to be stable.
    EXPECT_EQ(order, (std::vector<std::string>{"", "u2", "a", "b1", "b2", "c"}));
    // After sorting, types F, f and 8 sit at 2, 3 and 4 and count as the player's; type 9 at 0 and
    // 5 does not.
    EXPECT_FALSE(records[0].fromPlayer());
    EXPECT_TRUE(records[2].fromPlayer());
    EXPECT_TRUE(records[3].fromPlayer());
    EXPECT_TRUE(records[4].fromPlayer());
    EXPECT_FALSE(records[5].fromPlayer());
    // Open: the id as text, a number too. Follow up: refused only by 0 or none.
    EXPECT_EQ(QuestionService::CreatedFormId(read(R"({"msgcode":1,"workformId":9001})")), "9001");
    EXPECT_EQ(QuestionService::CreatedFormId(read(R"({"msgcode":1,"workformId":"A-7"})")), "A-7");
    EXPECT_TRUE(QuestionService::FollowUpAccepted(read(R"({"msgcode":2})")));
    EXPECT_TRUE(QuestionService::FollowUpAccepted(read(R"({"msgcode":"1"})")));
    EXPECT_FALSE(QuestionService::FollowUpAccepted(read(R"({"msgcode":0,"message":"closed"})")));
    EXPECT_FALSE(QuestionService::FollowUpAccepted(read(R"({"message":"none"})")));
}

}  // namespace

}  // namespace question_service_test
