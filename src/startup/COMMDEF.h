#pragma once
// COMMDEF: the resource folder names and text constants every subsystem loads by, and the two
// switches the resource information sets ("ActionResourceUpdata", GlobalData::InitResouceInfo).
// Names and values are spelled as the resources and the servers know them, misspellings
// included. The switches are false until the resource information turns them on; main thread.
#include <string_view>

namespace game {

struct COMMDEF {
    // ---- switches ----
    // Assets (the data tables) come from downloaded asset bundles instead of the built-in
    // resources.
    static inline bool IS_ASSETBUNDLE_LOAD = false;
    // The resource update runs at start-up.
    static inline bool IS_RES_UPDATER = false;

    // ---- folders and texts ----
    static constexpr std::string_view RESPATH_CONFIG_DATA = "ConfigureXML";
    static constexpr std::string_view RESPATH_CONFIG_BYTES_DATA = "ConfigureXMLBytes";
    static constexpr std::string_view RESPATH_AUDIO = "Audio";
    static constexpr std::string_view RESPATH_MODEL = "Model";
    static constexpr std::string_view RESPATH_MODEL_UNITS = "Model/Units";
    static constexpr std::string_view RESPATH_MODEL_SOLDIERS = "Model/Soldiers";
    static constexpr std::string_view RESPATH_MODEL_HEROS = "Model/Heros";
    static constexpr std::string_view RESPATH_MODEL_SCENES = "Model/Scenes";
    static constexpr std::string_view RESPATH_MODEL_NPCS = "Model/Npcs";
    static constexpr std::string_view RESPATH_MODEL_ESCORT_CAR = "Model/Escort";
    static constexpr std::string_view RESPATH_MODEL_MINE = "Model/Mine";
    static constexpr std::string_view RESPATH_MODEL_TRIGGERS = "Model/Triggers";
    static constexpr std::string_view RESPATH_MODEL_ARMS = "Model/Arms";
    static constexpr std::string_view RESPATH_MODEL_WINGS = "Model/Wings";
    static constexpr std::string_view RESPATH_UI_EFFECT = "Effect/UI";
    static constexpr std::string_view RESPATH_UI_CHEST = "UI/Texture/Chest";
    static constexpr std::string_view RESPATH_LIGHTMAP = "Scene/Lightmap";
    static constexpr std::string_view RESPATH_UI_PANEL = "UI/Panel";
    static constexpr std::string_view RESPATH_UI_ATLAS = "UI/Atlas";
    static constexpr std::string_view RESPATH_UI_TEXTURE = "UI/Texture";
    static constexpr std::string_view RESPATH_UI_SEFRAME = "UI/SeFrame";
    static constexpr std::string_view RESPATH_UI_MATERIALS = "UI/Materials";
    static constexpr std::string_view RESPATH_TEXTURE_HERO = "UI/Texture/Hero";
    static constexpr std::string_view RESPATH_TEXTURE_BATTKERESULT = "UI/Texture/BattleResult";
    static constexpr std::string_view RESPATH_CHAPTERFB_BG = "UI/Texture/ChapterFbBK";
    static constexpr std::string_view RESPATH_UI_PASS = "UI/Texture/Pass";
    static constexpr std::string_view RESPATH_ITEMICONATLAS_PASS = "UI/Atlas/ItemIconAtlas";
    static constexpr std::string_view RESPATH_STONEATLAS_PASS = "UI/Atlas/StoneActivityUIAtlas";
    static constexpr std::string_view RESPATH_PASS_ATLAS = "UI/Atlas/PassSelectAtlas";
    static constexpr std::string_view RESPATH_SMALL_MAP = "UI/Texture/SmallMap";
    static constexpr std::string_view RESPATH_EFFECT = "Effect";
    static constexpr std::string_view RESPATH_SKILL_EFFECT = "Effect/Skill";
    static constexpr std::string_view RESPATN_EFFECT_MATERIAL = "Effect/Material";
    static constexpr std::string_view RESPATH_CUTSCENE = "CutSceneSequence";
    static constexpr std::string_view RESPATH_SCENE = "Scene";
    static constexpr std::string_view ASSET_DATA = "LoadAsset";
    static constexpr std::string_view TEXT_TYPE = "TextAsset";
    static constexpr std::string_view UI_BACKGRAOUND = "UI/Texture/Common";
    static constexpr std::string_view OPENSTYE_LEFTTOCENTER = "LeftToCenter";
    static constexpr std::string_view OPENSTYE_RIGHTTOCENTER = "RightToCenter";
    static constexpr std::string_view LABEL_COLOR_ENABLE = "[6E3E20]";
    static constexpr std::string_view LABEL_COLOR_DISABLE = "[484848]";
};

}  // namespace game
