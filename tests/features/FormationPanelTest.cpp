// The five-slot formation panel ("FormationUIPanel") opened through the panel manager from the
// bundled prefab on the bundled tables, with the formation receiver on its object and, where the
// ordinary mode talks to the server, a game peer playing a small formation (0xA601 answered
// from its line-up, 0xA605 placing, moving and taking out as the local world does): the
// formation text, the placeholders and tabs, taps and drags through the UI camera, the
// campaign mode, the mended faults; the card drag item on a card layout of its own; and the
// awakening material detail pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "audio/AudioManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/hero/AwakenMaterialDetailUIPanel.h"
#include "features/hero/ChangeFormatDragItem.h"
#include "features/hero/FormationDragDropItem.h"
#include "features/hero/FormationUIPanel.h"
#include "features/hero/HeroDataInFormation.h"
#include "features/hero/HeroFormationItemSelection.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/CampaignRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/NetDelayMgr.h"

namespace game::formation_panel_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

// The trailing slash lets callers append a child path directly, as in kPanel + "TypeBtns/2_dao".
constexpr const char* kPanel = "UI Root/Camera/FormationUIPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Slots count from 0 while the protocol's positions count from 1, so slot i is position i + 1:
// "Slot_4" is position 5.
std::string Slot(int i) { return std::string(kPanel) + "Formation/Slots/Slot_" + std::to_string(i); }
// The anchor holds a slot's hero head and also its "flag" object, so its child count says nothing
// about heads; SlotHero and Heads look for the head component instead.
std::string Anchor(int i) { return Slot(i) + "/IconAnchor"; }
// List items are named by hero id, not by list index, so this path stays right when the roster's
// order changes.
std::string Item(int32_t heroId) { return std::string(kPanel) + "Scroll View/ItemGrid/" + std::to_string(heroId); }

// One line of test data, turned by Own into a full hero record. The status doubles as the peer's
// starting position, because Serve copies it as it is.
struct Hero {
    int32_t id;
    int32_t no;
    int16_t status;  // deploy status: 1 the main hero, 2 to 5 the slots
    int16_t level;
    int32_t fight;
};

// The role: the main hero 11 (level 25) and five more; 12 and 13 in the formation.
std::vector<Hero> Roster() {
    // The order matters to the tests. The main hero is left out of the list, so
    // m_AllHeroSelectionList[0] is 12 and [2] is 14, while roster[3] is 14 in the full roster. The
    // statuses 1, 2 and 5 give the starting text "11,12,,,13".
    return {{11, 30000001, 1, 25, 4000}, {12, 35000002, 2, 20, 1200}, {13, 35000001, 5, 20, 1300},
            {14, 30000002, 0, 18, 900},  {15, 35000022, 0, 16, 800},  {16, 35000023, 0, 15, 700}};
}

// A formation server: 0xA601 answers the heroes' positions (1 to 5), 0xA605 places a hero (the
// one standing there takes its old position) or takes it out, unless told to refuse.
class FormationServer {
public:
    // Both handlers work on the same positions map, so a 0xA601 query after some changes answers
    // with the line-up those changes left behind.
    explicit FormationServer(peers::GamePeer& peer) {
        peer.OnRequest<QueryFightDeployReq>(0xA601, 0xA602, [this](const QueryFightDeployReq& req) {
            // The test body takes this same mutex before it sets refuse, so each request sees one
            // consistent state.
            std::lock_guard lock(m);
            auto r = std::make_shared<QueryFightDeployResp>();
            r->setResult(1);
            r->setDeployType(req.getDeployType());
            RecordList<FightDeployRe> list;
            // The map is ordered by hero id, so the list comes out by id and not by position.
            // Heroes at 0 are outside the formation and are not sent.
            for (auto [id, pos] : positions)
                if (pos > 0) list.push_back(std::make_shared<FightDeployRe>(id, static_cast<uint8_t>(pos)));
            r->setCount(static_cast<int32_t>(list.size()));
            r->setList(list);
            return r;
        });
        peer.OnRequest<DeployChangeReq>(0xA605, 0xA606, [this](const DeployChangeReq& req) {
            std::lock_guard lock(m);
            auto r = std::make_shared<DeployChangeResp>();
            // The refusal code is set first, so the early return below already carries it; 1
            // replaces it after the change has been made.
            r->setResult(3);
            // The id is looked up with count before operator[] is used, since operator[] would
            // insert an unknown hero at position 0 instead of refusing it.
            if (refuse || !positions.count(req.getHeroId())) return r;
            int& own = positions[req.getHeroId()];
            r->setHeroId(req.getHeroId());
            // Change type 0 takes the hero out whatever position the request names; any other type
            // places it.
            if (req.getChangeType() == 0) {
                own = 0;
            } else {
                // The hero already standing at the target takes the mover's old position. With 12
                // at 2 and 14 at 5, moving 12 to 5 gives 14 position 2. If the mover came from
                // outside, its old position is 0 and the displaced hero drops out.
                for (auto& [id, pos] : positions)
                    if (pos == req.getPosition() && id != req.getHeroId()) {
                        pos = own;
                        r->setChangeHeroId(id);
                        r->setChangeHeroPosition(static_cast<uint8_t>(own));
                    }
                // This has to follow the loop: written earlier, the old position would be lost and
                // the displaced hero would be given the target position again.
                own = req.getPosition();
            }
            r->setPosition(static_cast<uint8_t>(own));
            // The value depends on the hero id, 1014 for hero 14, so it cannot be mistaken for a
            // sum of the roster's fight values.
            r->setFightValue(1000 + req.getHeroId());
            r->setResult(1);
            return r;
        });
    }
    // Guards positions and refuse, which the request handlers read and the tests may change while
    // connected.
    std::mutex m;
    // Hero id to position 1 to 5, with 0 for a hero who is owned but not placed. An id missing
    // here is refused by 0xA605.
    std::map<int32_t, int> positions;
    // Affects 0xA605 alone; the line-up query keeps answering, which lets the panel recover the
    // true formation after a refusal.
    bool refuse = false;
};

