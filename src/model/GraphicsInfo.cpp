/*
 * Turns a graphics preset into its stored text and back, builds the ready-made presets and tells
 * which of them a set of values equals. The level constructor takes its numbers from one of three
 * constant rows, and GetQualityLevel builds each preset through that constructor before comparing,
 * so an edited row changes both together. ToString and ResolveStr must keep the same field order,
 * because the text carries positions and no names.
 */
#include "model/GraphicsInfo.h"

#include <vector>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/CommonData.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {

// A text below kShortestText is refused silently. One with exactly 11 pieces passes that check,
// fails against kFieldCount and is logged.
constexpr size_t kFieldCount = 12;
constexpr size_t kShortestText = 11;

struct Levels {
    int32_t cullLevel, effectLevel, roleLevel, frameRate, hpTipsLevel, textureQuality;
};
constexpr Levels kLow{5, 0, 5, 25, 0, 0};
constexpr Levels kMedium{3, 1, 35, 28, 1, 0};
constexpr Levels kHigh{1, 2, 50, 30, 1, 1};

// Numbers and switches the quality level compares (cutScene and resolutionLevel left out).
bool SameQuality(const GraphicsInfo& a, const GraphicsInfo& b) {
    return a.tranBuilding == b.tranBuilding && a.shadow == b.shadow && a.meshBlend == b.meshBlend &&
           a.viewNear == b.viewNear && a.cullLevel == b.cullLevel && a.effectLevel == b.effectLevel &&
           a.roleLevel == b.roleLevel && a.frameRate == b.frameRate && a.hpTipsLevel == b.hpTipsLevel &&
           a.textureQuality == b.textureQuality;
}

// Writes the field only after the piece has parsed, so a failed read leaves it as it was.
template <class E>
bool ReadNumber(std::string_view piece, E& field) {
    std::optional<int32_t> value = ParseInt32(piece);
    if (!value) return false;
    field = static_cast<E>(*value);
    return true;
}

template <class E>
std::string Number(E value) {
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

GraphicsInfo::GraphicsInfo(int32_t level) {
    // Level 2 passes the first three tests, fails the one for mesh blending and still gets the
    // near view.
    tranBuilding = level > 1;
    shadow = level > 1;
    cutScene = level > 1;
    meshBlend = level > 2;
    viewNear = level < 3;
    const Levels& l = level == 1 ? kLow : level == 2 ? kMedium : kHigh;
    cullLevel = static_cast<Manager::CameraCullLevel>(l.cullLevel);
    effectLevel = static_cast<Manager::EffectLevel>(l.effectLevel);
    roleLevel = static_cast<Manager::RoleAmountLimit>(l.roleLevel);
    frameRate = static_cast<Manager::FrameRateLimit>(l.frameRate);
    hpTipsLevel = static_cast<Manager::HpTipsLevel>(l.hpTipsLevel);
    textureQuality = static_cast<Manager::TextureQuality>(l.textureQuality);
    resolutionLevel = Manager::ResolutionLevel::High;
}

std::optional<GraphicsInfo> GraphicsInfo::ResolveStr(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Empty pieces are dropped before counting, so "1,,0" yields two pieces and the "0" moves up
    // to index 1.
    for (std::string_view piece : SplitText(text, ','))
        if (!piece.empty()) pieces.push_back(piece);
    if (pieces.size() < kShortestText) return std::nullopt;

    GraphicsInfo info;  // the high values until the pieces say otherwise
    auto flag = [&](size_t i) { return pieces[i] == "1"; };
    bool ok = pieces.size() >= kFieldCount;
    // flag and pieces[i] do no bounds check, so this test must come before index 11 is touched.
    if (ok) {
        info.tranBuilding = flag(0);
        info.shadow = flag(1);
        info.meshBlend = flag(2);
        info.viewNear = flag(3);
        // Piece 9 is the resolution and piece 10 the texture quality, as ToString writes them. The
        // chain stops at the first bad number, and the half-filled info is then discarded.
        ok = ReadNumber(pieces[4], info.cullLevel) && ReadNumber(pieces[5], info.effectLevel) &&
             ReadNumber(pieces[6], info.roleLevel) && ReadNumber(pieces[7], info.frameRate) &&
             ReadNumber(pieces[8], info.hpTipsLevel) && ReadNumber(pieces[9], info.resolutionLevel) &&
             ReadNumber(pieces[10], info.textureQuality);
        info.cutScene = flag(11);
    }
    if (!ok) {
        Logger::Log("ResolveGraphicsInfo error");
        return std::nullopt;
    }
    return info;
}

std::string GraphicsInfo::ToString() const {
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    return b(tranBuilding) + "," + b(shadow) + "," + b(meshBlend) + "," + b(viewNear) + "," +
           Number(cullLevel) + "," + Number(effectLevel) + "," + Number(roleLevel) + "," + Number(frameRate) +
           "," + Number(hpTipsLevel) + "," + Number(resolutionLevel) + "," + Number(textureQuality) + "," +
           b(cutScene);
}

int32_t GraphicsInfo::GetQualityLevel() const {
    // The presets differ in cullLevel (5, 3 and 1), so at most one of them can match and the order
    // of the tries does not matter.
    for (int32_t level = 1; level <= 3; ++level)
        if (SameQuality(*this, GraphicsInfo(level))) return level;
    return 0;
}

}  // namespace game
