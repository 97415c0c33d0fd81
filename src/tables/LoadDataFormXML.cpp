#include "tables/LoadDataFormXML.h"

#include <exception>
#include <pugixml.hpp>

#include "platform/engine/Debug.h"
#include "tables/TableLoading.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game {

// ---- common steps ------------------------------------------------------------------------

namespace detail {

std::unique_ptr<TbXml> LoadTableDocument(std::string_view resource) {
    std::optional<std::vector<uint8_t>> bytes = TableResources::LoadConfigXML(resource);
    if (!bytes || bytes->empty()) return nullptr;
    return TbXml::Load(*bytes);
}

std::vector<const TbXmlNode*> TableRows(const TbXml& doc, std::string_view resource,
                                        std::string_view rowPath) {
    std::vector<const TbXmlNode*> rows = doc.docNode.GetNodes(rowPath);
    if (rows.empty())
        engine::Debug::LogError(std::string(resource) + ": no rows at \"" + std::string(rowPath) + "\"");
    return rows;
}

void RethrowWithRow(size_t rowIndex) {
    const std::string where = "row " + std::to_string(rowIndex) + ": ";
    try {
        throw;
    } catch (const DuplicateKeyError& e) {
        throw DuplicateKeyError(where + e.what());
    } catch (const std::exception& e) {
        throw TableFormatError(where + e.what());
    }
}

}  // namespace detail

std::vector<const TbXmlNode*> ChildRows(const TbXmlNode& row, std::string_view path, bool required) {
    std::vector<const TbXmlNode*> children;
    if (path.find('/') == std::string_view::npos && row.tbXml) {
        // One level down: walk the children directly instead of a path query.
        for (uint16_t id : row.childrenIds) {
            const TbXmlNode& child = row.tbXml->nodes[id];
            if (row.tbXml->nodeTemplates[child.templateId].name == path) children.push_back(&child);
        }
    } else {
        children = row.GetNodes(path);
    }
    if (required && children.empty())
        throw TableFormatError("no \"" + std::string(path) + "\" elements in a row that needs them");
    return children;
}

// ---- the load order's side ----------------------------------------------------------------

LoadDataFormXML& LoadDataFormXML::Instance() {
    static LoadDataFormXML instance;
    return instance;
}

bool LoadDataFormXML::Run(const TableLoader& loader) {
    bool ok = false;
    try {
        ok = (this->*loader.load)();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(loader.table) + ": " + e.what());
        ok = false;
    } catch (...) {
        engine::Debug::LogError(std::string(loader.table) + ": unknown error");
        ok = false;
    }
    if (!ok && !loader.failureMessage.empty()) engine::Debug::LogError(loader.failureMessage);
    return ok;
}

std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::FirstTables() {
    using L = LoadDataFormXML;
    static const TableLoader kTables[] = {
        {"Text", &L::LoadTextConfig, "加载Text.xml 出错"},
        {"FixedText", &L::LoadFixedTextConfig, "加载FixedText.xml 出错"},
        {"game-error", &L::LoadErrorConfig, "加载game-error.xml 出错"},
        {"Prop", &L::LoadPropInfoConfig, "加载Prop.xml 出错"},
        {"PropBag", &L::LoadPropBagConfig, "加载PropBag.xml 出错"},
        {"Snatch", &L::LoadSnatchConfig, "加载Snatch.xml 出错"},
        {"RecruitDepotWare", &L::LoadChestConfig, "加载RecruitDepot.xml 出错"},
        {"Task", &L::LoadTaskConfig, "加载Task.xml 出错"},
        {"Activity", &L::LoadActiveConfig, "加载Activity.xml 出错"},
        {"RandomName", &L::LoadRandomNameConfig, "加载RandomName.xml出错"},
        {"SportsFieldBuy", &L::LoadPvpTimesBuyConfig, "加载SportsFieldBuy.xml 出错"},
        {"ShopBuy", &L::LoadShopBuyConfig, "加载ShopBuy.xml 出错"},
        {"ChestKind", &L::LoadChestKindInfoConfig, "加载ChestKind.xml 出错"},
        {"Sound", &L::LoadSoundConfig, "加载Sound.xml 出错"},
        {"Base", &L::LoadBaseInfoConfig, "加载Base.xml 出错"},
        {"PropAttribute", &L::LoadPropAttributeConfig, "加载PropAttribute.xml 出错"},
        {"GemCompose", &L::LoadGemComposeConfig, "加载GemCompose.xml 出错"},
        {"GoldBuy", &L::LoadGoldBuy, "加载GoldBuy.xml出错"},
    };
    return kTables;
}

// ---- shared parsers -----------------------------------------------------------------------

std::optional<ConditionInfo> LoadDataFormXML::ConditionResolve(std::string_view text) {
    if (text.empty() || text == "0") return std::nullopt;
    ConditionInfo info;
    for (std::string_view entry : SplitText(text, ';')) {
        std::vector<std::string_view> parts = SplitText(entry, '-');
        const std::string_view keyword = parts[0];
        if (keyword == "pre") {
            if (parts.size() < 3)
                throw TableFormatError("condition entry \"" + std::string(entry) + "\" lacks a part");
            ParseTableInt(parts[1]);
            ParseTableInt(parts[2]);
            continue;
        }
        if (parts.size() < 2)
            throw TableFormatError("condition entry \"" + std::string(entry) + "\" has no value");
        const int32_t value = ParseTableInt(parts[1]);
        if (keyword == "money")
            info.ConditionMoney = value;
        else if (keyword == "gold")
            info.ConditionGold = value;
        else if (keyword == "sp")
            info.ConditionSp = value;
        else if (keyword == "kuafumoney")
            info.ConditionKuafuMoney = value;
        else if (keyword == "exploit")
            info.ConditionExploit = value;
        else if (keyword == "rolelv")
            info.ConditionRoleLv = value;
        else if (keyword == "vipLv")
            info.ConditionVipLv = value;
    }
    return info;
}

