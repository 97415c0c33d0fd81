// Loaders of the battle, hero and appearance tables: attribute bonuses, skill combinations,
// camera shakes, animation moves, the mutual-attack buildings, army sounds, hero relations and
// closeness, upgrade, star and awakening costs, chip recipes, hero models and avatars.
#include <map>

#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

// Collects the rows in a local map and hands it to the store only after the whole table was read.
// When ReadTable returns false or a row throws, the store's map is left untouched. Value and
// percent stay as text, so turning them into numbers is up to their reader.
bool LoadDataFormXML::LoadAddProperty() {
    TableMap<std::string, AddPropertyXMLInfo> map;
    bool ok = ReadTable("AddAttribute", "AddAttribute/Property", [&](const TbXmlNode& r) {
        AddPropertyXMLInfo row;
        row.no = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        row.attribute = ReadText(r, "Attribute");
        row.value = ReadText(r, "Value");
        row.percent = ReadText(r, "Percent");
        // The key is copied out first because the row is moved in the same call. Argument order is
        // unspecified in C++, so passing row.no beside std::move(row) could read a text that has
        // already been moved away.
        std::string key = row.no;
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_AddPropertyXMLInfoMap(std::move(map));
    return ok;
}

// Builds one list per Hero row from its Item children and keys it by the trimmed hero id. Item
// children are optional, so a hero without them still gets an entry, with an empty list; finding
// the key does not prove there is a combination.
bool LoadDataFormXML::LoadSkillCrossWhenUseSkill() {
    using Map = TableMap<std::string, std::vector<SkillCrossWhenUseSkill>>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_SkillCrossUseSkillInfoMap(std::move(m)); };
    // Nothing below calls set directly: the hand-over does it, and only once armed. Arming happens
    // when the table has been fetched, so a failed fetch does not replace the store's map with an
    // empty one. Keep map and set declared before this object, since locals are destroyed in
    // reverse order and both must outlive it.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "SkillCrossUseSkill", "SkillCrossUseSkill/Hero", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            std::string heroId = GetTrimmedText(r, "HeroId");
            std::vector<SkillCrossWhenUseSkill> list;
            for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
                // This reference points into the vector and is valid only until the next
                // emplace_back, which may move the elements. Fill the item completely within its
                // own pass.
                SkillCrossWhenUseSkill& cross = list.emplace_back();
                cross.m_strSkillId = GetTrimmedText(*i, "SkillId");
                cross.m_strSpecialLevelSkillId = GetTrimmedText(*i, "SkilllookID");
                for (int32_t buff : ParseIntList(GetTrimmedText(*i, "BuffType")))
                    cross.m_iBuffType.push_back(buff);
                cross.m_strBuffId = GetTrimmedText(*i, "BuffId");
                cross.m_enumSkillCrossType = static_cast<SkillCrossType>(i->GetIntValue("SkillCrossType"));
                cross.propertyNo = GetTrimmedText(*i, "ChangeProperty");
                cross.changeValue = i->GetFloatValue("SkillCrossValue");
                cross.eachLevelValue = i->GetFloatValue("EachLevelValue");
                cross.skillContantsDamage = i->GetFloatValue("AddSkillDamage");
                cross.eachLevelDamage = i->GetFloatValue("EachLevelDamage");
            }
            // The hero id goes into the key only and is not copied into the items. Both arguments
            // are moved, so neither may be used after this call.
            map.Add(std::move(heroId), std::move(list));
        });
}

// Uses the armed hand-over like LoadSkillCrossWhenUseSkill: once the table is fetched, the map
// goes to the store even if a later row fails, with the rows read so far. LoadAnimMoveConfig
// differs in that it sets its map only after the last row.
bool LoadDataFormXML::LoadCameraVibrateConfig() {
    using Map = TableMap<std::string, CameraVibrateXMLInfo>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_CameraVibrateXmlInfoMap(std::move(m)); };
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "CameraVibrate", "CameraVibrate/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            CameraVibrateXMLInfo row;
            row.no = ReadText(r, "No");
            row.type = r.GetByteValue("Type");
            row.space = r.GetByteValue("Space");
            row.x = r.GetFloatValue("X");
            row.y = r.GetFloatValue("Y");
            row.z = r.GetFloatValue("Z");
            row.time = r.GetFloatValue("Time");
            row.isHit = r.GetIntValue("IsHit") == 1;
            std::string key = row.no;
            map.Add(std::move(key), std::move(row));
        });
}