// Holds the panel world, the singletons' test data and, after Serve, a live connection. A test
// sets its roster with Own, calls Serve if it needs the peer, then opens the panel; without Serve
// it hands the formation list to the panel itself.
class FormationPanel : public ::testing::Test {
protected:
    FormationPanel() {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // The tables live in a singleton shared by all tests of the process, so they are emptied
        // before loading and again in the destructor.
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        LoadDataFormXML::Instance().LoadSoundConfig();
        receivers = GameObject::Create("MessageReceiver");
        formation = receivers->AddComponent<FormationMsgReceiver>();
        audio = GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        world.Step();
        Own(Roster());
        // Sounds logged during the set-up are dropped, so that Voices and the other sound checks
        // count from the test's own actions.
        engine::AudioMixer::ClearLog();
    }
    // Panels are closed first, while the receiver and audio objects they may use still exist. The
    // hero and campaign singletons are cleared last, so the next test starts without this roster.
    ~FormationPanel() override {
        world.mgr().CloseAllUI();
        world.Step();
        // Skipped when Serve was not called or stopped at a failed assertion, because connected is
        // set at its very end.
        if (connected) testing::ResetGameConnection();
        engine::DestroyImmediate(receivers);
        engine::DestroyImmediate(audio);
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
        CampaignData::Instance().Clear();
        XmlFile::Reset();
    }
    // Replaces the whole roster rather than adding to it, so a test can call it again for each of
    // its cases.
    void Own(const std::vector<Hero>& heroes) {
        HeroData::Instance().Clear();
        for (const Hero& h : heroes)
            HeroData::Instance().GetHeroDic().Add(h.id, peers::hero::Detail(peers::hero::Info(h.id, h.no, h.status, h.level, h.fight)));
    }
    // Connects the game connection to the peer with the server's line-up taken from the roster.
    void Serve() {
        // The handlers and the line-up are in place before the connection is made, so the first
        // request already finds its answer.
        server = std::make_unique<FormationServer>(peer);
        // A one-time copy: a roster changed with Own after this point would no longer match the
        // peer's line-up.
        for (const auto& [id, detail] : Dic()) server->positions[id] = detail->getHeroInfo()->getDeployStatus();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The world is stepped while waiting, so connecting can progress within this thread. A
        // failed assertion leaves Serve but not the test that called it.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
        formation->InitNetMessage();
        connected = true;
    }
    // Copies the indexed dictionary into a vector of id and record pairs, so that Serve can use a
    // range loop.
    std::vector<std::pair<int32_t, std::shared_ptr<HeroDetailRe>>> Dic() {
        std::vector<std::pair<int32_t, std::shared_ptr<HeroDetailRe>>> out;
        auto& dic = HeroData::Instance().GetHeroDic();
        for (int32_t i = 0; i < dic.Count(); ++i) out.emplace_back(dic.GetByIndex(i)->getHeroId(), dic.GetByIndex(i));
        return out;
    }
    FormationUIPanel* Open(uint8_t type = 0) {
        // The type is set before the panel opens, because the panel picks its mode while opening:
        // the ordinary one asks the server, the campaign one does not.
        formation->set_FormationType(type);
        Transform* t = world.mgr().OpenUI(FormationUIPanel::kPanelName);
        // Stays null when the panel did not open. ShownItems and ShownPlaceholders use this
        // pointer unchecked, so tests assert the result of Open first.
        panel = t ? t->gameObject()->GetComponent<FormationUIPanel>() : nullptr;
        Frame(2);
        return panel;
    }
    // Opens in the ordinary mode against the peer and waits for the reply's fill.
    FormationUIPanel* OpenServed() {
        if (!Open()) return nullptr;
        // The reply comes over a socket at no fixed frame, so the wait is for the filled hero list
        // and not for a number of frames. Null tells the test that no reply arrived in time.
        if (!RunUntil([&] { return !panel->m_AllHeroList.empty(); })) {
            return nullptr;
        }
        Frame(2);
        return panel;
    }
    // Advances through Frame and not the bare world step, so replies are handled while it waits.
    // The result is false when the time runs out.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    // Frames with the replies that arrived handed to their handlers first.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Dispatching before the step lets a reply change the panel and be laid out within the
            // same frame. A bare world.Step leaves arrived replies waiting.
            Client::NetMessageDispather().OnUpdate();
            world.Step();
        }
    }
    // The last six bytes of each 0xA605 the peer received: changeType, position, heroId.
    std::vector<std::vector<uint8_t>> Deploys() const {
        std::vector<std::vector<uint8_t>> out;
        // Reading from the end of the payload ignores whatever stands before these fields; shorter
        // payloads are skipped so that the iterator cannot leave the buffer.
        for (const auto& r : peer.received())
            if (r.id == 0xA605 && r.payload.size() >= 6) out.emplace_back(r.payload.end() - 6, r.payload.end());
        return out;
    }
    // Counts since the peer started, not since the last call, so tests compare with running totals
    // or with a number saved earlier.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Builds the expected tail of a request, the id with its high byte first: Deploy(1, 3, 14)
    // gives 1, 3, 0, 0, 0, 14.
    static std::vector<uint8_t> Deploy(uint8_t type, uint8_t pos, int32_t id) {
        return {type, pos, static_cast<uint8_t>(id >> 24), static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 8),
                static_cast<uint8_t>(id)};
    }
    // The hero id a slot's head shows (-1: no head), and how many heads the anchor holds.
    int32_t SlotHero(int i) const {
        // Reads what the slot displays rather than the panel's id array, so the two can be checked
        // against each other. The id comes from the head object's name, which must therefore be a
        // number.
        GameObject* anchor = world.FindAny(Anchor(i));
        if (!anchor) return -1;
        for (Transform* child : anchor->transform()->children())
            if (auto* head = child->gameObject()->GetComponent<CommonHeadShow>()) return std::stoi(head->gameObject()->name());
        return -1;
    }
    // SlotHero stops at the first head it finds; this count reveals a second one left behind by a
    // move or a refill.
    int Heads(int i) const {
        int n = 0;
        if (GameObject* anchor = world.FindAny(Anchor(i)))
            for (Transform* child : anchor->transform()->children()) n += child->gameObject()->GetComponent<CommonHeadShow>() != nullptr;
        return n;
    }
    int ShownItems() const {
        int n = 0;
        // Filtering hides items without dropping them from the list, so the list's size is not the
        // number shown. A bool adds 0 or 1 to the count.
        for (const auto& item : panel->m_AllHeroSelectionList) n += item && item->gameObject()->activeSelf();
        return n;
    }
    int ShownPlaceholders() const {
        int n = 0;
        for (const auto& cell : panel->m_EmptySlots) n += cell && cell->activeSelf();
        return n;
    }
    // The label is read just while it is visible, so an empty result means that no tip is on
    // screen, even if the hidden label still holds old text.
    std::string Tip() { return world.IsVisible(kTip) ? world.LabelText(kTip) : std::string(); }
    int Voices(const std::string& heroNo) const {
        int n = 0;
        // Voice clips are named after the hero's table number and not the id, so hero 14 is
        // counted as "hero_30000002".
        for (const auto& s : engine::AudioMixer::Starts()) n += s.clip == "hero_" + heroNo;
        return n;
    }
    // Keeps the order of the entries, which matters when two of them name the same position.
    static RecordList<FightDeployRe> List(const std::vector<std::pair<int32_t, uint8_t>>& entries) {
        RecordList<FightDeployRe> list;
        for (auto [id, pos] : entries) list.push_back(std::make_shared<FightDeployRe>(id, pos));
        return list;
    }

    // Declared first, so the world exists before the constructor creates objects in it and
    // outlives the other members.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    peers::GamePeer peer;
    std::unique_ptr<FormationServer> server;
    bool connected = false;
    GameObject* receivers = nullptr;
    GameObject* audio = nullptr;
    FormationMsgReceiver* formation = nullptr;
    // Not owned here: the panel manager opens and closes the panel, and each call of Open sets
    // this pointer anew.
    FormationUIPanel* panel = nullptr;
};

