// TextTables: the lookups and registrations of texts (start-up, language, fixed, server errors,
// random names), Base rows, sounds, songs, loading tips, fight scenes, emoticons and device
// resolutions.
#include "tables/TextTables.h"

#include <exception>
#include <string>

#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/TextParse.h"
#include "platform/engine/Debug.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

// Loads the start-up texts on first need, so callers need no earlier load step. A failed load
// leaves m_awakeText unset, and the next call tries again.
std::string TextTables::GetAwakeText(std::string_view key) {
    if (!m_awakeText) {
        // A repeated Name makes the loader throw. The exception is logged and ends here, so the
        // caller just gets an empty text.
        try {
            LoadDataFormXML::Instance().LoadAwakeTextConfig();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("AwakeText: ") + e.what());
        }
    }
    // Tested again because the load may have returned false or thrown; without this, Find would be
    // called on nothing.
    if (!m_awakeText) return {};
    const std::string* text = m_awakeText->Find(key);
    return text ? *text : std::string();
}

// An unknown key and a Language that is not loaded give the same placeholder text, and neither is
// logged.
std::string TextTables::GetText(std::string_view key) const {
    const std::string* text = m_language ? m_language->Find(key) : nullptr;
    return text ? *text : std::string("Language Not Find");
}

// Differs from the overload without arguments in its fallback, "undefined text", which is returned
// before any replacement.
std::string TextTables::GetText(std::string_view key, std::span<const std::string> args) const {
    const std::string* found = m_language ? m_language->Find(key) : nullptr;
    if (!found) return "undefined text";
    std::string text = *found;
    // "{@0} x{@1}" with "Gold" and "5" becomes "Gold x5". The passes run in index order over the
    // changing text, so an "{@1}" brought in by args[0] is filled by the next pass. Placeholders
    // beyond the last argument stay as they are.
    for (size_t i = 0; i < args.size(); ++i) ReplaceAll(text, "{@" + std::to_string(i) + "}", args[i]);
    return text;
}

// Falls back to the number itself, so an unlisted code 1042 shows as "1042" rather than as an
// empty message.
std::string TextTables::GetServerErrorText(int32_t code) const {
    const std::string* text = errorMap ? errorMap->Find(code) : nullptr;
    return text ? *text : std::to_string(code);
}

const BaseInfo* TextTables::GetBaseInfo(std::string_view no) const {
    return FindFirst(baseInfoList, [&](const BaseInfo& r) { return r.id == no; });
}

const SoundInfo* TextTables::GetSoundInfoObjectByNo(std::string_view no) const {
    return FindFirst(soundInfoList, [&](const SoundInfo& r) { return r.no == no; });
}

// Several rows may name the same resource; the first in table order is returned.
const SoundInfo* TextTables::GetSoundInfoObjectByResources(std::string_view res) const {
    return FindFirst(soundInfoList, [&](const SoundInfo& r) { return r.resources == res; });
}

const WarriorSoundInfo* TextTables::GetWarriorSoundInfo(std::string_view no) const {
    return FindFirst(warriorSoundInfoList, [&](const WarriorSoundInfo& r) { return r.No == no; });
}

// Stored by key, whereas the Add methods below append to lists and accept repeated keys.
void TextTables::AddFixedText(const std::string& key, std::string content) {
    fixedTextDic.Add(key, std::move(content));
}

void TextTables::AddRandomNameInfo(RandomNameInfo row) {
    randomNameInfoList.push_back(std::move(row));
}

void TextTables::AddSoundInfo(SoundInfo row) {
    soundInfoList.push_back(std::move(row));
}

void TextTables::AddWarriorSoundInfo(WarriorSoundInfo row) {
    warriorSoundInfoList.push_back(std::move(row));
}

void TextTables::AddBaseInfo(BaseInfo row) {
    baseInfoList.push_back(std::move(row));
}

void TextTables::AddEmoticonInfo(Emoticon row) {
    emoticons.push_back(std::move(row));
}

void TextTables::AddLoadingTipsText(std::string text) {
    loadingTipsText.push_back(std::move(text));
}

void TextTables::AddFightSceneName(std::string text) {
    fightSceneName.push_back(std::move(text));
}

// Appending keeps the table order, on which the index taken by GetSongInfo depends.
void TextTables::AddSongInfo(SongInfo row) {
    songList.push_back(std::move(row));
}

void TextTables::AddDeviceResolutionXmlInfo(DeviceResolutionXmlInfo row) {
    deviceResolutionXmlInfos.push_back(std::move(row));
}

// A miss is logged on every call and yields an empty text, which the formatting overload then
// works on.
std::string TextTables::GetFixedText(std::string_view key) const {
    if (const std::string* text = fixedTextDic.Find(key)) return *text;
    Logger::Log("无法找到FixedText,key: " + std::string(key));
    return {};
}

std::string TextTables::GetFixedText(std::string_view key, std::span<const std::string> args) const {
    bool missing = false;
    std::string text = FormatComposite(GetFixedText(key), args, &missing);
    // Warns once per key: the key is remembered on the first fault, so a text redrawn often does
    // not flood the log. The text is returned either way.
    if (missing && formatFaultKeys_.find(key) == formatFaultKeys_.end()) {
        formatFaultKeys_.emplace(key);
        engine::Debug::LogWarning("FixedText " + std::string(key) + ": a placeholder has no argument (" +
                                  std::to_string(args.size()) + " given)");
    }
    return text;
}

// Nothing is drawn at random here: flag is matched against Type, and no match gives an empty text.
std::string TextTables::GetRandomNameInfo(std::string_view flag) const {
    const RandomNameInfo* row =
        FindFirst(randomNameInfoList, [&](const RandomNameInfo& r) { return r.Type == flag; });
    return row ? row->Text : std::string();
}

const SongInfo* TextTables::GetSongInfo(int32_t songIndex) const {
    // With three songs, 0 to 2 are accepted; -1 and 3 give nullptr. The result points at the
    // stored row, not at a copy.
    if (songIndex < 0 || static_cast<size_t>(songIndex) >= songList.size()) return nullptr;
    return &songList[static_cast<size_t>(songIndex)];
}

int32_t TextTables::GetSoundLoopFlag(std::string_view res) const {
    const SoundInfo* row = GetSoundInfoObjectByResources(res);
    // An unknown resource gives 0, the same answer as a row whose isLoop is 0.
    return row ? row->isLoop : 0;
}

const Emoticon* TextTables::GetEmoticon(int32_t index) const {
    // The sign is tested first, so the cast below only ever sees a valid position.
    if (index < 0 || index >= GetNumEmoticons()) return nullptr;
    return &emoticons[static_cast<size_t>(index)];
}

// Returns nullptr for a device not in the table, so callers need their own default size.
const DeviceResolutionXmlInfo* TextTables::GetDeviceResolutionXmlInfo(std::string_view deviceName) const {
    return FindFirst(deviceResolutionXmlInfos,
                     [&](const DeviceResolutionXmlInfo& r) { return r.name == deviceName; });
}

}  // namespace game