namespace {

struct PropertyAttribute {
    std::string_view name;
    int32_t CommonProperty::*intField;
    float CommonProperty::*floatField;
    float CommonAddProperty::*addField;
};

constexpr PropertyAttribute kPropertyAttributes[] = {
    {"Force", &CommonProperty::Force, nullptr, &CommonAddProperty::Force},
    {"Intelligence", &CommonProperty::Intelligence, nullptr, &CommonAddProperty::Intelligence},
    {"Troops", &CommonProperty::Troops, nullptr, &CommonAddProperty::Troops},
    {"Hp", &CommonProperty::Hp, nullptr, &CommonAddProperty::Hp},
    {"Ad", &CommonProperty::Ad, nullptr, &CommonAddProperty::Ad},
    {"Attack", &CommonProperty::Attack, nullptr, &CommonAddProperty::Attack},
    {"AttackAvo", nullptr, &CommonProperty::AttackAvo, &CommonAddProperty::AttackAvo},
    {"MagicAttack", &CommonProperty::MagicAttack, nullptr, &CommonAddProperty::MagicAttack},
    {"MagicAvo", &CommonProperty::MagicAvo, nullptr, &CommonAddProperty::MagicAvo},
    {"Crit", &CommonProperty::Crit, nullptr, &CommonAddProperty::Crit},
    {"CritAvo", &CommonProperty::CritAvo, nullptr, &CommonAddProperty::CritAvo},
    {"SkillCrit", &CommonProperty::SkillCrit, nullptr, &CommonAddProperty::SkillCrit},
    {"SkillCritAvo", &CommonProperty::SkillCritAvo, nullptr, &CommonAddProperty::SkillCritAvo},
    {"IgnorAttackAvo", &CommonProperty::IgnorAttackAvo, nullptr, &CommonAddProperty::IgnorAttackAvo},
    {"IgnorMagicAvo", &CommonProperty::IgnorMagicAvo, nullptr, &CommonAddProperty::IgnorMagicAvo},
    {"Miss", nullptr, &CommonProperty::Miss, &CommonAddProperty::Miss},
    {"Hit", nullptr, &CommonProperty::Hit, &CommonAddProperty::Hit},
    {"Speed", nullptr, &CommonProperty::Speed, &CommonAddProperty::Speed},
    {"CutCD", nullptr, &CommonProperty::CutCD, &CommonAddProperty::CutCD},
    {"HpBack", nullptr, &CommonProperty::HpBack, &CommonAddProperty::HpBack},
    {"CureUp", nullptr, &CommonProperty::CureUp, &CommonAddProperty::CureUp},
    {"AttackSpeed", nullptr, &CommonProperty::AttackSpeed, &CommonAddProperty::AttackSpeed},
    {"AttackDef", &CommonProperty::AttackDef, nullptr, &CommonAddProperty::AttackDef},
    {"MagicDef", &CommonProperty::MagicDef, nullptr, &CommonAddProperty::MagicDef},
    {"AttackRange", &CommonProperty::AttackRange, nullptr, &CommonAddProperty::AttackRange},
    {"Radius", &CommonProperty::Radius, nullptr, &CommonAddProperty::Radius},
    {"LookRange", &CommonProperty::LookRange, nullptr, &CommonAddProperty::LookRange},
    {"BulletSpeed", &CommonProperty::BulletSpeed, nullptr, &CommonAddProperty::BulletSpeed},
    {"CritMore", nullptr, &CommonProperty::CritMore, &CommonAddProperty::CritMore},
    {"CritLess", nullptr, &CommonProperty::CritLess, &CommonAddProperty::CritLess},
    {"SoldierHp", &CommonProperty::SoldierHP, nullptr, &CommonAddProperty::SoldierHp},
    {"BreakSoldierDef", nullptr, &CommonProperty::BreakSoldierDef, &CommonAddProperty::BreakSoldierDef},
};

}  // namespace

void LoadDataFormXML::SetProperty(const TbXmlNode& row, CommonProperty& property) {
    for (const PropertyAttribute& a : kPropertyAttributes) {
        if (a.intField)
            property.*(a.intField) = row.GetIntValue(a.name);
        else
            property.*(a.floatField) = row.GetFloatValue(a.name);
    }
}

void LoadDataFormXML::SetAddProperty(const TbXmlNode& row, CommonAddProperty& property) {
    std::string name;
    for (const PropertyAttribute& a : kPropertyAttributes) {
        name.assign(a.name);
        name += '1';
        property.*(a.addField) = row.GetFloatValue(name);
    }
}

// ---- start-up texts -----------------------------------------------------------------------

bool LoadDataFormXML::LoadAwakeTextConfig() {
    TableMap<std::string, std::string> texts;
    std::optional<std::string> source = TableResources::LoadLocalText("AwakeText");
    if (!source || source->empty()) return false;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(source->data(), source->size());
    if (!parsed) {
        engine::Debug::LogError(std::string("AwakeText: ") + parsed.description());
        return false;
    }
    pugi::xml_node top = doc.child("AwakeText");
    if (!top) return false;
    for (pugi::xml_node s : top.children("String"))
        texts.Add(s.attribute("Name").value(), s.attribute("Content").value());
    XmlFile::Instance().set_AwakeText(std::move(texts));
    return true;
}

}  // namespace game