// ---- the formation text and the fill ------------------------------------------------------------

TEST_F(FormationPanel, TheServerListBecomesFiveFieldsAndFillsTheSlotsWithSlotZeroFallingBackToTheMainHero) {
    // The text follows from the list alone, while the slots also depend on the owned heroes. The
    // list {12, 2} gives the text ",12,,," but slot 0 still shows hero 11 by the fallback.
    struct Case {
        const char* name;
        std::vector<Hero> heroes;
        std::vector<std::pair<int32_t, uint8_t>> list;
        std::string text;
        std::vector<int32_t> slots;  // the head of each slot, -1 none
    };
    // Neither hero has deploy status 1, so the fallback has to go on to the first hero of the
    // dictionary, 21.
    const std::vector<Hero> noMain{{21, 35000021, 0, 10, 1}, {22, 35000022, 0, 10, 1}};
    // Position p lands in field p - 1, so hero 9 at position 4 fills the fourth field. Position 9
    // lies outside 1 to 5, and hero 3 appears nowhere.
    const std::vector<Case> cases = {
        {"positions 1, 4 and 9", {{7, 30000001, 1, 20, 1}, {9, 35000001, 4, 10, 1}, {3, 35000002, 0, 10, 1}},
         {{7, 1}, {9, 4}, {3, 9}}, "7,,,9,", {7, -1, -1, 9, -1}},
        {"an empty list: four commas, the main hero in slot 0", Roster(), {}, ",,,,", {11, -1, -1, -1, -1}},
        {"no position 1: the hero with deploy status 1", Roster(), {{12, 2}}, ",12,,,", {11, 12, -1, -1, -1}},
        {"no position 1 and no main hero: the first hero", noMain, {{22, 3}}, ",,22,,", {21, -1, 22, -1, -1}},
        {"a repeated position: the later wins", Roster(), {{11, 1}, {12, 3}, {13, 3}}, "11,,13,,", {11, -1, 13, -1, -1}},
        {"an id not owned leaves its slot empty", Roster(), {{11, 1}, {99, 2}}, "11,99,,,", {11, -1, -1, -1, -1}},
        {"no heroes: every slot empty", {}, {{11, 1}}, "11,,,,", {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.heroes);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(FormationUIPanel::PositionInfoStrConverter(List(c.list)), c.text);
        // There is no peer in this test, so the list is handed over by the call a server reply
        // would lead to.
        panel->InitFormationDataFromServer(List(c.list));
        Frame();
        EXPECT_EQ(panel->formationText, c.text);
        // The heads on screen and the id array are compared with the same expectation, since
        // either could be right while the other is stale.
        for (int i = 0; i < FormationUIPanel::kSlotCount; ++i) {
            EXPECT_EQ(SlotHero(i), c.slots[static_cast<size_t>(i)]) << "slot " << i;
            EXPECT_EQ(panel->m_FormationIdArray[static_cast<size_t>(i)], c.slots[static_cast<size_t>(i)]) << "slot " << i;
        }
        // Every hero but the one in slot 0 is listed; the listed ones in a slot are selected.
        EXPECT_EQ(panel->m_AllHeroSelectionList.size(), c.heroes.empty() ? 0u : c.heroes.size() - 1);
        for (const auto& item : panel->m_AllHeroSelectionList) {
            EXPECT_NE(item->m_Data->m_HeroId, c.slots[0]);
            // m_Position is the slot index here, 1 to 4 for placed heroes; slot 0 cannot occur
            // because its hero is not listed.
            EXPECT_EQ(item->get_IsSelected(), item->m_Data->m_Position >= 1);
        }
        world.mgr().CloseAllUI();
        Frame();
    }
    EXPECT_TRUE(log.Contains("hero 99 of the formation is not owned"));
}

TEST_F(FormationPanel, PlaceholdersFillTheListToThreeLinesOrItsLastLineAndTabsFilterByArm) {
    // Lines hold eight cells and at least three lines are filled. 5 heroes need 24 - 5 = 19
    // placeholders and 24 need none. Beyond that the last line is completed: 30 leaves 2, while 32
    // ends on a full line and gets a whole further line of 8.
    for (auto [heroes, shown] : {std::pair{30, 2}, std::pair{32, 8}, std::pair{5, 19}, std::pair{24, 0}}) {
        SCOPED_TRACE(std::to_string(heroes) + " heroes listed");
        // The main hero goes to slot 0 by the fallback and is not listed, so the listed number is
        // exactly the heroes added below.
        std::vector<Hero> roster{{1, 30000001, 1, 30, 1}};
        for (int i = 0; i < heroes; ++i) roster.push_back({100 + i, 35000021, 0, 10, 1});
        Own(roster);
        ASSERT_NE(Open(), nullptr);
        panel->InitFormationDataFromServer({});
        EXPECT_EQ(ShownItems(), heroes);
        EXPECT_EQ(ShownPlaceholders(), shown);
        world.mgr().CloseAllUI();
        Frame();
    }
    Own(Roster());
    ASSERT_NE(Open(), nullptr);
    // A tab before the formation reply: nothing to filter, nothing shown.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/3_qi"));
    EXPECT_TRUE(panel->m_AllHeroSelectionList.empty());
    // The list gets its items here, which is why the tab tapped before it had nothing to show.
    panel->InitFormationDataFromServer(List({{11, 1}}));
    Frame();
    struct Tab {
        const char* name;
        int shown;  // of 12 (Type 3), 13 (2), 14 (2), 15 (4), 16 (5)
    };
    // The counts follow from the arm types above: 13 and 14 share Type 2, so "4_qiang" shows two,
    // and nobody has the type of "3_qi". "1_total" comes last to prove that items hidden by
    // earlier filters return.
    for (const Tab t : {Tab{"2_dao", 1}, Tab{"3_qi", 0}, Tab{"4_qiang", 2}, Tab{"5_gong", 1}, Tab{"6_mou", 1}, Tab{"1_total", 5}}) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/" + t.name));
        EXPECT_EQ(ShownItems(), t.shown);
        // Placeholders take the room of hidden items, so both together stay at 24 cells, even when
        // a tab shows nobody.
        EXPECT_EQ(ShownPlaceholders(), 24 - t.shown);
    }
    // A narrow filter is set again first; otherwise the five items expected after the unknown tab
    // would prove nothing.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/2_dao"));
    EXPECT_TRUE(world.FindAny(Item(12))->activeSelf()) << "2_dao lists Type 3";
    EXPECT_FALSE(world.FindAny(Item(14))->activeSelf());
    // A tab of another number shows every hero.
    GameObject* other = GameObject::Create("7_other");
    panel->TabsClick(other);
    engine::DestroyImmediate(other);
    EXPECT_EQ(ShownItems(), 5);
    // The two ends of the range: tab index 0 means no filter, and index 6 maps to Type 5.
    EXPECT_EQ(FormationUIPanel::FilterOfTab(0), -1);
    EXPECT_EQ(FormationUIPanel::FilterOfTab(6), 5);
}

