// The checks a downloaded configuration value passes before it becomes a setting.
#include <gtest/gtest.h>

#include "startup/ConfigValues.h"

namespace game::config_values_test {
namespace {

// The whole text has to be one number in the range of int32_t. A plus sign, a blank on either
// side, a hex prefix or trailing letters give no value rather than the part that could be read.
TEST(ConfigValues, DecimalInt32WithNothingAround) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},          {"9001", 9001},        {"-12", -12},         {"2147483647", 2147483647},
        {"", std::nullopt}, {"12ab", std::nullopt}, {" 12", std::nullopt}, {"12 ", std::nullopt},
        {"+5", std::nullopt}, {"0x10", std::nullopt}, {"2147483648", std::nullopt}, {"-", std::nullopt},
        {"1.5", std::nullopt},
    };
    // 2147483647 is the largest value that fits. 2147483648 is one more and must give no value,
    // not wrap round to a negative number.
    for (const Case& c : cases) EXPECT_EQ(ConfigValues::ParseInt32(c.text), c.value) << c.text;
}

TEST(ConfigValues, Hosts) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"state.example.com", true}, {"localhost", true},      {"a-b.c1", true},         {"10.0.0.1", true},
        {"::1", true},               {"2001:db8::7", true},    {"", false},              {"@host", false},
        {"-a.com", false},           {"a-.com", false},        {"a..com", false},        {"a.com.", false},
        {"300.1.1.1", false},        {"1.2.3", false},         {"host:80", false},       {"[::1]", false},
        {"a b", false},              {"ex_ample.com", false},  {"1.2.3.4/x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigValues::IsHost(c.text), c.ok) << c.text;
    // A DNS label may have at most 63 characters, and this one has 64.
    EXPECT_FALSE(ConfigValues::IsHost(std::string(64, 'a') + ".com"));  // label too long
}

// Only http and https pass, in either letter case, with a host and no user part. A port has to lie
// between 1 and 65535, so 0, 65536 and a bare colon fail. Line breaks are refused anywhere, as
// they could start a new header once the address is sent.
TEST(ConfigValues, WebAddresses) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/a/b?c=d#e", true},
        {"HTTPS://Example.com:8443/x", true},
        {"http://203.0.113.7:8080", true},
        {"http://[2001:db8::1]:80/x", true},
        {"http://example.com/user@path", true},  // '@' in the path is no user part
        {"file:///etc/passwd", false},
        {"file://example.com/x", false},
        {"ftp://example.com", false},
        {"javascript:alert(1)", false},
        {"//example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"http://user@example.com/", false},
        {"http://user:pw@example.com/", false},
        {"http://example.com:0/", false},
        {"http://example.com:65536/", false},
        {"http://example.com:/", false},
        {"http://example.com:-1/", false},
        {"http://exa mple.com/", false},
        {"http://example.com/a\r\nSet-Cookie: x", false},
        {"http://[::1/", false},
        {"http://[zz]/", false},
        {"example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigValues::IsWebAddress(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace game::config_values_test
