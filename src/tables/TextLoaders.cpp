// Loaders of the text and base tables: language, fixed and start-up texts, server errors,
// random names, sounds, army sounds, songs, the tunable numbers, emoticons, loading tips,
// fight scene names and device resolutions. Declared in TextLoaders.h.
#include "tables/TextLoaders.h"

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game {

// ---- texts and names ------------------------------------------------------------------------

bool TextLoaders::LoadTextConfig() {
    // The rows gather in a local map, and the store sees it only after ReadTable returns true, so
    // a load that fails or stops midway leaves the earlier Language whole.
    TableMap<std::string, std::string> texts;
    // The first callback takes a row count and makes room in the map before the second one fills
    // it row by row.
    bool ok = ReadTable(
        "Text", "Text/String", [&](size_t rows) { texts.reserve(rows); },
        [&](const TbXmlNode& r) { texts.Add(ReadText(r, "Name"), ReadText(r, "Content")); });
    if (ok) XmlFile::Instance().set_Language(std::move(texts));
    return ok;
}

// Unlike LoadTextConfig, this writes each row straight to the store. Rows added before a failure
// therefore stay there, and nothing here empties the dictionary first.
bool TextLoaders::LoadFixedTextConfig() {
    return ReadTable("FixedText", "Text/String", [](const TbXmlNode& r) {
        XmlFile::Instance().AddFixedText(ReadText(r, "Name"), ReadText(r, "Content"));
    });
}

bool TextLoaders::LoadErrorConfig() {
    // Handed over whole, as in LoadTextConfig. The key is the integer form of "code", which is
    // what GetServerErrorText searches by.
    TableMap<int32_t, std::string> errors;
    bool ok = ReadTable("game-error", "error/item",
                        [&](const TbXmlNode& r) { errors.Add(r.GetIntValue("code"), ReadText(r, "value")); });
    if (ok) XmlFile::Instance().set_ErrorMap(std::move(errors));
    return ok;
}

// Rows are stored in table order, and a repeated Type is accepted. GetRandomNameInfo returns the
// first row of a Type, so it never reaches a later row with the same one.
bool TextLoaders::LoadRandomNameConfig() {
    return ReadTable("RandomName", "Name/Property", [](const TbXmlNode& r) {
        RandomNameInfo row;
        row.Type = ReadText(r, "Type");
        row.Text = ReadText(r, "Text");
        XmlFile::Instance().AddRandomNameInfo(std::move(row));
    });
}

// Parses plain XML with pugixml instead of going through ReadTable. TextTables::GetAwakeText calls
// this on demand while no start-up texts are held, so it must work without any other table being
// loaded.
bool TextLoaders::LoadAwakeTextConfig() {
    TableMap<std::string, std::string> texts;
    std::optional<std::string> source = TableResources::LoadLocalText("AwakeText");
    // A missing resource and an empty one both end here without a log entry; only text that fails
    // to parse is logged.
    if (!source || source->empty()) return false;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(source->data(), source->size());
    if (!parsed) {
        engine::Debug::LogError(std::string("AwakeText: ") + parsed.description());
        return false;
    }
    // child() returns a null node when the document element has another name, and that node tests
    // false.
    pugi::xml_node top = doc.child("AwakeText");
    if (!top) return false;
    // pugixml gives "" for an absent attribute, so a String without a Name is stored under the
    // empty key, and a second one counts as a repeated Name.
    for (pugi::xml_node s : top.children("String"))
        texts.Add(s.attribute("Name").value(), s.attribute("Content").value());
    // Reached only once every String is in the map. A top element with no String children still
    // sets an empty map and counts as success.
    XmlFile::Instance().set_AwakeText(std::move(texts));
    return true;
}

// ---- sounds and tunable numbers -------------------------------------------------------------

bool TextLoaders::LoadSoundConfig() {
    // The text columns are trimmed because the lookups by No and Resources compare exactly: a cell
    // " 12 " is stored as "12" and so matches the key "12".
    return ReadTable("Sound", "Sound/Property", [](const TbXmlNode& r) {
        SoundInfo row;
        row.no = GetTrimmedText(r, "No");
        row.name = GetTrimmedText(r, "Name");
        row.resources = GetTrimmedText(r, "Resources");
        row.sound = GetTrimmedText(r, "Sound");
        // Kept as the integer from the table, not narrowed to a bool; GetSoundLoopFlag returns it
        // unchanged.
        row.isLoop = r.GetIntValue("IsLoop");
        row.frontTime = r.GetFloatValue("FrontTime");
        row.priority = r.GetIntValue("Priority");
        row.vol = r.GetFloatValue("Vol");
        XmlFile::Instance().AddSoundInfo(std::move(row));
    });
}

bool TextLoaders::LoadBaseInfoConfig() {
    return ReadTable("Base", "Base/Property", [](const TbXmlNode& r) {
        BaseInfo row;
        // The "No" column becomes id, the field GetBaseInfo compares with its key.
        row.id = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        // Amount stays text, so whoever uses the row has to convert it.
        row.Amount = ReadText(r, "Amount");
        XmlFile::Instance().AddBaseInfo(std::move(row));
    });
}

// The Arm columns and the plain ones run in parallel (Armcombo1 beside combo1), while HitGround
// and the skill columns have no Arm twin. All fields are strings, so a column read into the wrong
// field would compile without complaint.
bool TextLoaders::LoadWarriorSoundConfig() {
    return ReadTable("WarriorSound", "WarriorSound/Property", [](const TbXmlNode& r) {
        WarriorSoundInfo row;
        row.No = GetTrimmedText(r, "No");
        row.Name = GetTrimmedText(r, "Name");
        row.Armcombo1 = GetTrimmedText(r, "Armcombo1");
        row.Armcombo2 = GetTrimmedText(r, "Armcombo2");
        row.Armcombo3 = GetTrimmedText(r, "Armcombo3");
        row.Armcombo4 = GetTrimmedText(r, "Armcombo4");
        row.Armattack1 = GetTrimmedText(r, "Armattack1");
        row.Armattack2 = GetTrimmedText(r, "Armattack2");
        row.Armmove = GetTrimmedText(r, "Armmove");
        row.ArmDeath = GetTrimmedText(r, "ArmDeath");
        row.ArmBeHurt = GetTrimmedText(r, "ArmBeHurt");
        row.combo1 = GetTrimmedText(r, "combo1");
        row.combo2 = GetTrimmedText(r, "combo2");
        row.combo3 = GetTrimmedText(r, "combo3");
        row.combo4 = GetTrimmedText(r, "combo4");
        row.attack1 = GetTrimmedText(r, "attack1");
        row.attack2 = GetTrimmedText(r, "attack2");
        row.move = GetTrimmedText(r, "move");
        row.Death = GetTrimmedText(r, "Death");
        row.BeHurt = GetTrimmedText(r, "BeHurt");
        row.HitGround = GetTrimmedText(r, "HitGround");
        row.skill = GetTrimmedText(r, "skill");
        row.skillBeHurt = GetTrimmedText(r, "skillBeHurt");
        row.skillHurtGround = GetTrimmedText(r, "skillHurtGround");
        XmlFile::Instance().AddWarriorSoundInfo(std::move(row));
    });
}

// Row order matters: GetSongInfo takes a position in the list, not a No. If the first row has No
// 5, index 0 returns it and index 5 does not.
bool TextLoaders::LoadSongInfoConfig() {
    return ReadTable("Song", "Song/Property", [](const TbXmlNode& r) {
        SongInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Position = r.GetFloatValue("Position");
        row.StartMoveTime = r.GetFloatValue("StartMoveTime");
        row.MoveTime = r.GetFloatValue("MoveTime");
        XmlFile::Instance().AddSongInfo(std::move(row));
    });
}

// ---- emoticons, tips, scene names, devices --------------------------------------------------

bool TextLoaders::LoadEmoticonConfig() {
    // The cells are read into locals first because Emoticon takes them through its constructor.
    // Width and height share a type, so swapping them there would go unnoticed. GetEmoticon finds
    // rows by position, which makes the table order part of the data.
    return ReadTable("Emoticon", "root/emoticon", [](const TbXmlNode& r) {
        std::string symbol = ReadText(r, "symbol");
        std::string sprite = ReadText(r, "sprite");
        const int32_t width = r.GetIntValue("width");
        const int32_t height = r.GetIntValue("height");
        const bool isAnimation = r.GetBooleanValue("isAnimation");
        XmlFile::Instance().AddEmoticonInfo(
            Emoticon(std::move(symbol), std::move(sprite), width, height, isAnimation));
    });
}

// Each row adds one entry, in table order, and repeated texts are kept.
bool TextLoaders::LoadLoadingTipsTextConfig() {
    return ReadTable("LoadingTipsText", "LoadingTipsText/Property",
                     [](const TbXmlNode& r) { XmlFile::Instance().AddLoadingTipsText(ReadText(r, "Text")); });
}

bool TextLoaders::LoadFightSceneNameConfig() {
    return ReadTable("FightScene", "FightScene/Property",
                     [](const TbXmlNode& r) { XmlFile::Instance().AddFightSceneName(ReadText(r, "Scene")); });
}

// Name is the key GetDeviceResolutionXmlInfo compares exactly; when two rows share it, the earlier
// one wins.
bool TextLoaders::LoadDeviceResolutionConfig() {
    return ReadTable("DeviceResolution", "Root/Device", [](const TbXmlNode& r) {
        DeviceResolutionXmlInfo row;
        row.name = ReadText(r, "Name");
        row.width = r.GetIntValue("Width");
        row.height = r.GetIntValue("Height");
        XmlFile::Instance().AddDeviceResolutionXmlInfo(std::move(row));
    });
}

}  // namespace game