TEST_F(FormationPanel, TheVanguardAndDeputyLabelsOpenAtTheirBaseLevels) {
    struct Case {
        int16_t mainLevel;
        bool vanguard, deputy;  // Condition108 10, Condition109 20 in the bundled table
    };
    // Level 9 lies just below the first condition and 10 exactly on it, so a comparison that left
    // out the base level itself would fail.
    for (const Case c : {Case{9, false, false}, Case{10, true, false}, Case{25, true, true}}) {
        SCOPED_TRACE("main hero level " + std::to_string(c.mainLevel));
        std::vector<Hero> roster = Roster();
        // Entry 0 is the main hero, whose level alone decides both labels here.
        roster[0].level = c.mainLevel;
        Own(roster);
        ASSERT_NE(Open(), nullptr);
        panel->InitFormationDataFromServer({});
        // A closed label is checked by its empty text and by its font size of 18, an open one by
        // the table text at 30.
        EXPECT_EQ(panel->m_XianFengLabel->text(), c.vanguard ? XmlFile::Instance().GetFixedText("Formation_1") : "");
        EXPECT_EQ(panel->m_XianFengLabel->fontSize(), c.vanguard ? 30 : 18);
        EXPECT_EQ(panel->m_FuJiangLabel->text(), c.deputy ? XmlFile::Instance().GetFixedText("Formation_2") : "");
        EXPECT_EQ(panel->m_FuJiangLabel->fontSize(), c.deputy ? 30 : 18);
        EXPECT_EQ(world.LabelText(std::string(kPanel) + "ConfirmBtn/Label"), XmlFile::Instance().GetFixedText("Campaign_6"));
        world.mgr().CloseAllUI();
        Frame();
    }
    // Without this check a missing table entry would make the comparisons above hold between two
    // empty strings.
    EXPECT_FALSE(XmlFile::Instance().GetFixedText("Formation_1").empty());
}

// ---- the ordinary mode against the server ---------------------------------------------------

TEST_F(FormationPanel, TheOpenedPanelAsksTheServerAndTapsAddAndRemoveHeroesAtOnce) {
    Serve();
    ASSERT_NE(OpenServed(), nullptr);
    ASSERT_EQ(Count(0xA601), 1u);
    // The reply: 11 in slot 0, 12 in slot 1 (position 2), 13 in slot 4 (position 5).
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,12,,,13");
    EXPECT_EQ(SlotHero(0), 11);
    EXPECT_EQ(SlotHero(1), 12);
    EXPECT_EQ(SlotHero(4), 13);
    EXPECT_TRUE(world.IsVisible(Anchor(1) + "/flag"));
    EXPECT_FALSE(world.IsVisible(Anchor(2) + "/flag"));
    // The sum of the roster's fight values for the three placed heroes, 6500.
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "BattleValue/Value"), std::to_string(4000 + 1200 + 1300));
    const std::string dump = world.Dump(std::string("UI Root/Camera/FormationUIPanel"));
    EXPECT_NE(dump.find("Slot_4"), std::string::npos) << dump;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto shots = std::filesystem::temp_directory_path() / ("formation_" + std::to_string(::getpid()));
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(world.Screenshot(shots / "formation.png"));
    std::filesystem::remove_all(shots);

    // A tap on 14 puts it into the first empty slot (2, position 3) at once.
    ASSERT_TRUE(world.Tap(Item(14)));
    // WaitFor is given the total number of 0xA605 requests so far, which is why the later calls
    // ask for 2 and then 4.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA605));
    EXPECT_EQ(Deploys().back(), Deploy(1, 3, 14));
    // No Frame has run since the tap, so no reply has been dispatched yet: the head is placed by
    // the panel itself, ahead of the server's answer.
    EXPECT_EQ(SlotHero(2), 14);
    EXPECT_TRUE(panel->m_AllHeroSelectionList[2]->get_IsSelected());
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "BattleValue/Value"), std::to_string(4000 + 1200 + 900 + 1300));
    EXPECT_EQ(Voices("30000002"), 1);
    EXPECT_TRUE(world.IsVisible(Anchor(2) + "/flag"));
    // The stored status changes when the reply is handled, so this waits for the full round trip
    // and not just for the request.
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus() == 3; }));
    EXPECT_EQ(HeroData::Instance().get_FightHeros()->size(), 4u) << "the panel's formation stored";

    // A tap on the head of slot 1 takes 12 out (position 2).
    ASSERT_TRUE(world.Tap(Anchor(1) + "/12"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA605));
    // A removal names the position being left, 2 for slot 1, and not 0.
    EXPECT_EQ(Deploys().back(), Deploy(0, 2, 12));
    Frame(2);
    EXPECT_EQ(SlotHero(1), -1);
    EXPECT_FALSE(world.FindAny(Anchor(1) + "/flag")->activeSelf());
    EXPECT_FALSE(panel->m_AllHeroSelectionList[0]->get_IsSelected());

    // Fill it up (15 into slot 1, 16 into slot 3, 12 has no place left): a full formation
    // ignores the tap.
    ASSERT_TRUE(world.Tap(Item(15)));
    // The lowest empty slot is filled first: 15 goes into slot 1, which 12 has just left, and 16
    // into slot 3.
    ASSERT_TRUE(world.Tap(Item(16)));
    ASSERT_TRUE(peer.WaitFor(4, 5s, 0xA605));
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,15,14,16,13");
    ASSERT_TRUE(world.Tap(Item(12)));
    // A few frames give a mistaken fifth request time to reach the peer before the count is read.
    Frame(5);
    EXPECT_EQ(Count(0xA605), 4u);
    EXPECT_FALSE(panel->m_AllHeroSelectionList[0]->get_IsSelected());
    EXPECT_EQ(Tip(), "");
}

