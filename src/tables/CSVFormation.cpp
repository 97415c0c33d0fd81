#include "tables/CSVFormation.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "tables/TableResources.h"
#include "tables/TableValues.h"

namespace game {
namespace {

// Lines as a text line reader gives them: ended by "\n", "\r" or "\r\n"; a last line
// without an ending counts, an ending at the very end adds no empty line.
std::vector<std::string_view> ReadLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

}  // namespace

namespace {

bool Fail(CSVFormation& table, std::string_view strFile, const std::string& reason) {
    // The same lead text for every table; the resource name tells them apart. The table stays
    // empty rather than keeping the rows before the bad line: half a formation would stand part
    // of an army on its offsets and the rest on none.
    engine::Debug::LogError("CSVFormationCavalry load failed: " + std::string(strFile) + ": " + reason);
    table.m_kItems = {};
    return false;
}

}  // namespace

bool CSVFormation::LoadCSV(std::string_view strFile) {
    m_kItems = {};
    std::optional<std::vector<uint8_t>> bytes = TableResources::LoadConfigXML(strFile);
    if (!bytes) return Fail(*this, strFile, "no such resource");
    return ReadCSV(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), strFile);
}

bool CSVFormation::ReadCSV(std::string_view text, std::string_view strFile) {
    m_kItems = {};
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::vector<std::string_view> lines = ReadLines(text);
    TableMap<int32_t, Item> items;
    for (size_t i = 3; i < lines.size(); ++i) {
        try {
            std::vector<std::string_view> fields = SplitText(TrimText(lines[i]), ',');
            if (fields.size() < 4) throw TableFormatError("fewer than four fields");
            Item item;
            item.id = ParseTableInt(fields[0]);
            item.fX = ParseTableFloat(fields[1]);
            item.fY = ParseTableFloat(fields[2]);
            item.fZ = ParseTableFloat(fields[3]);
            items.Add(item.id, item);
        } catch (const std::exception& e) {
            return Fail(*this, strFile, "line " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    m_kItems = std::move(items);
    return true;
}

const CSVFormation* CSVFormation::GetFormation(int32_t armType, bool moving) {
    switch (armType) {
        case 1:
            return moving ? static_cast<const CSVFormation*>(&CSVFormationCavalryMove::Instance())
                          : &CSVFormationCavalry::Instance();
        case 2:
            return moving ? static_cast<const CSVFormation*>(&CSVFormationSpearMove::Instance())
                          : &CSVFormationSpear::Instance();
        case 3:
            return moving ? static_cast<const CSVFormation*>(&CSVFormationShieldMove::Instance())
                          : &CSVFormationShield::Instance();
        case 4:
            return moving ? static_cast<const CSVFormation*>(&CSVFormationArcherMove::Instance())
                          : &CSVFormationArcher::Instance();
        case 5:
            return moving ? static_cast<const CSVFormation*>(&CSVFormationAdviserMove::Instance())
                          : &CSVFormationAdviser::Instance();
        case 14:
            return &CSVFormationTower::Instance();
        default:
            return nullptr;
    }
}

void CSVFormation::ResetTables() {
    CSVFormationCavalry::Reset();
    CSVFormationCavalryMove::Reset();
    CSVFormationSpear::Reset();
    CSVFormationSpearMove::Reset();
    CSVFormationShield::Reset();
    CSVFormationShieldMove::Reset();
    CSVFormationArcher::Reset();
    CSVFormationArcherMove::Reset();
    CSVFormationAdviser::Reset();
    CSVFormationAdviserMove::Reset();
    CSVFormationTower::Reset();
}

}  // namespace game
