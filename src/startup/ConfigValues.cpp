/*
 * Decides from the characters alone whether a piece of configuration text is a well-formed number,
 * host or web address. IsWebAddress peels its text from the left, first the scheme, then the
 * authority, then host and port, and hands the pieces to the same helpers that IsHost uses. No
 * name is looked up and no state is kept, so the checks can be called in any order.
 */
#include "startup/ConfigValues.h"

#include <arpa/inet.h>

#include <charconv>
#include <string>

namespace game {
namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsIPv4(std::string_view text) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The limit of three characters keeps value at 999 or less, so the sum below cannot
        // overflow. "1.2.3." fails here because the part after the last dot is empty.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts == 4;
}

bool IsIPv6(std::string_view text) {
    if (text.empty() || text.size() > 45) return false;
    // inet_pton needs a zero-terminated string, which a string_view does not promise.
    std::string copy(text);
    unsigned char out[16];
    return inet_pton(AF_INET6, copy.c_str(), out) == 1;
}

bool IsHostName(std::string_view text) {
    if (text.empty() || text.size() > 253) return false;
    bool allNumeric = true;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        std::string_view label = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!IsAsciiAlnum(c) && c != '-') return false;
            if (c < '0' || c > '9') allNumeric = false;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Digits and dots only is an address, never a name: it must be a proper IPv4 literal.
    return !allNumeric || IsIPv4(text);
}

// Only text is folded to lower case, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<int32_t> ConfigValues::ParseInt32(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first character it cannot use, so "80a" converts to 80 with end at
    // the "a" and is refused here. An out-of-range number sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ConfigValues::HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
        // without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

bool ConfigValues::IsHost(std::string_view text) {
    // Neither a name nor an IPv4 literal can hold a colon, so "example.com:80" is tried as IPv6
    // and refused.
    if (text.find(':') != std::string_view::npos) return IsIPv6(text);
    return IsHostName(text);
}

bool ConfigValues::IsWebAddress(std::string_view text) {
    if (HasControlCharacter(text)) return false;
    std::string_view rest;
    if (StartsWithNoCase(text, "http://"))
        rest = text.substr(7);
    else if (StartsWithNoCase(text, "https://"))
        rest = text.substr(8);
    else
        return false;
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("user@host") can make the address read as another host.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    std::string_view port;
    // The brackets keep the colons of an IPv6 literal apart from the one before the port:
    // "[::1]:80" gives host "::1" and port "80".
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
        if (!IsIPv6(host)) return false;
    } else {
        size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (!IsHostName(host)) return false;
    }
    if (!port.empty()) {
        if (port.front() == '-') return false;
        std::optional<int32_t> number = ParseInt32(port);
        if (!number || !IsPort(*number)) return false;
    }
    return true;
}

}  // namespace game