TEST_F(FormationPanel, DragsMoveHeadsBetweenSlotsAndTheServerHearsTheMovedHerosNewPosition) {
    std::vector<Hero> roster = Roster();
    // Set before Serve, which copies the statuses into the peer's line-up.
    roster[3].status = 4;  // 14 in slot 3 (position 4)
    Own(roster);
    Serve();
    ASSERT_NE(OpenServed(), nullptr);
    ASSERT_EQ(panel->CollectCurrentFormationToString(), "11,12,,14,13");

    // Slot 3 onto the empty slot... first free slot 4 by taking 13 out.
    ASSERT_TRUE(world.Tap(Anchor(4) + "/13"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA605));
    Frame(2);
    ASSERT_TRUE(world.Drag(Anchor(3) + "/14", Anchor(4)));
    Frame(2);
    EXPECT_EQ(SlotHero(3), -1);
    EXPECT_EQ(SlotHero(4), 14);
    // The head is found under its new anchor by hero id. Its m_Index must have moved along, since
    // the drag item would otherwise keep naming the slot it came from.
    auto* moved = world.FindAny(Anchor(4) + "/14")->GetComponent<FormationDragDropItem>();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->m_Index, 4);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA605));
    EXPECT_EQ(Deploys().back(), Deploy(1, 5, 14));
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,12,,,14");

    // Slot 1 onto the full slot 4: the heads exchange, and the flags follow the slots.
    ASSERT_TRUE(world.Drag(Anchor(1) + "/12", Anchor(4) + "/14"));
    Frame(2);
    EXPECT_EQ(SlotHero(1), 14);
    EXPECT_EQ(SlotHero(4), 12);
    // An exchange has to leave exactly one head on each side; SlotHero alone would not notice a
    // second one.
    EXPECT_EQ(Heads(1), 1);
    EXPECT_EQ(Heads(4), 1);
    EXPECT_EQ(world.FindAny(Anchor(1) + "/14")->GetComponent<FormationDragDropItem>()->m_Index, 1);
    EXPECT_EQ(world.FindAny(Anchor(4) + "/12")->GetComponent<FormationDragDropItem>()->m_Index, 4);
    EXPECT_TRUE(world.FindAny(Anchor(1) + "/flag")->activeSelf());
    EXPECT_FALSE(world.FindAny(Anchor(2) + "/flag")->activeSelf());
    ASSERT_TRUE(peer.WaitFor(3, 5s, 0xA605));
    // One request covers the exchange: told that 12 goes to position 5, the peer moves 14 to
    // position 2 on its own.
    EXPECT_EQ(Deploys().back(), Deploy(1, 5, 12)) << "the moved hero at its new position";

    // The empty slot 2 (its anchor holds the flag) counts as empty.
    ASSERT_TRUE(world.Drag(Anchor(1) + "/14", Anchor(2)));
    Frame(2);
    EXPECT_EQ(SlotHero(2), 14);
    EXPECT_EQ(SlotHero(1), -1);
    EXPECT_TRUE(world.FindAny(Anchor(2) + "/flag")->activeSelf());
    EXPECT_FALSE(world.FindAny(Anchor(1) + "/flag")->activeSelf());
    ASSERT_TRUE(peer.WaitFor(4, 5s, 0xA605));
    EXPECT_EQ(Deploys().back(), Deploy(1, 3, 14));
    // Waiting for the last reply here keeps it from arriving in the middle of the refused drags
    // below.
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus() == 3; }));

    // Released onto slot 0, onto the list or with a slot name without a number: the head
    // returns and nothing is sent.
    const size_t sent = Count(0xA605);
    ASSERT_TRUE(world.Drag(Anchor(2) + "/14", Anchor(0) + "/11"));
    Frame(2);
    ASSERT_TRUE(world.Drag(Anchor(2) + "/14", Item(15)));
    Frame(2);
    // The name is not restored, so from here on the test stays away from slot 3's usual path.
    world.FindAny(Slot(3))->set_name("Slot_");
    ASSERT_TRUE(world.Drag(Anchor(2) + "/14", std::string(kPanel) + "Formation/Slots/Slot_/IconAnchor"));
    Frame(2);
    // After three refused drops the head must be back, alone and with its old index, as if it had
    // never been lifted.
    EXPECT_EQ(SlotHero(2), 14);
    EXPECT_EQ(Heads(2), 1);
    EXPECT_EQ(world.FindAny(Anchor(2) + "/14")->GetComponent<FormationDragDropItem>()->m_Index, 2);
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,,14,,12");
    EXPECT_TRUE(log.Contains("\"Slot_\" is no formation slot"));
    // The ten frames leave time for a stray request to arrive, so the unchanged count means
    // something.
    Frame(10);
    EXPECT_EQ(Count(0xA605), sent);

    // Slot 1 onto the full slot 2: both flags stay, the heads and their indexes exchange.
    ASSERT_TRUE(world.Drag(Anchor(4) + "/12", Anchor(1)));
    // The count is relative to the number saved above. Waiting here also keeps the two moves
    // apart, so that Deploys().back() below is surely the second one.
    ASSERT_TRUE(RunUntil([&] { return Count(0xA605) == sent + 1; }));
    ASSERT_TRUE(world.Drag(Anchor(1) + "/12", Anchor(2) + "/14"));
    ASSERT_TRUE(RunUntil([&] { return Count(0xA605) == sent + 2; }));
    EXPECT_EQ(Deploys().back(), Deploy(1, 3, 12));
    // 12 came from slot 4 into slot 1 and then changed places with 14 in slot 2; slots 3 and 4 are
    // left empty.
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,14,12,,");
    EXPECT_EQ(world.FindAny(Anchor(1) + "/14")->GetComponent<FormationDragDropItem>()->m_Index, 1);
    EXPECT_EQ(world.FindAny(Anchor(2) + "/12")->GetComponent<FormationDragDropItem>()->m_Index, 2);
    EXPECT_TRUE(world.FindAny(Anchor(1) + "/flag")->activeSelf());
    EXPECT_TRUE(world.FindAny(Anchor(2) + "/flag")->activeSelf());
}

