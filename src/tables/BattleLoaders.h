#pragma once
// BattleLoaders: the loaders of the battle rule tables, which fill the store's battle part
// (BattleTables.h): soldiers, armies, formations, NPCs, monster groups, skills, buffs, AI events,
// triggers, skill combinations, camera shakes and animation moves.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in BattleLoaders.cpp.

namespace game {

class BattleLoaders {
public:
    // ---- soldiers, armies, formations, NPCs and monster groups ------------------------------
    bool LoadSoldierConfig();         // "Soldier": keyed by Type (error), Upgrade and Hide required
    bool LoadBattleDataConfig();      // "RoleSoldier": own map by the text of No, set last
    bool LoadBattleRestrainConfig();  // "BattleRestrain": "Attack-Defense" -> factor, set once fetched
    bool LoadBattalionDataConfig();   // "Battalion": Property of each CavalryBattalion, set last
    bool LoadArmsDifference();        // "ArmsDifference": rows at ArmDifference/Property
    bool LoadMoraleInfo();            // "Morale"
    bool LoadFormationConfig();       // "Formation": GreatCity/Property, the last Array wins
    bool LoadNewNpcInfo();            // "NPC": optional Skill children
    bool LoadNpcPower();              // "Power"
    bool LoadMonsterInfo();           // "GW": required NPC children

    // ---- skills, buffs, AI events and triggers ----------------------------------------------
    bool LoadCSVSkillInfo();       // "CSVSkill": own map, a repeat logged and dropped, set last
    bool LoadBuffConfig();         // "Buff": map set once fetched, a repeat dropped silently
    bool LoadAIInfo();             // "AI": own map, a repeat logged and dropped, set last
    bool LoadBattleTriggerInfo();  // "BattleTrigger": own map by text No (error), set last

    // ---- skill combinations, camera shakes and animation moves ------------------------------
    bool LoadSkillCrossWhenUseSkill();  // "SkillCrossUseSkill": Hero rows of Item, map set first
    bool LoadCameraVibrateConfig();     // "CameraVibrate": map set before the rows are read
    bool LoadAnimMoveConfig();          // "AnimMove": keyed no#anim, map set after the last row

protected:
    BattleLoaders() = default;
};

}  // namespace game
