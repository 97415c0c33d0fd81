#pragma once
// TextTables: the part of the table store (XmlFile) that holds the text, base, sound, song,
// emoticon and device tables: their lookups, their registrations and their rows. XmlFile
// inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows handed out are
// the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the first row in
// table order that matches; keyed lookups the map's row; both nullptr when absent (no lookup
// raises).
//
// Sections: lookups; set-whole containers; registration; containers.
#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/ItemRows.h"
#include "tables/TableList.h"

namespace game {

class TextTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    // The start-up text of the key. Loads the start-up texts ("AwakeText") first while they
    // are absent; the empty text when they cannot be loaded or lack the key.
    std::string GetAwakeText(std::string_view key);
    // The Text table's text of the key, or "Language Not Find".
    std::string GetText(std::string_view key) const;
    // The text with every "{@i}" replaced by args[i], for i = 0, 1, ... in turn; placeholders
    // without an argument stay; an empty argument removes its placeholder. A key the Text
    // table lacks gives "undefined text".
    std::string GetText(std::string_view key, std::span<const std::string> args) const;
    std::string GetText(std::string_view key, std::initializer_list<std::string> args) const {
        return GetText(key, std::span<const std::string>(args.begin(), args.size()));
    }
    // The game-error text of a server result code, or the code in decimal. Never empty.
    std::string GetServerErrorText(int32_t code) const;
    // The first Base row whose id equals no ("Condition105"), or nullptr.
    const BaseInfo* GetBaseInfo(std::string_view no) const;
    const TableList<std::string>& GetFightSceneName() const { return fightSceneName; }
    // The first Sound row whose no (or resources) equals the text, or nullptr.
    const SoundInfo* GetSoundInfoObjectByNo(std::string_view no) const;
    const SoundInfo* GetSoundInfoObjectByResources(std::string_view res) const;
    const WarriorSoundInfo* GetWarriorSoundInfo(std::string_view no) const;
    // The fixed text of the key; the empty text, logged as "无法找到FixedText,key: " + key,
    // when missing.
    std::string GetFixedText(std::string_view key) const;
    // The fixed text of the key composite-formatted with args ("{0}", "{1}", "{{", "}}"; see
    // core/TextFormat.h). An item beyond the arguments stays as written, logged once per key.
    std::string GetFixedText(std::string_view key, std::span<const std::string> args) const;
    std::string GetFixedText(std::string_view key, std::initializer_list<std::string> args) const {
        return GetFixedText(key, std::span<const std::string>(args.begin(), args.size()));
    }
    // The Text of the first random-name row whose Type equals flag exactly; empty when none.
    std::string GetRandomNameInfo(std::string_view flag) const;
    const TableList<SongInfo>& GetSongList() const { return songList; }
    // The song at position songIndex (from 0); nullptr outside the list.
    const SongInfo* GetSongInfo(int32_t songIndex) const;
    const SoundInfo* GetSoundInfoObject(std::string_view res) const {
        return GetSoundInfoObjectByResources(res);
    }
    // The sound's isLoop; 0 for a resource the table lacks.
    int32_t GetSoundLoopFlag(std::string_view res) const;
    int32_t GetNumEmoticons() const { return static_cast<int32_t>(emoticons.size()); }
    // nullptr for a negative index or one at or beyond GetNumEmoticons().
    const Emoticon* GetEmoticon(int32_t index) const;
    const TableList<std::string>& GetLoadingTipsText() const { return loadingTipsText; }
    const DeviceResolutionXmlInfo* GetDeviceResolutionXmlInfo(std::string_view deviceName) const;

    // ---- set-whole containers (nullptr until their loader or component sets them) -------
    void set_AwakeText(TableMap<std::string, std::string> m) { m_awakeText = std::move(m); }
    void set_Language(TableMap<std::string, std::string> m) { m_language = std::move(m); }
    const TableMap<int32_t, std::string>* get_ErrorMap() const { return WholeOrNull(errorMap); }
    void set_ErrorMap(TableMap<int32_t, std::string> m) { errorMap = std::move(m); }
    bool HasAwakeText() const { return m_awakeText.has_value(); }
    bool HasLanguage() const { return m_language.has_value(); }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddFixedText(const std::string& key, std::string content);
    void AddRandomNameInfo(RandomNameInfo row);
    void AddSoundInfo(SoundInfo row);
    void AddWarriorSoundInfo(WarriorSoundInfo row);
    void AddBaseInfo(BaseInfo row);
    void AddEmoticonInfo(Emoticon row);
    void AddLoadingTipsText(std::string text);
    void AddFightSceneName(std::string text);
    void AddSongInfo(SongInfo row);
    void AddDeviceResolutionXmlInfo(DeviceResolutionXmlInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableMap<std::string, std::string>& get_FixedTextDic() const { return fixedTextDic; }
    const TableList<RandomNameInfo>& get_RandomNameInfoList() const { return randomNameInfoList; }
    const TableList<SoundInfo>& get_SoundInfoList() const { return soundInfoList; }
    const TableList<WarriorSoundInfo>& get_WarriorSoundInfoList() const { return warriorSoundInfoList; }
    const TableList<BaseInfo>& get_BaseInfoList() const { return baseInfoList; }
    const TableList<DeviceResolutionXmlInfo>& get_DeviceResolutionXmlInfos() const {
        return deviceResolutionXmlInfos;
    }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableMap<std::string, std::string> fixedTextDic;                // "FixedText"; error
    TableList<RandomNameInfo> randomNameInfoList;                   // "RandomName"
    TableList<SoundInfo> soundInfoList;                             // "Sound"
    TableList<WarriorSoundInfo> warriorSoundInfoList;               // "WarriorSound"
    TableList<BaseInfo> baseInfoList;                               // "Base"
    TableList<SongInfo> songList;                                 // "Song"
    TableList<DeviceResolutionXmlInfo> deviceResolutionXmlInfos;              // "DeviceResolution"
    TableList<Emoticon> emoticons;                                  // "Emoticon"
    // Keys whose formatting named an index beyond its arguments, logged once each.
    mutable std::set<std::string, std::less<>> formatFaultKeys_;
    TableList<std::string> loadingTipsText;                         // "LoadingTipsText"
    TableList<std::string> fightSceneName;                          // "FightScene"
    WholeTableMap<std::string, std::string> m_awakeText;
    WholeTableMap<std::string, std::string> m_language;
    WholeTableMap<int32_t, std::string> errorMap;
};

}  // namespace game