TEST_F(FormationPanel, ASecondReplyRefillsAndARefusedChangeAsksTheFormationAgainWithoutAReverseRequest) {
    Serve();
    ASSERT_NE(OpenServed(), nullptr);
    // A re-query: one item per listed hero, one head per slot.
    formation->set_FormationType(0);
    // The panel's own formation is fed back into the fill, which stands for a second reply that
    // changes nothing.
    panel->InitFormationDataFromServer(panel->CollectCurrentFormationToList());
    Frame(2);
    EXPECT_EQ(panel->m_AllHeroSelectionList.size(), 5u);
    // childCount includes inactive children, so items or placeholders left over from the first
    // fill would raise it above 29.
    EXPECT_EQ(world.FindAny(std::string(kPanel) + "Scroll View/ItemGrid")->transform()->childCount(), 5 + 24);
    for (int i = 0; i < FormationUIPanel::kSlotCount; ++i) EXPECT_LE(Heads(i), 1) << "slot " << i;
    EXPECT_EQ(Heads(0), 1);

    // The server refuses placing 14: the panel asks the formation again and shows the
    // server's, sending nothing reverse.
    {
        // The request handler reads refuse under this lock, so it is taken for the change and
        // released before the tap.
        std::lock_guard lock(server->m);
        server->refuse = true;
    }
    ASSERT_TRUE(world.Tap(Item(14)));
    // The first query came from opening the panel, so the second is the one caused by the refusal.
    ASSERT_TRUE(RunUntil([&] { return Count(0xA601) == 2; }));
    // The tap has already shown 14 in slot 2; the head goes away when the second line-up, which
    // does not contain 14, is filled in.
    ASSERT_TRUE(RunUntil([&] { return SlotHero(2) == -1; }));
    Frame(10);
    EXPECT_EQ(Count(0xA601), 2u);
    EXPECT_EQ(Count(0xA605), 1u) << "no reverse request";
    EXPECT_EQ(panel->CollectCurrentFormationToString(), "11,12,,,13");
    // The refill may have built new items, so the item is looked up in the list again and not kept
    // from before.
    EXPECT_FALSE(panel->m_AllHeroSelectionList[2]->get_IsSelected());
    EXPECT_EQ(panel->m_AllHeroSelectionList.size(), 5u);
}

TEST_F(FormationPanel, TheToggleSoundStaysWithThePanelsOwnToggles) {
    // Created before the panel opens, so a panel that hooked every toggle in the scene would catch
    // this one too.
    GameObject* other = GameObject::Create("OtherScreenToggle");
    auto* toggle = other->AddComponent<widgets::UIToggle>();
    Frame();
    ASSERT_NE(Open(), nullptr);
    panel->InitFormationDataFromServer({});
    // Six matches the number of tabs; true makes the search include inactive objects.
    EXPECT_EQ(panel->gameObject()->GetComponentsInChildren<widgets::UIToggle>(true).size(), 6u);
    EXPECT_TRUE(toggle->onChange.empty()) << "another screen's toggle is left alone";
    engine::AudioMixer::ClearLog();
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/2_dao"));
    Frame();
    EXPECT_FALSE(engine::AudioMixer::Starts().empty()) << "the panel's own tab clicks";
    world.mgr().CloseAllUI();
    Frame(2);
    // The log is emptied after closing, so the sounds of the tab tap and of the closing panel do
    // not count against the foreign toggle.
    engine::AudioMixer::ClearLog();
    // Setting both values guarantees at least one real change, whatever state the toggle started
    // in.
    toggle->Set(true);
    toggle->Set(false);
    Frame();
    EXPECT_TRUE(engine::AudioMixer::Starts().empty()) << "silent after the panel closed";
    engine::DestroyImmediate(other);
}

// ---- the campaign mode --------------------------------------------------------------------------

TEST_F(FormationPanel, TheCampaignModeRefusesFallenHeroesAndEditsTheCampaignListWithoutSending) {
    // Connected although this mode should send nothing: only with a listening peer can the zero
    // counts below show that no request left.
    Serve();
    CampaignData& campaign = CampaignData::Instance();
    // Hero 15 is the fallen one. Hero 14 can fight but carries a cut of 100, a number that must
    // survive when he is placed.
    campaign.campHeroDic[15] = std::make_shared<CampaignHeroRe>(15, 0, 0, 0);
    campaign.campHeroDic[14] = std::make_shared<CampaignHeroRe>(14, 0, 1, 100);
    auto resp = std::make_shared<QueryCampaignResp>();
    // The campaign list starts with a single record, hero 12 at position 2, so a hero added later
    // becomes entry 1.
    resp->heroes().push_back(std::make_shared<CampaignHeroRe>(12, 2, 1, 0));
    campaign.set_camQueryResp(resp);
    ASSERT_NE(Open(FormationUIPanel::kCampaignFormation), nullptr);
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "ConfirmBtn/Label"), XmlFile::Instance().GetFixedText("Campaign_8"));
    Frame(5);
    EXPECT_EQ(Count(0xA601), 0u) << "the campaign keeps its own line-up";
    EXPECT_TRUE(panel->m_AllHeroSelectionList.empty());
    // The campaign mode does not query a line-up, so the test supplies the list; until then no
    // items exist.
    panel->InitFormationDataFromServer(List({{11, 1}, {12, 2}}));
    Frame();
    EXPECT_TRUE(world.IsVisible(Item(15) + "/CommonHeadShow/Die")) << "a fallen hero shows the dead mark";

    ASSERT_TRUE(world.Tap(Item(15)));
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("hero_dead"));
    // A refused tap shows the tip and leaves the slot empty, so hero 14 can take that same slot
    // next.
    EXPECT_EQ(SlotHero(2), -1);
    ASSERT_TRUE(world.Tap(Item(14)));
    EXPECT_EQ(SlotHero(2), 14);
    ASSERT_EQ(resp->heroes().size(), 2u);
    EXPECT_EQ(resp->heroes()[1]->getHeroId(), 14);
    EXPECT_EQ(resp->heroes()[1]->getDeployPos(), 3);
    // The new record takes over the cut from the hero's earlier campaign state instead of starting
    // at 0.
    EXPECT_EQ(resp->heroes()[1]->getCutHp(), 100);
    // This compares pointers: the dictionary and the campaign list share one record, so a later
    // position change is seen through both.
    EXPECT_EQ(campaign.campHeroDic[14], resp->heroes()[1]) << "the state replaced by the new record";
    // A switch exchanges the records' positions; a removal drops the record.
    panel->SwitchSlotData(1, 2);
    // The call takes slot indexes 1 and 2, which are positions 2 and 3. Hero 12 goes from 2 to 3
    // and hero 14 from 3 to 2, while the records keep their order in the list.
    EXPECT_EQ(resp->heroes()[0]->getDeployPos(), 3);
    EXPECT_EQ(resp->heroes()[1]->getDeployPos(), 2);
    // A tap on the list item of a placed hero takes it out, just as a tap on its head does.
    ASSERT_TRUE(world.Tap(Item(12)));
    ASSERT_EQ(resp->heroes().size(), 1u);
    EXPECT_EQ(resp->heroes()[0]->getHeroId(), 14);
    Frame(5);
    EXPECT_EQ(Count(0xA605), 0u);
}