// Publishes all or nothing: the store gets the map only when each row was read. Otherwise the
// moves it held before remain.
bool LoadDataFormXML::LoadAnimMoveConfig() {
    TableMap<std::string, AnimMoveXMLInfo> map;
    bool ok = ReadTable("AnimMove", "AnimMove/Property", [&](const TbXmlNode& r) {
        AnimMoveXMLInfo row;
        // Both parts are trimmed because they form the key; a stray space around either would make
        // a key that a lookup with the plain texts does not find.
        row.no = GetTrimmedText(r, "No");
        row.anim = GetTrimmedText(r, "Anim");
        row.startTime = r.GetFloatValue("StartTime");
        row.endTime = r.GetFloatValue("EndTime");
        row.speed = r.GetFloatValue("Speed");
        row.repelDis = r.GetFloatValue("RepelDis");
        // The separator keeps different pairs apart. No "1" with anim "2x" gives "1#2x" and no
        // "12" with anim "x" gives "12#x"; joined without it, both would be "12x". Lookups must
        // build the key in the same way.
        std::string key = row.no + "#" + row.anim;
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_AnimMoveXMLInfoMap(std::move(map));
    return ok;
}

// Adds each row to the store as it is read, with no local map in between. If a later row fails,
// the earlier ones are already in the store. The loaders below work the same way.
bool LoadDataFormXML::LoadAttackMutualConfig() {
    // The root element here is Notify and not the table's name, unlike in the other loaders of
    // this group, so the path cannot be derived from the first argument.
    return ReadTable("AttackMutualScene", "Notify/Property", [](const TbXmlNode& r) {
        AttackMutualSceneInfo row;
        row.buildingId = r.GetIntValue("BuildingID");
        // The cast accepts any integer, named in the enum or not, so code that switches on side or
        // type must cope with unknown values.
        row.side = static_cast<ESide>(r.GetIntValue("Side"));
        row.type = static_cast<AttackMutualType>(r.GetIntValue("Type"));
        row.position = GetXYZVector(r, "PX", "PY", "PZ");
        row.rotation = GetXYZVector(r, "RX", "RY", "RZ");
        XmlFile::Instance().AddAttackMutualSceneInfo(row);
    });
}

// Copies texts only, each from the attribute spelled like its field. XML names distinguish case,
// and the table mixes both styles ("move" beside "Death", "combo1" beside "Armcombo1"), so keep
// the spelling exact when adding a sound.
bool LoadDataFormXML::LoadWarriorSoundConfig() {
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

bool LoadDataFormXML::LoadRelationShipConfig() {
    return ReadTable("RelationShip", "RelationShip/Property", [](const TbXmlNode& r) {
        RelationShipInfo row;
        row.No = r.GetIntValue("No");
        // Relation children are optional. A row without them is still added, with an empty list.
        for (const TbXmlNode* s : ChildRows(r, "Relation", false)) {
            RelationShipInfo::RelRelationInfo& rel = row.RelRelationInfoList.emplace_back();
            rel.RelationNo = s->GetIntValue("RelationNo");
            rel.Name = ReadText(*s, "Name");
            rel.Desc = ReadText(*s, "Desc");
            rel.RelationshipBuffType =
                static_cast<RelationShipInfo::RelationshipBuffType>(s->GetIntValue("RelationshipBuffType"));
            rel.RelationshipBuffAdd = s->GetFloatValue("RelationshipBuffAdd");
            // Needs to be a named variable: the parts in the loop are views into this text, and a
            // temporary passed straight to SplitText could be gone before the loop reads them.
            const std::string heroNo = ReadText(*s, "HeroNo");
            if (!heroNo.empty())
                for (std::string_view part : SplitText(heroNo, ','))
                    if (!part.empty()) rel.RelationHeroNoList.push_back(ParseTableInt(part));
        }
        XmlFile::Instance().AddRelationShipInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadHeroCloseConfig() {
    return ReadTable("HeroClose", "HeroClose/Property", [](const TbXmlNode& r) {
        HeroCloseInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* l : ChildRows(r, "Level", false)) {
            HeroCloseInfo::CloseEffectInfo& effect = row.CloseEffectList.emplace_back();
            // The level comes from the child's No attribute, while the parent's No goes to row.No.
            // Both nodes use the same attribute name, so take care to read from l here and from r
            // above.
            effect.Level = l->GetIntValue("No");
            effect.EffectType = l->GetByteValue("EffectType");
            effect.EffectNum = l->GetIntValue("EffectNum");
        }
        XmlFile::Instance().AddHeroCloseInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadHeroCloseCostInfo() {
    return ReadTable("HeroCloseCost", "HeroCloseCost/Property", [](const TbXmlNode& r) {
        HeroCloseCostInfo row;
        // No is the level in this table, as in LoadHeroUpCostInfo, and not the number of a hero.
        row.Level = r.GetIntValue("No");
        row.CloseExp = r.GetIntValue("CloseExp");
        XmlFile::Instance().AddHeroCloseCostInfo(row);
    });
}

// Reads three nested layers: a Property is one level, its Hero children are split by awakening
// type, and each of those lists its materials. The row reaches the store only after all its
// children were read, so a failure inside it never leaves a half-filled level there.
bool LoadDataFormXML::LoadHeroUpCostInfo() {
    return ReadTable("HeroUpCost", "HeroUpCost/Property", [](const TbXmlNode& r) {
        HeroUpCostInfo row;
        row.Level = r.GetByteValue("No");
        row.Name = ReadText(r, "Name");
        row.LevelLimit = r.GetIntValue("LevelLimit");
        row.Colour = r.GetByteValue("Colour");
        row.FrameColour = r.GetByteValue("FrameColour");
        row.FrameCount = r.GetByteValue("FrameCount");
        row.ItemNum = r.GetIntValue("ItemNum");
        for (const TbXmlNode* h : ChildRows(r, "Hero", false)) {
            const uint8_t awakenType = h->GetByteValue("AwakenType");
            std::vector<HeroUpCostInfo::NeedMaterial> materials;
            // The element name is matched as text, so it has to stay spelled as the table writes
            // it, even though the struct is called NeedMaterial. A Hero node without such children
            // gives an empty material list under its type.
            for (const TbXmlNode* m : ChildRows(*h, "NeedMateral", false)) {
                HeroUpCostInfo::NeedMaterial& need = materials.emplace_back();
                need.No = m->GetIntValue("No");
                need.Count = m->GetIntValue("Count");
                need.Type = m->GetIntValue("Type");
            }
            // emplace does not overwrite: for a known key it returns false in second. Two Hero
            // children with AwakenType 2 therefore end in "duplicate awakening type 2" instead of
            // one list silently replacing the other. The throw leaves this level out of the store,
            // while levels read earlier stay in. to_string promotes the byte to int, so the
            // message shows a number and not a character.
            if (!row.MaterialDic.emplace(awakenType, std::move(materials)).second)
                throw DuplicateKeyError("duplicate awakening type " + std::to_string(awakenType));
        }
        XmlFile::Instance().AddHeroUpCostInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadHeroStarInfo() {
    return ReadTable("HeroStar", "HeroStar/Property", [](const TbXmlNode& r) {
        // Fetched before the row is built so that the check below can leave early. That return
        // ends only the handling of this Property; reading goes on with the next one.
        const std::vector<const TbXmlNode*> stars = ChildRows(r, "Star", false);
        if (stars.empty()) return;  // a hero without stars has no row
        HeroStarInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* s : stars) {
            HeroStarInfo::StarInfo& star = row.starList.emplace_back();
            star.No = s->GetIntValue("No");
            star.Num = s->GetIntValue("Num");
            star.NeedSilver = s->GetIntValue("NeedSilver");
            // Takes the attribute bonus from the same Star node, so the bonus belongs to this star
            // alone and not to the hero's row.
            SetAddProperty(*s, star.AddProperty);
        }
        XmlFile::Instance().AddHeroStarInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadChipCompose() {
    return ReadTable("ChipCompose", "ChipCompose/Property", [](const TbXmlNode& r) {
        ChipComposeInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
            // Creates the list on the first Item only. Calling emplace on each pass would destroy
            // the list built so far, and a recipe of three items would keep just the third.
            // Without Items the optional stays empty, so readers must test it before use.
            if (!row.ComposeItemList) row.ComposeItemList.emplace();
            ChipComposeInfo::ComposeItemInfo& item = row.ComposeItemList->emplace_back();
            item.ChipNo = i->GetIntValue("ChipNo");
            item.ChipCount = i->GetIntValue("ChipCount");
        }
        XmlFile::Instance().AddChipComposeMapInfo(std::move(row));
    });
}

// Fills two independent optional lists. A material may have Compose children, Hero children, both
// or neither, and a list exists only when it has at least one entry.
bool LoadDataFormXML::LoadAwakenMaterialDetailInfo() {
    return ReadTable("AwakenMaterialDetail", "AwakenMaterialDetail/Property", [](const TbXmlNode& r) {
        AwakenMaterialDetailInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* c : ChildRows(r, "Compose", false)) {
            if (!row.ComposeList) row.ComposeList.emplace();
            row.ComposeList->push_back({c->GetIntValue("ComposeNo")});
        }
        for (const TbXmlNode* h : ChildRows(r, "Hero", false)) {
            if (!row.HeroList) row.HeroList.emplace();
            // The braces fill the struct by position: the hero number first, then the colour.
            // Reordering its fields would put the values in the wrong places, so change both
            // together.
            row.HeroList->push_back({h->GetIntValue("HeroNo"), h->GetByteValue("Colour")});
        }
        XmlFile::Instance().AddAwakenMaterialDetailInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadBaseHeroModelConfig() {
    return ReadTable("BaseHeroModel", "BaseHeroModel/Property", [](const TbXmlNode& r) {
        BaseHerModel row;
        // The table's No is the hero's number here. Art, arms and wings are plain integers,
        // whereas LoadAvatarPositionConfig reads its HeroArt as text, so matching the two needs a
        // conversion.
        row.HeroNo = r.GetIntValue("No");
        row.HeroArt = r.GetIntValue("HeroArt");
        row.LeftArms = r.GetIntValue("LeftArms");
        row.RightArms = r.GetIntValue("RightArms");
        row.Wings = r.GetIntValue("Wings");
        XmlFile::Instance().AddBaseHeroModelConfigData(row);
    });
}

bool LoadDataFormXML::LoadAvatarConfig() {
    return ReadTable("Avatar", "Avatar/Property", [](const TbXmlNode& r) {
        AvatarInfo row;
        row.No = r.GetIntValue("No");
        row.EquipNo = ReadText(r, "EquipNo");
        // One avatar holds an Item per hero, each with its own model numbers. The list is a plain
        // vector and not an optional as in LoadChipCompose, so an avatar without Items is stored
        // with an empty list.
        for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
            AvatarInfo::Item& item = row.AvatarList.emplace_back();
            item.HeroNo = i->GetIntValue("HeroNo");
            item.HeroArt = i->GetIntValue("HeroArt");
            item.LeftArms = i->GetIntValue("LeftArms");
            item.RightArms = i->GetIntValue("RightArms");
            item.Wings = i->GetIntValue("Wings");
        }
        XmlFile::Instance().AddAvatarConfigData(std::move(row));
    });
}

bool LoadDataFormXML::LoadAvatarPositionConfig() {
    return ReadTable("AvatarPosition", "AvatarPosition/Property", [](const TbXmlNode& r) {
        AvatarPositionInfo row;
        row.No = r.GetIntValue("No");
        row.HeroArt = ReadText(r, "HeroArt");
        // The three positions are stored as the table's text and not parsed here, so a malformed
        // one does not fail the load and shows up only where the text is used.
        row.LeftArmsPos = ReadText(r, "LeftArmsPos");
        row.RightArmsPos = ReadText(r, "RightArmsPos");
        row.WingsPos = ReadText(r, "WingsPos");
        XmlFile::Instance().AddAvatarPositionConfigData(std::move(row));
    });
}

}  // namespace game
