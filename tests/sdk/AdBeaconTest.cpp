// The kit's ad-tracking beacons against the HTTP peer: one "data" field per post, its fields in
// place whatever the arguments.
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "peers/HttpPeer.h"
#include "peers/KitUpdateServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/AdCollectKit.h"
#include "sdk/stats/CMVeskoUtil.h"

namespace ad_beacon_test {

namespace {

std::vector<std::string> Fields(const std::string& data) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t bar = data.find('|', start);
        out.push_back(data.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

TEST(AdBeacons, EachBeaconPostsOneDataFieldOfItsFieldsInOrder) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitUpdateServices services;
    services.Serve(http, "1.0.0");
    sdk::SdkSettings::Set("adTrackingHost", http.Url(peers::KitUpdateServices::kBeaconBase));
    device::DeviceFacts::set_shortVersion("2.1.0");
    device::DeviceFacts::set_systemVersion("8.1");
    device::DeviceHardware::set_screenPixels(640, 1136);
    const std::string id = sdk::CMVeskoUtil::deviceID(), model = sdk::CMVeskoUtil::deviceString();

    sdk::AdCollectKit beacons;
    struct Case {
        std::function<void()> send;
        const char* path;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {[&] { beacons.gameStart("c1", "a1", "23"); },
         "/adcollect/_resume.gif",
         {"c1", "", id, "2.1.0", model, "8.1", "640*1136", "a1", "23"}},
        {[&] { beacons.gameEnd("c2", "a2", "24"); },
         "/adcollect/_pause.gif",
         {"c2", "", id, "2.1.0", model, "8.1", "640*1136", "a2", "24"}},
        {[&] { beacons.customEvent("e7", "c1", "a1", "23"); },
         "/adcollect/_event.gif",
         {"e7", "c1", "", id, "2.1.0", "a1", "23", model, "8.1", "640*1136", "1"}},
        // Empty arguments keep their places.
        {[&] { beacons.gameStart("", "", ""); },
         "/adcollect/_resume.gif",
         {"", "", id, "2.1.0", model, "8.1", "640*1136", "", ""}},
        {[&] { beacons.customEvent("", "", "", ""); },
         "/adcollect/_event.gif",
         {"", "", "", id, "2.1.0", "", "", model, "8.1", "640*1136", "1"}},
    };
    for (const Case& c : cases) {
        const size_t before = http.received().size();
        c.send();
        ASSERT_TRUE(kit.RunUntil([&] { return device::FormRequest::InFlight() == 0; }));
        const auto got = http.received();
        ASSERT_EQ(got.size(), before + 1) << c.path;
        const auto& post = got.back();
        EXPECT_EQ(post.method, "POST");
        EXPECT_EQ(post.path, c.path);
        EXPECT_EQ(kittest::KeysOf(kittest::FieldsOf(post.body)), std::vector<std::string>{"data"}) << c.path;
        EXPECT_EQ(Fields(kittest::ValueOf(kittest::FieldsOf(post.body), "data")), c.fields) << c.path;
    }
}

TEST(AdBeacons, WithoutAHostNothingIsSentAndNothingBreaks) {
    kittest::KitWorld kit;
    sdk::SdkSettings::Set("adTrackingHost", "");
    sdk::AdCollectKit beacons;
    beacons.gameStart("c1", "a1", "23");
    EXPECT_TRUE(kit.RunUntil([&] { return device::FormRequest::InFlight() == 0; }));
}

}  // namespace

}  // namespace ad_beacon_test
