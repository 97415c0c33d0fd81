#pragma once
// TextLoaders: the loaders of the text and base tables, which fill the store's text part
// (TextTables.h): texts, server errors, random names, sounds, songs, the tunable numbers,
// emoticons, tips, scene names and device resolutions.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in TextLoaders.cpp.

namespace game {

class TextLoaders {
public:
    // ---- texts and names --------------------------------------------------------------------
    bool LoadTextConfig();        // "Text": Text/String Name -> Content, set whole as Language
    bool LoadFixedTextConfig();   // "FixedText": Text/String into fixedTextDic
    bool LoadErrorConfig();       // "game-error": error/item code -> value, set whole as ErrorMap
    bool LoadRandomNameConfig();  // "RandomName": Name/Property
    // Reads the plain XML resource "AwakeText" (<AwakeText><String Name= Content=/>...) into
    // XmlFile's start-up texts. False when the resource or its top element is missing; a
    // repeated Name raises DuplicateKeyError and sets nothing.
    bool LoadAwakeTextConfig();

    // ---- sounds and tunable numbers ---------------------------------------------------------
    bool LoadSoundConfig();         // "Sound": Sound/Property
    bool LoadBaseInfoConfig();      // "Base": Base/Property, the tunable numbers
    bool LoadWarriorSoundConfig();  // "WarriorSound": 24 trimmed texts
    bool LoadSongInfoConfig();      // "Song": Song/Property

    // ---- emoticons, tips, scene names, devices ----------------------------------------------
    bool LoadEmoticonConfig();          // "Emoticon": root/emoticon
    bool LoadLoadingTipsTextConfig();   // "LoadingTipsText": the Text of each row
    bool LoadFightSceneNameConfig();    // "FightScene": the Scene of each row
    bool LoadDeviceResolutionConfig();  // "DeviceResolution": Root/Device

protected:
    TextLoaders() = default;
};

}  // namespace game