// ---- the card drag item -----------------------------------------------------------------------

class CardDrag : public ::testing::Test {
protected:
    // A card: a collider, the head holder with a widget, "Level" and "Name" labels.
    ChangeFormatDragItem* Card(const char* name, float x, bool withHead) {
        GameObject* card = GameObject::Create(name);
        // Cards are placed below the UI camera's object, as the panels are.
        card->transform()->set_parent(world.FindAny("UI Root/Camera")->transform());
        card->transform()->set_localPosition(engine::Vector3(x, 0, 0));
        card->AddComponent<widgets::BoxCollider>()->size = engine::Vector3(100, 100, 1);
        GameObject* holder = GameObject::Create("Head");
        holder->transform()->set_parent(card->transform());
        holder->transform()->set_localScale(engine::Vector3(1, 1, 1));
        // Without a face the holder stays empty, which gives the exchange a side with nothing to
        // hand over.
        if (withHead) {
            GameObject* head = GameObject::Create(std::string(name) + "Face");
            head->transform()->set_parent(holder->transform());
            head->AddComponent<widgets::UIWidget>()->set_depth(3);
            // An inactive widget below the face, there to show that depth changes reach hidden
            // widgets as well.
            GameObject* hidden = GameObject::Create("Hidden");
            hidden->transform()->set_parent(head->transform());
            hidden->AddComponent<widgets::UIWidget>()->set_depth(4);
            hidden->SetActive(false);
        }
        for (const char* child : {"Level", "Name"}) {
            GameObject* go = GameObject::Create(child);
            go->transform()->set_parent(card->transform());
            auto* l = go->AddComponent<widgets::UILabel>();
            l->set_depth(2);
            l->set_text(std::string(name) + child);
        }
        // Added after the labels exist under the card. The helper assigns just the head; it does
        // not set lvLabel and nameLabel, which the test reads later.
        auto* item = card->AddComponent<ChangeFormatDragItem>();
        item->head = holder->transform();
        return item;
    }
    std::vector<int> Depths(ChangeFormatDragItem* c) {
        // The order is fixed: level label, name label, then the head's widgets. So [0] is the
        // level label, and on a card with a face back() is a widget of the head.
        std::vector<int> out{c->lvLabel->depth(), c->nameLabel->depth()};
        for (auto* w : c->head->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true)) out.push_back(w->depth());
        return out;
    }
    testing::PanelWorld world;
};

