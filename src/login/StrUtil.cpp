#include "login/StrUtil.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "core/FormatError.h"
#include "ui/StringUtils.h"
#include "core/TextParse.h"
#include "login/LoginUIPanel.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {

std::vector<uint8_t> Md5Bytes(const void* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(data, size, digest, &n, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return std::vector<uint8_t>(digest, digest + n);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string StrUtil::GetMd5PathStr(std::string_view name) {
    std::vector<uint8_t> once = Md5Bytes(name.data(), name.size());
    std::vector<uint8_t> twice = Md5Bytes(once.data(), once.size());
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : twice) {
        if (b >= 0x10) out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

std::string StrUtil::getMa5PassStr(std::string_view str) {
    return StringUtils::MD5(str);
}

std::optional<std::vector<engine::Vector3>> StrUtil::strToVector3(std::string_view moveList) {
    if (moveList.empty()) return std::nullopt;
    std::vector<std::string_view> parts = SplitText(moveList, ',');
    std::vector<engine::Vector3> points;
    points.reserve(parts.size() / 3);
    for (size_t i = 0; i + 2 < parts.size(); i += 3) {
        std::optional<float> x = ParseFloat(parts[i]), y = ParseFloat(parts[i + 1]),
                             z = ParseFloat(parts[i + 2]);
        if (!x || !y || !z) throw FormatError("a point of the list is not a number");
        points.push_back(engine::Vector3(*x, *y, *z));
    }
    return points;
}

// \{@\d+:[^\}]*\} : "[^}]*" cannot pass a "}", so a mark ends at the first "}" after its ":".
std::optional<StrUtil::Match> StrUtil::FindParamMark(std::string_view text, size_t from) {
    for (size_t at = text.find("{@", from); at != std::string_view::npos; at = text.find("{@", at + 1)) {
        size_t i = at + 2;
        size_t digits = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == digits || i >= text.size() || text[i] != ':') continue;
        size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;  // no later mark can close either
        return Match{at, close + 1 - at};
    }
    return std::nullopt;
}

// VeskoBoxBegin.+VeskoBoxEnd with "." any character but "\n": from the leftmost "Begin" that
// has an "End" after at least one character on its line, to the last such "End".
std::optional<StrUtil::Match> StrUtil::FindValidate(std::string_view text) {
    constexpr std::string_view kBegin = "VeskoBoxBegin", kEnd = "VeskoBoxEnd";
    for (size_t at = text.find(kBegin); at != std::string_view::npos; at = text.find(kBegin, at + 1)) {
        size_t bodyStart = at + kBegin.size();
        size_t lineEnd = text.find('\n', bodyStart);
        std::string_view line = text.substr(0, lineEnd == std::string_view::npos ? text.size() : lineEnd);
        size_t end = line.rfind(kEnd);
        if (end != std::string_view::npos && end >= bodyStart + 1) return Match{at, end + kEnd.size() - at};
    }
    return std::nullopt;
}

std::string StrUtil::FormatStringNoIndex(std::string_view format, std::span<const std::string> param) {
    if (param.empty()) return std::string(format);
    std::string out;
    size_t pos = 0, used = 0;
    while (std::optional<Match> m = FindParamMark(format, pos)) {
        out.append(format.substr(pos, m->start - pos));
        out += used < param.size() ? param[used++] : std::string("{@Error:param not enough}");
        pos = m->start + m->length;
    }
    out.append(format.substr(pos));
    return out;
}

bool StrUtil::ReciveCommandLine(std::span<const std::string> args) {
    std::string joined;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) joined += ';';
        joined += args[i];
    }
    std::optional<Match> m = FindValidate(joined);
    if (!m) return false;
    std::vector<std::string_view> fields =
        SplitText(std::string_view(joined).substr(m->start, m->length), ';');
    if (fields.size() < 5) return false;
    std::optional<int32_t> version = ParseInt32(fields[1]);
    // A version field that is not a number is the launcher's outside text: refused like a wrong
    // version rather than thrown out of the start-up path.
    if (!version || *version != 3) return false;
    engine::Ref<LoginUIPanel> panel = LoginUIPanel::get_Instance();
    if (!panel) {
        engine::Debug::LogWarning("The launcher hand-over arrived without a log-in panel; ignored");
        return false;
    }
    panel->mAccountValidate = std::string(fields[2]);
    panel->mValidate = std::string(fields[3]);
    return true;
}

}  // namespace game
