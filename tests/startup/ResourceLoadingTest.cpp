// From the downloaded resource information to loaded tables: its switch decides whether the
// bundled tables and "function-config" come from the built-in folder or from the bundle store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/TextAsset.h"
#include "startup/COMMDEF.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/CSVFormation.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace game::resource_loading_test {
namespace {

// What a player's client would read back after the load.
struct Loaded {
    std::vector<bool> tables;  // each loader's result, in load order
    bool functionConfig = false;
    std::map<std::string, std::string> answers;
    bool operator==(const Loaded&) const = default;
};

class ResourceLoading : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        Clean();
    }
    void TearDown() override {
        Clean();
        Client::GameSocket().setCryptoType(99);
    }
    static void Clean() {
        GlobalData::Reset();
        XmlFile::Reset();
        ResourcesManager::Reset();
        NetMessageConfig::getInstance().Reset();
        BagItemData::Instance().Clear();
        CSVFormation::ResetTables();
    }

    // The resource information with every key; the port is one no connection can use.
    void ApplyInformation(const char* actionResourceUpdata) {
        const std::map<std::string, std::string> values = {
            {"accessID", "a1"}, {"accessPwd", "pw-SECRET"}, {"seed", "seed-SECRET"}, {"accessType", "1"},
            {"gameID", "40"}, {"iosChanneltype", "1001"}, {"WXOpen", "false"}, {"wxAppletype", "w"},
            {"wxiOSId", "wx1"}, {"AppStoreURL", "https://apps.example.com/id1"},
            {"Register_Server_Url", "http://reg.example.com/r"}, {"IOS_Client_Install", "/ios"},
            {"Android_Client_Install", "/android"}, {"IOSPushLCE", "lce"}, {"ErrorLogPhoneOpen", "false"},
            {"ErrorLogUrl", "http://log.example.com/u"}, {"ErrorLogUrlId", "1"},
            {"NativeErrorUrl", "http://log.example.com/n"}, {"channelAppId", "app"},
            {"channelAppKey", "key-SECRET"}, {"channelAppSecret", "secret-SECRET"},
            {"payCallBackURL", "https://pay.example.com/cb"}, {"loginErrorLogUrlId", "2"},
            {"loginErrorLogUrl", "http://log.example.com/l"}, {"StateServerIp", "127.0.0.1"},
            {"StateServerPort", "70000"}, {"StateServerIssuerId", "3"}, {"CryptoType", "1"},
            {"showAppAdUrl", "https://ad.example.com/"}, {"ExchangeOpen", "true"},
            {"ActionResourceUpdata", actionResourceUpdata}, {"Client_Resource_Update", "/res"},
            {"AppStoreReceiptUrl", "https://buy.example.com/verify"},
        };
        TableMap<std::string, ResourceInfo> map;
        for (const auto& [key, value] : values) map.Add(key, ResourceInfo{key, key, value, "false"});
        XmlFile::Instance().set_ResourceInfoMap(std::move(map));
        GlobalData::get_Instance().InitResouceInfo("http://127.0.0.1:8081");
    }

    Loaded LoadEverything() {
        Loaded out;
        LoadDataFormXML& loader = LoadDataFormXML::Instance();
        for (auto tables : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(),
                            LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : tables) out.tables.push_back(loader.Run(table));
        out.functionConfig = NetMessageConfig::getInstance().loadConfig();
        XmlFile& store = XmlFile::Instance();
        auto processor = NetMessageConfig::getInstance().getProcessorName("40962");
        out.answers = {
            {"login text", store.GetText("login_1")},
            {"heroes", std::to_string(store.GetHeroInfoList().size())},
            {"props", std::to_string(store.GetAllPropInfo().size())},
            {"sounds", std::to_string(store.get_SoundInfoList().size())},
            {"vip levels", std::to_string(store.get_VipInfoDic().size())},
            {"fight scenes", std::to_string(store.GetFightSceneName().size())},
            {"0xA002", processor ? processor->messageBody : ""},
        };
        return out;
    }

    // Every table file of the built resources as a text asset in the bundle store, under its
    // asset key, as the module loader would put it.
    size_t FillBundleStore() {
        size_t count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string name = entry.path().stem().string();
            ResourcesManager::get_Instance().CacheResources(ResourcesManager::GetAssetName(name, "ConfigureXMLBytes"),
                                                            engine::TextAsset::Create(name, std::move(bytes)));
            ++count;
        }
        return count;
    }

    testsupport::LogCapture log_;
};

TEST_F(ResourceLoading, InformationThenTablesFromTheResourcesFolderOrTheBundleStore) {
    engine::testing::World world;  // the built resources

    // Asset bundles off: the settings are read back, the bad port is named, no secret shows.
    ApplyInformation("false");
    EXPECT_FALSE(COMMDEF::IS_ASSETBUNDLE_LOAD);
    EXPECT_EQ(GlobalData::stateServerIp, "127.0.0.1");
    EXPECT_EQ(GlobalData::stateServerPort, 0);
    EXPECT_EQ(GlobalData::iosClientInstallUrl, "http://127.0.0.1:8081/ios");
    EXPECT_EQ(GlobalData::get_Instance().versionUpdateUrl, "http://127.0.0.1:8081/res/Iphone");
    EXPECT_EQ(Client::GameSocket().getCryptoType(), 1);
    std::vector<std::string> errors = log_.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("StateServerPort"), std::string::npos) << errors[0];
    const Loaded fromFolder = LoadEverything();
    ASSERT_FALSE(fromFolder.tables.empty());
    for (size_t i = 0; i < fromFolder.tables.size(); ++i) EXPECT_TRUE(fromFolder.tables[i]) << "table " << i;
    EXPECT_TRUE(fromFolder.functionConfig);
    EXPECT_EQ(fromFolder.answers.at("0xA002"), "UserVerifyResp");
    EXPECT_NE(fromFolder.answers.at("heroes"), "0");
    EXPECT_EQ(ResourcesManager::get_Instance().BundleStoreCount(), 0u);

    // Asset bundles on: the same rows, now out of the bundle store, each entry read once.
    Clean();
    log_.Clear();
    ApplyInformation("true");
    ASSERT_TRUE(COMMDEF::IS_ASSETBUNDLE_LOAD);
    const size_t filled = FillBundleStore();
    EXPECT_EQ(ResourcesManager::get_Instance().BundleStoreCount(), filled);
    const Loaded fromBundles = LoadEverything();
    EXPECT_EQ(fromBundles, fromFolder);
    EXPECT_FALSE(log_.Contains("is NOT found in assetBundle"));
    EXPECT_FALSE(log_.Contains("Load TextAsset"));  // nothing came from the folder
    EXPECT_FALSE(ResourcesManager::get_Instance().IsExsitRes("ConfigureXMLBytes/function-config"));
    EXPECT_FALSE(ResourcesManager::get_Instance().IsExsitRes("ConfigureXMLBytes/Hero"));
    EXPECT_LT(ResourcesManager::get_Instance().BundleStoreCount(), filled / 4);
    for (const std::string& line : log_.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;

    // A second load finds the tables gone from the store, as a reload after the module would.
    log_.Clear();
    EXPECT_FALSE(NetMessageConfig::getInstance().loadConfig());
    EXPECT_TRUE(log_.Contains("Prefab ConfigureXMLBytes/function-config is NOT found in assetBundle"));
}

}  // namespace
}  // namespace game::resource_loading_test