TEST_F(CardDrag, DropsOnEmptySpaceKeepTheDepthsAndAHeadlessCardExchangesWithAFullOne) {
    ChangeFormatDragItem* a = Card("A", -200, false);
    ChangeFormatDragItem* b = Card("B", 200, true);
    // Both ids are above 4,294,967,295, so a 32-bit step anywhere in the exchange would change
    // them.
    a->SetHeroId(5'000'000'001LL);
    b->SetHeroId(7'000'000'002LL);
    world.Step(2);
    const std::vector<int> before = Depths(b);
    // Repeating shows whether each stop undoes its start; a raise left standing would add up to 30
    // over the three rounds.
    for (int i = 0; i < 3; ++i) {
        b->StartDragging();
        EXPECT_EQ(Depths(b)[0], before[0] + 10);
        EXPECT_EQ(Depths(b).back(), before.back() + 10) << "inactive widgets too";
        b->StopDragging(nullptr);
    }
    EXPECT_EQ(Depths(b), before);
    EXPECT_EQ(b->head->childCount(), 1);

    // The scaled move: the labels by the delta, the head by the delta over its parent's scale.
    b->transform()->set_localScale(engine::Vector3(2, 2, 1));
    b->StartDragging();
    // The holder's parent is the card, scaled by 2, so the head moves by 10 / 2 = 5 and -4 / 2 =
    // -2, while the labels move by the full 10.
    b->OnDragDropMove(engine::Vector2(10, -4));
    EXPECT_FLOAT_EQ(b->head->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(b->head->localPosition().y, -2.0f);
    EXPECT_FLOAT_EQ(b->lvLabel->transform()->localPosition().x, b->lvLabelInitPos.x + 10.0f);
    b->StopDragging(a->gameObject());
    // The holder returns to its own card even after a successful drop; it is the face below it
    // that changes cards.
    EXPECT_FLOAT_EQ(b->head->localPosition().x, 0.0f);
    EXPECT_EQ(b->lvLabel->transform()->localPosition().x, b->lvLabelInitPos.x);
    // b's head went to a; a had none to give back.
    EXPECT_EQ(a->head->childCount(), 1);
    EXPECT_EQ(b->head->childCount(), 0);
    EXPECT_EQ(a->head->GetChild(0)->gameObject()->name(), "BFace");
    EXPECT_EQ(a->GetHeroId(), 7'000'000'002LL);
    EXPECT_EQ(b->GetHeroId(), 5'000'000'001LL);
    EXPECT_EQ(a->lvLabel->text(), "BLevel");
    // Texts and hero ids travel in both directions, although there was a face to move in just one.
    EXPECT_EQ(b->nameLabel->text(), "AName");
    a->Reset();
    // The step comes before the child count is read, so a removal that takes effect during a frame
    // is also covered.
    world.Step();
    EXPECT_EQ(a->head->childCount(), 0);
    EXPECT_EQ(a->GetHeroId(), 0);
    EXPECT_EQ(a->lvLabel->text(), "");
}

// ---- the awakening material detail ---------------------------------------------------------------

class MaterialDetail : public ::testing::Test {
protected:
    // Needs the tables alone: there is no roster, receiver or connection behind this pop-up.
    MaterialDetail() {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
    }
    ~MaterialDetail() override {
        world.mgr().CloseAllUI();
        world.Step();
        // More than tidiness: one of the tests changes a loaded table row, and emptying the tables
        // keeps that change from the tests that follow.
        XmlFile::Reset();
    }
    AwakenMaterialDetailUIPanel* Open(int32_t materialNo) {
        Transform* t = world.mgr().OpenUI(AwakenMaterialDetailUIPanel::kPanelName, true);
        auto* p = t ? t->gameObject()->GetComponent<AwakenMaterialDetailUIPanel>() : nullptr;
        // Opening does not say which material to show; the lists are filled from the number given
        // to Init, and the steps that follow let the cells settle.
        if (p) p->Init(materialNo);
        world.Step(3);
        return p;
    }
    // Returns just the cells in use: active and with data attached. Spare or hidden cells below
    // the grid are skipped.
    std::vector<UIGridItem*> Cells(UIGridBag* grid) {
        std::vector<UIGridItem*> out;
        for (Transform* child : grid->transform()->children())
            if (auto* cell = child->gameObject()->GetComponent<UIGridItem>(); cell && child->gameObject()->activeSelf() && cell->oData)
                out.push_back(cell);
        return out;
    }
    static std::string Text(GameObject* go) { return go->GetComponent<widgets::UILabel>()->text(); }
    testing::PanelWorld world;
};

TEST_F(MaterialDetail, BothListsFillFromTheRowAndTheEmptyLabelsStandInForMissingOnes) {
    // 38600001 composes into 38600002 and is used by 35000001 and 35000002 at quality 2.
    AwakenMaterialDetailUIPanel* p = Open(38600001);
    ASSERT_NE(p, nullptr);
    std::vector<UIGridItem*> composed = Cells(p->materialObjGrid.get());
    ASSERT_EQ(composed.size(), 1u);
    // The cell's scripts are addressed by index: 0 holds the icon or head, 1 the name label and,
    // for heroes, 2 the quality label.
    EXPECT_EQ(Text(composed[0]->mScripts[1].get()), XmlFile::Instance().GetPropInfo(38600002)->name);
    Transform* iconHolder = composed[0]->mScripts[0]->transform();
    ASSERT_EQ(iconHolder->childCount(), 1);
    for (auto* c : iconHolder->GetChild(0)->gameObject()->GetComponentsInChildren<widgets::BoxCollider>(true))
        EXPECT_FALSE(c->enabled()) << "the icon ignores taps";
    std::vector<UIGridItem*> heroes = Cells(p->heroObjGrid.get());
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(Text(heroes[0]->mScripts[1].get()), XmlFile::Instance().GetHeroInfo(35000001)->Name);
    // Quality 2 is the HeroUpCost row of Level 2, whose Colour 3 gives the code.
    const HeroUpCostInfo* quality = XmlFile::Instance().GetHeroUpCostInfo(2);
    ASSERT_NE(quality, nullptr);
    // Fixes what the colour code below rests on, so a changed table fails here and not with a
    // puzzling text difference.
    ASSERT_EQ(quality->Colour, 3);
    EXPECT_EQ(Text(heroes[0]->mScripts[2].get()), "[0066A0]" + quality->Name + "[-]");
    auto* head = heroes[1]->mScripts[0]->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(p->labelNoCompose->activeSelf());
    EXPECT_FALSE(p->labelNoHero->activeSelf());
    // Closed before it is opened for the next material, so each part starts from a newly opened
    // pop-up.
    world.mgr().CloseAllUI();
    world.Step();

    // No compose list but heroes; no row at all: the labels.
    p = Open(38600002);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/AwakenMaterialDetailUIPanel/RealPanel/Info/Compose/LabelNoCompose"));
    EXPECT_TRUE(Cells(p->materialObjGrid.get()).empty());
    // The two lists are independent: this material composes into nothing, yet one hero uses it, so
    // just one of the two labels appears.
    EXPECT_EQ(Cells(p->heroObjGrid.get()).size(), 1u);
    EXPECT_FALSE(p->labelNoHero->activeSelf());
    world.mgr().CloseAllUI();
    world.Step();
    // An unknown number still opens the pop-up, with both lists empty and both labels shown.
    p = Open(99999999);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->labelNoCompose->activeSelf());
    EXPECT_TRUE(p->labelNoHero->activeSelf());
    // The close button closes it.
    ASSERT_TRUE(world.Tap("UI Root/Camera/AwakenMaterialDetailUIPanel/RealPanel/Info/ButtonClose"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI(AwakenMaterialDetailUIPanel::kPanelName), nullptr);
}

TEST_F(MaterialDetail, AQualityColourOutsideOneToFiveLeavesTheQualityLabel) {
    // Writes into the shared table row, which has to happen before Open fills the cells. The
    // fixture's destructor empties the tables, so the value 9 does not outlive this test.
    const_cast<HeroUpCostInfo*>(XmlFile::Instance().GetHeroUpCostInfo(2))->Colour = 9;
    AwakenMaterialDetailUIPanel* p = Open(38600001);
    ASSERT_NE(p, nullptr);
    std::vector<UIGridItem*> heroes = Cells(p->heroObjGrid.get());
    ASSERT_FALSE(heroes.empty());
    // The rest of the cell must still be filled: the bad colour costs the quality text and nothing
    // else.
    EXPECT_EQ(Text(heroes[0]->mScripts[1].get()), XmlFile::Instance().GetHeroInfo(35000001)->Name);
    EXPECT_EQ(Text(heroes[0]->mScripts[2].get()), "");
}

TEST_F(MaterialDetail, TheItemPopUpsDetailButtonShowsForAwakeningMaterialsAndOpensTheirDetail) {
    Transform* t = world.mgr().OpenUI(CommonPropDetailPanel::kPanelName, true);
    auto* popUp = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr;
    ASSERT_NE(popUp, nullptr);
    world.Step();
    // A held entry of that number (id 700) shown from the bag.
    const auto bag = [](CommonPropDetailPanel* p, int32_t no) {
        auto held = peers::hero::Item(700, 5, no, 1);
        // The bag is set to this one entry, and the pop-up is given the same record, so both agree
        // about entry 700.
        BagItemData::Instance().InitBagItemList({held});
        p->SetBagItemInfo(BagItemInfo{700, no, held}, true);
    };
    // The calls alternate between items with and without a detail row, so a button state left over
    // from the previous item would be noticed.
    popUp->ShowFromBtnMid(38600001);
    EXPECT_TRUE(popUp->detailShown()) << "an item with a detail row";
    popUp->ShowFromBtnAndDetailBtn(38300021);
    EXPECT_FALSE(popUp->detailShown()) << "a pill has none";
    bag(popUp, 38300021);
    EXPECT_FALSE(popUp->detailShown()) << "a bag pill";
    bag(popUp, 38600101);
    ASSERT_TRUE(popUp->detailShown()) << "a bag awakening material (type 6, sub-type 40)";
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Info/ButtonDetail"));
    world.Step(3);
    // The detail button replaces the pop-up: it has closed by the time the detail panel is open.
    EXPECT_EQ(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName), nullptr);
    AwakenMaterialDetailUIPanel* detail = AwakenMaterialDetailUIPanel::Instance();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(Cells(detail->materialObjGrid.get()).size(), 1u);
    // Shows that the material number was passed on, since the composed item belongs to the
    // material taken from the bag.
    EXPECT_EQ(Text(Cells(detail->materialObjGrid.get())[0]->mScripts[1].get()), "白虎魂");
    EXPECT_EQ(Cells(detail->heroObjGrid.get()).size(), 2u);
}

}  // namespace
}  // namespace game::formation_panel_test
