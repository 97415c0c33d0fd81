// The battle, hero and appearance tables: each loader on small tables that show its rules.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::battle_tables_test {
namespace {

using BattleTables = TableFixture;
using L = LoadDataFormXML;

// Each test writes a small XML table, runs one loader on it through the fixture's helpers and
// reads the result back from the shared store. Together they pin down the parsing rules: trimmed
// text, numbers cut to a byte, missing attributes, rows without children and a wrong root element.
// Repeated keys go two ways: some loaders stop and return false, others log the repeat, keep the
// first row and carry on. Rows stay in the store until it is reset, so a test that loads the same
// table a second time resets it in between.
TEST_F(BattleTables, AnimMovesKeyedByNumberAndAnimation) {
    WriteTable("AnimMove", R"(<AnimMove>
        <Property No="7" Anim="attack" StartTime="0.1" EndTime="0.4" Speed="6" RepelDis="1.5"/>
        <Property No="7" Anim="walk" Speed="2"/>
        <Property No=" 8 " Anim=" skill " Speed="3"/>
    </AnimMove>)");
    ASSERT_TRUE(Run("AnimMove", &L::LoadAnimMoveConfig));
    const auto* moves = store().get_AnimMoveXMLInfoMap();
    ASSERT_NE(moves, nullptr);
    ASSERT_EQ(moves->size(), 3u);
    ASSERT_NE(moves->Find("7#attack"), nullptr);
    EXPECT_EQ(moves->Find("7#attack")->repelDis, 1.5f);
    EXPECT_EQ(moves->Find("7#attack")->endTime, 0.4f);
    ASSERT_NE(moves->Find("7#walk"), nullptr);
    EXPECT_EQ(moves->Find("7#walk")->speed, 2.0f);
    ASSERT_NE(moves->Find("8#skill"), nullptr);
    EXPECT_EQ(moves->Find("8#skill")->no, "8");
}

TEST_F(BattleTables, CameraShakeHitsOnlyOnOne) {
    WriteTable("CameraVibrate", R"(<CameraVibrate>
        <Property No="a" IsHit="2" Type="260" X="0.5" Time="0.3"/>
        <Property No="b" IsHit="1"/>
        <Property No="c"/>
    </CameraVibrate>)");
    ASSERT_TRUE(Run("CameraVibrate", &L::LoadCameraVibrateConfig));
    const auto* shakes = store().get_CameraVibrateXmlInfoMap();
    ASSERT_NE(shakes, nullptr);
    // A hit needs exactly "1". "2" does not count, nor does a missing attribute, as row "c" shows.
    EXPECT_FALSE(shakes->Find("a")->isHit);
    // The type is cut to eight bits: 260 - 256 = 4.
    EXPECT_EQ(shakes->Find("a")->type, 4);  // a byte
    EXPECT_EQ(shakes->Find("a")->x, 0.5f);
    EXPECT_TRUE(shakes->Find("b")->isHit);
    EXPECT_FALSE(shakes->Find("c")->isHit);
}

TEST_F(BattleTables, SkillCombinationsPerHero) {
    // The first item fills its attributes, some with blanks around the value, and the second
    // leaves most of them out. The second hero has no items at all.
    WriteTable("SkillCrossUseSkill", R"(<SkillCrossUseSkill>
        <Hero HeroId=" 35000001 ">
            <Item SkillId=" 31 " SkilllookID="32" BuffType=" 1,3 " BuffId="b1" SkillCrossType="5"
                  ChangeProperty=" 12 " SkillCrossValue="0.1" EachLevelValue="0.01" AddSkillDamage="200" EachLevelDamage="20"/>
            <Item SkillId="33" BuffType="2"/>
        </Hero>
        <Hero HeroId="35000002"/>
    </SkillCrossUseSkill>)");
    ASSERT_TRUE(Run("SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill));
    const auto* map = store().get_SkillCrossUseSkillInfoMap();
    ASSERT_NE(map, nullptr);
    const auto* list = map->Find("35000001");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    const SkillCrossWhenUseSkill& first = (*list)[0];
    EXPECT_EQ(first.m_strSkillId, "31");
    // The value comes from the attribute SkilllookID. The loader matches that spelling, triple l
    // included, so the table has to keep it.
    EXPECT_EQ(first.m_strSpecialLevelSkillId, "32");
    // BuffType is a comma-separated list: " 1,3 " gives 1 and 3 despite the blanks, and the single
    // "2" of the next item gives a list of one.
    EXPECT_EQ(first.m_iBuffType, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(first.m_strBuffId, "b1");
    EXPECT_EQ(static_cast<int32_t>(first.m_enumSkillCrossType), 5);
    // ChangeProperty ends up in propertyNo as trimmed text, not as a number.
    EXPECT_EQ(first.propertyNo, "12");
    EXPECT_EQ(first.changeValue, 0.1f);
    EXPECT_EQ(first.eachLevelValue, 0.01f);
    EXPECT_EQ(first.skillContantsDamage, 200.0f);
    EXPECT_EQ(first.eachLevelDamage, 20.0f);
    EXPECT_EQ((*list)[1].m_iBuffType, (std::vector<int32_t>{2}));
    ASSERT_NE(map->Find("35000002"), nullptr);
    // A hero without items still gets an entry with an empty list, so a null from Find means that
    // the hero is not in the table.
    EXPECT_TRUE(map->Find("35000002")->empty());
}

TEST_F(BattleTables, MapsHandedOverFirstAreInPlaceEvenWithoutRows) {
    // The root has the wrong name, so the hero below it is not read and the map stays empty.
    WriteTable("SkillCrossUseSkill", "<Other><Hero HeroId=\"1\"/></Other>");
    WriteTable("CameraVibrate", "<Other/>");
    WriteTable("AnimMove", "<Other/>");
    WriteTable("AddAttribute", "<Other/>");
    // The four loaders fail alike on a wrong root but leave different traces. The first two give
    // the store their map before reading rows, so it is there and empty. The other two give it
    // after the last row, so the getter still returns null.
    EXPECT_FALSE(Run("SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill));
    EXPECT_FALSE(Run("CameraVibrate", &L::LoadCameraVibrateConfig));
    EXPECT_FALSE(Run("AnimMove", &L::LoadAnimMoveConfig));
    EXPECT_FALSE(Run("AddAttribute", &L::LoadAddProperty));
    ASSERT_NE(store().get_SkillCrossUseSkillInfoMap(), nullptr);
    EXPECT_TRUE(store().get_SkillCrossUseSkillInfoMap()->empty());
    ASSERT_NE(store().get_CameraVibrateXmlInfoMap(), nullptr);
    EXPECT_EQ(store().get_AnimMoveXMLInfoMap(), nullptr);
    EXPECT_EQ(store().get_AddPropertyXMLInfoMap(), nullptr);
}

TEST_F(BattleTables, NoBytesLeaveEveryMapAbsent) {
    // No table was written, so there are no bytes to parse. Both loaders hand their map over
    // early, yet here they give up even before that, unlike with a wrong root.
    EXPECT_FALSE(Run("SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill));
    EXPECT_FALSE(Run("CameraVibrate", &L::LoadCameraVibrateConfig));
    EXPECT_EQ(store().get_SkillCrossUseSkillInfoMap(), nullptr);
    EXPECT_EQ(store().get_CameraVibrateXmlInfoMap(), nullptr);
}

// A repeated key in each map these loaders build stops the loader. Maps handed over before
// the rows keep the rows read before the repeat; maps handed over after the last row stay absent.
TEST_F(BattleTables, RepeatedKeysInTheBuiltMapsStopTheLoader) {
    // One case holds the table to write, the loader to run, and whether the row read before the
    // repeat should still be in the store.
    struct Case {
        const char* table;
        L::Loader loader;
        const char* xml;
        bool keepsEarlierRows;
        // A plain function pointer is enough, because the lambdas below capture nothing. It lets
        // one loop count maps of four different types.
        size_t (*count)(const XmlFile&);
    };
    const Case cases[] = {
        {"AddAttribute", &L::LoadAddProperty,
         R"(<AddAttribute><Property No="1"/><Property No="1"/></AddAttribute>)", false,
         [](const XmlFile& s) {
             // The map is still null when the loader stopped before handing it over, and that
             // counts as no rows. The cases that keep earlier rows skip this test, since their map
             // must exist.
             return s.get_AddPropertyXMLInfoMap() ? s.get_AddPropertyXMLInfoMap()->size() : 0;
         }},
        {"SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill,
         R"(<SkillCrossUseSkill><Hero HeroId="1"/><Hero HeroId=" 1"/></SkillCrossUseSkill>)", true,
         [](const XmlFile& s) { return s.get_SkillCrossUseSkillInfoMap()->size(); }},
        {"CameraVibrate", &L::LoadCameraVibrateConfig,
         R"(<CameraVibrate><Property No="1"/><Property No="1"/></CameraVibrate>)", true,
         [](const XmlFile& s) { return s.get_CameraVibrateXmlInfoMap()->size(); }},
        {"AnimMove", &L::LoadAnimMoveConfig,
         R"(<AnimMove><Property No="7" Anim="walk"/><Property No="7 " Anim="walk"/></AnimMove>)", false,
         [](const XmlFile& s) {
             return s.get_AnimMoveXMLInfoMap() ? s.get_AnimMoveXMLInfoMap()->size() : 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Store and log are both cleared for each case. Otherwise the "duplicate key" line of an
        // earlier case would satisfy the check for a loader that logged nothing.
        XmlFile::Reset();
        log_.Clear();
        WriteTable(c.table, c.xml);
        EXPECT_FALSE(Run(c.table, c.loader));
        EXPECT_TRUE(log_.Contains("duplicate key"));
        // Each table has two rows with one key, so an early handover leaves 1 row and a late one
        // 0. " 1" and "7 " repeat the key only after trimming, which shows that keys are compared
        // trimmed.
        EXPECT_EQ(c.count(store()), c.keepsEarlierRows ? 1u : 0u);
    }
}

TEST_F(BattleTables, MutualAttackBuildingsComeFromNotifyRows) {
    // The root element of this table is Notify and not the table's name. The second half of the
    // test uses the table's name as root, and the loader refuses it.
    WriteTable("AttackMutualScene", R"(<Notify>
        <Property BuildingID="3" Side="2" Type="7" PX="1" PY="2" PZ="3" RX="0" RY="90" RZ="0"/>
    </Notify>)");
    ASSERT_TRUE(Run("AttackMutualScene", &L::LoadAttackMutualConfig));
    ASSERT_EQ(store().get_AmSceneList().size(), 1u);
    const AttackMutualSceneInfo& b = store().get_AmSceneList()[0];
    EXPECT_EQ(b.buildingId, 3);
    EXPECT_EQ(static_cast<int32_t>(b.side), 2);
    EXPECT_EQ(static_cast<int32_t>(b.type), 7);
    // PX, PY and PZ make up the position, RX, RY and RZ the rotation, each in x, y, z order.
    EXPECT_EQ(b.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(b.rotation, engine::Vector3(0, 90, 0));

    // Without this the building from the first half would still be in the list, and the check for
    // an empty list would fail.
    XmlFile::Reset();
    WriteTable("AttackMutualScene", R"(<AttackMutualScene><Property BuildingID="3"/></AttackMutualScene>)");
    EXPECT_FALSE(Run("AttackMutualScene", &L::LoadAttackMutualConfig));
    EXPECT_TRUE(store().get_AmSceneList().empty());
}

TEST_F(BattleTables, HeroStarRowsNeedStars) {
    WriteTable("HeroStar", R"(<HeroStar>
        <Property No="1"/>
        <Property No="2">
            <Star No="1" Num="10" NeedSilver="500" Force1="0.5" Crit1="2.5"/>
            <Star No="2" Num="20" NeedSilver="900"/>
        </Property>
    </HeroStar>)");
    ASSERT_TRUE(Run("HeroStar", &L::LoadHeroStarInfo));
    // A hero without Star elements is left out altogether, so a lookup gives null and not a row
    // with an empty list.
    EXPECT_EQ(store().get_HeroStarDic().Find(1), nullptr);
    const HeroStarInfo* hero = store().get_HeroStarDic().Find(2);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->starList.size(), 2u);
    EXPECT_EQ(hero->starList[0].No, 1);
    EXPECT_EQ(hero->starList[0].NeedSilver, 500);
    // Force1 and Crit1 in the table feed Force and Crit of the entry's AddProperty.
    EXPECT_EQ(hero->starList[0].AddProperty.Force, 0.5f);
    EXPECT_EQ(hero->starList[0].AddProperty.Crit, 2.5f);
    EXPECT_EQ(hero->starList[1].Num, 20);
    // The second star leaves Force1 out, and a missing number reads as 0.
    EXPECT_EQ(hero->starList[1].AddProperty.Force, 0.0f);
}

TEST_F(BattleTables, ListsMadeWithTheirFirstEntry) {
    WriteTable("ChipCompose", R"(<ChipCompose>
        <Property No="1" Name="none"/>
        <Property No="2" Name="two"><Item ChipNo="5" ChipCount="3"/><Item ChipNo="6" ChipCount="1"/></Property>
        <Property No="2" Name="repeat"/>
    </ChipCompose>)");
    // The table holds number 2 twice, and the loader still succeeds: a repeat here is logged and
    // skipped.
    ASSERT_TRUE(Run("ChipCompose", &L::LoadChipCompose));
    // The list comes into being with its first Item. Recipe 1 has none, so the optional is without
    // a value, and reading it unchecked would be an error.
    EXPECT_FALSE(store().get_ChipComposeDicInfo().Find(1)->ComposeItemList.has_value());
    const ChipComposeInfo* two = store().get_ChipComposeDicInfo().Find(2);
    ASSERT_TRUE(two->ComposeItemList.has_value());
    ASSERT_EQ(two->ComposeItemList->size(), 2u);
    EXPECT_EQ((*two->ComposeItemList)[0].ChipNo, 5);
    EXPECT_EQ((*two->ComposeItemList)[0].ChipCount, 3);
    EXPECT_EQ(two->Name, "two");  // the first row of a number stays
    EXPECT_TRUE(log_.Contains("ChipCompose.xml has repeat no, the no is: 2"));

    WriteTable("AwakenMaterialDetail", R"(<AwakenMaterialDetail>
        <Property No="1"/>
        <Property No="2"><Hero HeroNo="35000001" Colour="259"/></Property>
    </AwakenMaterialDetail>)");
    ASSERT_TRUE(Run("AwakenMaterialDetail", &L::LoadAwakenMaterialDetailInfo));
    const AwakenMaterialDetailInfo* bare = store().get_AwakenMaterialDetailInfoDic().Find(1);
    EXPECT_FALSE(bare->ComposeList.has_value());
    EXPECT_FALSE(bare->HeroList.has_value());
    const AwakenMaterialDetailInfo* worn = store().get_AwakenMaterialDetailInfoDic().Find(2);
    // The two lists of a material are independent: a Hero element creates HeroList and leaves
    // ComposeList without a value.
    EXPECT_FALSE(worn->ComposeList.has_value());
    ASSERT_TRUE(worn->HeroList.has_value());
    EXPECT_EQ((*worn->HeroList)[0].HeroNo, 35000001);
    // The colour is cut to a byte: 259 - 256 = 3.
    EXPECT_EQ((*worn->HeroList)[0].Colour, 3);
}

TEST_F(BattleTables, RelationHeroNumbersSkipEmptyParts) {
    WriteTable("RelationShip", R"(<RelationShip>
        <Property No="1">
            <Relation RelationNo="1" Name="a" RelationshipBuffType="4" RelationshipBuffAdd="0.05" HeroNo="3401,,3402"/>
            <Relation RelationNo="2" HeroNo=""/>
            <Relation RelationNo="3" HeroNo="3403"/>
        </Property>
        <Property No="2"/>
    </RelationShip>)");
    ASSERT_TRUE(Run("RelationShip", &L::LoadRelationShipConfig));
    const RelationShipInfo* row = store().get_RelationShipDic().Find(1);
    ASSERT_EQ(row->RelRelationInfoList.size(), 3u);
    // "3401,,3402" splits into three parts, and the empty middle one is dropped instead of being
    // read as 0 or stopping the loader.
    EXPECT_EQ(row->RelRelationInfoList[0].RelationHeroNoList, (std::vector<int32_t>{3401, 3402}));
    EXPECT_EQ(row->RelRelationInfoList[0].RelationshipBuffType,
              RelationShipInfo::RelationshipBuffType::ATTACK);
    // An empty attribute gives no numbers, but the relation itself is kept, so the list still
    // counts three relations.
    EXPECT_TRUE(row->RelRelationInfoList[1].RelationHeroNoList.empty());
    EXPECT_EQ(row->RelRelationInfoList[2].RelationHeroNoList, (std::vector<int32_t>{3403}));
    // A row without relations is stored with an empty list, unlike a hero without stars.
    EXPECT_TRUE(store().get_RelationShipDic().Find(2)->RelRelationInfoList.empty());

    // A part that is no number is a broken table: the loader stops there.
    XmlFile::Reset();
    WriteTable("RelationShip",
               R"(<RelationShip><Property No="1"><Relation HeroNo="34x"/></Property></RelationShip>)");
    // "34x" is not taken as 34. The failure comes before the row is stored, so the map is still
    // empty afterwards.
    EXPECT_FALSE(Run("RelationShip", &L::LoadRelationShipConfig));
    EXPECT_TRUE(store().get_RelationShipDic().empty());
}

TEST_F(BattleTables, UpgradeCostsByAwakeningType) {
    WriteTable("HeroUpCost", R"(<HeroUpCost>
        <Property No="260" Name="x" LevelLimit="30" Colour="3" ItemNum="2">
            <Hero AwakenType="1"><NeedMateral No="38600001" Count="2" Type="1"/><NeedMateral No="38100001" Count="5" Type="2"/></Hero>
            <Hero AwakenType="2"/>
        </Property>
        <Property No="5"/>
    </HeroUpCost>)");
    ASSERT_TRUE(Run("HeroUpCost", &L::LoadHeroUpCostInfo));
    ASSERT_EQ(store().get_HeroUpCostList().size(), 2u);
    const HeroUpCostInfo& cost = store().get_HeroUpCostList()[0];
    EXPECT_EQ(cost.Level, 4);  // 260 as a byte
    EXPECT_EQ(cost.LevelLimit, 30);
    // The materials of a cost row are grouped by AwakenType, and this asks for those of type 1 in
    // the order of the table.
    const auto* one = cost.GetMaterialList(1);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->size(), 2u);
    EXPECT_EQ((*one)[1].No, 38100001);
    EXPECT_EQ((*one)[1].Count, 5);
    EXPECT_EQ((*one)[1].Type, 2);
    // Type 2 is listed without materials and gives an empty list, while type 3 is not listed and
    // gives null. Callers have to tell "costs nothing" from "no such type".
    ASSERT_NE(cost.GetMaterialList(2), nullptr);
    EXPECT_TRUE(cost.GetMaterialList(2)->empty());
    EXPECT_EQ(cost.GetMaterialList(3), nullptr);
    EXPECT_TRUE(store().get_HeroUpCostList()[1].MaterialDic.empty());

    XmlFile::Reset();
    WriteTable("HeroUpCost", R"(<HeroUpCost>
        <Property No="1"/>
        <Property No="2"><Hero AwakenType="1"/><Hero AwakenType="257"/></Property>
    </HeroUpCost>)");
    // The awakening type is a byte too: 257 - 256 = 1, which collides with the first Hero of the
    // row. The loader stops there and the row with the collision is not stored.
    EXPECT_FALSE(Run("HeroUpCost", &L::LoadHeroUpCostInfo));
    EXPECT_TRUE(log_.Contains("duplicate awakening type 1"));
    EXPECT_EQ(store().get_HeroUpCostList().size(), 1u);  // the row before stays
}

TEST_F(BattleTables, ClosenessRelationsAndSoundsWithoutSubRows) {
    WriteTable("HeroClose", R"(<HeroClose>
        <Property No="1"><Level No="2" EffectType="259" EffectNum="40"/></Property>
        <Property No="2"/>
    </HeroClose>)");
    ASSERT_TRUE(Run("HeroClose", &L::LoadHeroCloseConfig));
    // at(0) throws on an empty list, where operator[] would read out of range, so a missing level
    // fails the test cleanly.
    const auto& effect = store().get_HeroCloseDic().Find(1)->CloseEffectList.at(0);
    EXPECT_EQ(effect.Level, 2);
    // The effect type is cut to a byte, 259 - 256 = 3, while the 40 beside it fits either way.
    EXPECT_EQ(effect.EffectType, 3);
    EXPECT_EQ(effect.EffectNum, 40);
    // A hero without levels is kept with an empty list.
    EXPECT_TRUE(store().get_HeroCloseDic().Find(2)->CloseEffectList.empty());

    WriteTable(
        "WarriorSound",
        R"(<WarriorSound><Property No=" 1 " skillHurtGround=" boom " Armmove="walk"/></WarriorSound>)");
    ASSERT_TRUE(Run("WarriorSound", &L::LoadWarriorSoundConfig));
    // The table has " 1 " and the lookup uses "1", so the key was trimmed when it was stored, as
    // was the sound name " boom ".
    const WarriorSoundInfo* sound = store().GetWarriorSoundInfo("1");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->skillHurtGround, "boom");
    EXPECT_EQ(sound->Armmove, "walk");
    // An attribute missing from the row reads as empty text.
    EXPECT_EQ(sound->Death, "");
}

TEST_F(BattleTables, ModelsAndAvatarsKeepTheFirstOfAKey) {
    WriteTable("Avatar", R"(<Avatar>
        <Property No="1" EquipNo="36000001"><Item HeroNo="35000001" HeroArt="1001" Wings="3001"/></Property>
        <Property No="2" EquipNo="36000001"/>
        <Property No="3" EquipNo="36000002"/>
    </Avatar>)");
    // Rows 1 and 2 share an equipment number. The loader logs the repeat, goes on to row 3 and
    // still reports success.
    ASSERT_TRUE(Run("Avatar", &L::LoadAvatarConfig));
    // Avatars are keyed by EquipNo as text and not by No. Row 1 stays for 36000001, as its No and
    // its one item show below.
    const AvatarInfo* avatar = store().get_AvatarDic().Find("36000001");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->No, 1);
    ASSERT_EQ(avatar->AvatarList.size(), 1u);
    EXPECT_EQ(avatar->AvatarList[0].Wings, 3001);
    EXPECT_TRUE(store().get_AvatarDic().Find("36000002")->AvatarList.empty());
    EXPECT_TRUE(log_.Contains("Duplicate key 36000001 in Avatar.xml"));

    WriteTable("BaseHeroModel",
               R"(<BaseHeroModel><Property No="35000001" HeroArt="1001" RightArms="2001"/></BaseHeroModel>)");
    ASSERT_TRUE(Run("BaseHeroModel", &L::LoadBaseHeroModelConfig));
    // Models are keyed by the row's No, as an integer.
    EXPECT_EQ(store().get_BaseHerModelDic().Find(35000001)->RightArms, 2001);

    WriteTable("AvatarPosition",
               R"(<AvatarPosition><Property No="1" HeroArt="1001" WingsPos="0,1.4,-0.2"/></AvatarPosition>)");
    ASSERT_TRUE(Run("AvatarPosition", &L::LoadAvatarPositionConfig));
    // Positions are keyed by HeroArt as text, so "1001" finds the row whose No is 1. The three
    // coordinates are stored as written and are not parsed by the loader.
    EXPECT_EQ(store().get_AvatarPositionDic().Find("1001")->WingsPos, "0,1.4,-0.2");
}

}  // namespace
}  // namespace game::testing::battle_tables_test
