#include "World.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace localservers {

namespace {

using nlohmann::json;

// Reads fields of one object, naming the first that is missing or malformed.
class Reader {
public:
    Reader(const json& object, std::string path, std::string* error) : o_(object), path_(std::move(path)), error_(error) {}

    bool ok() const { return ok_; }

    const json* Field(const char* key, bool (json::*is)() const, const char* what) {
        if (!ok_) return nullptr;
        auto it = o_.find(key);
        if (it == o_.end()) return Fail(key, "is missing");
        if (!((*it).*is)()) return Fail(key, std::string("must be ") + what);
        return &*it;
    }
    template <class Int>
    Int Integer(const char* key) {
        const json* v = Field(key, &json::is_number_integer, "a whole number");
        if (!v) return 0;
        const long long n = v->get<long long>();
        if (n < static_cast<long long>(std::numeric_limits<Int>::min()) ||
            n > static_cast<long long>(std::numeric_limits<Int>::max())) {
            Fail(key, "is out of range");
            return 0;
        }
        return static_cast<Int>(n);
    }
    std::string Text(const char* key) {
        const json* v = Field(key, &json::is_string, "a text");
        return v ? v->get<std::string>() : std::string();
    }
    float Number(const char* key) {
        const json* v = Field(key, &json::is_number, "a number");
        return v ? v->get<float>() : 0.0f;
    }
    bool Bool(const char* key) {
        const json* v = Field(key, &json::is_boolean, "true or false");
        return v && v->get<bool>();
    }
    bool Has(const char* key) const { return o_.contains(key); }
    // Marks the object failed by a nested read that named the error already.
    void Spoil() { ok_ = false; }
    std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    std::nullptr_t Fail(const std::string& key, const std::string& why) {
        if (ok_ && error_) *error_ = "field \"" + Path(key.c_str()) + "\" " + why;
        ok_ = false;
        return nullptr;
    }

private:
    const json& o_;
    std::string path_;
    std::string* error_;
    bool ok_ = true;
};

bool ReadRole(const json& o, const std::string& path, WorldRole& role, std::string* error, CityRole* city = nullptr) {
    if (!o.is_object()) {
        if (error) *error = "field \"" + path + "\" must be an object";
        return false;
    }
    Reader r(o, path, error);
    role.roleId = r.Integer<int32_t>("roleId");
    role.name = r.Text("name");
    role.heroNo = r.Integer<int32_t>("heroNo");
    if (city) {
        city->x = r.Number("x");
        city->z = r.Number("z");
    }
    return r.ok();
}

// Reads each element of the list at `key` (an object) with `read(reader, element)`; false with
// the error of the first that fails.
template <class T, class Read>
bool ReadList(Reader& parent, const char* key, std::vector<T>& out, std::string* error, Read read) {
    const json* list = parent.Field(key, &json::is_array, "a list");
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = parent.Path(key) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            if (error) *error = "field \"" + path + "\" must be an object";
            return false;
        }
        Reader r((*list)[i], path, error);
        T item;
        read(r, item);
        if (!r.ok()) return false;
        out.push_back(std::move(item));
    }
    return true;
}

bool ReadFight(Reader& parent, const char* key, WorldFight& fight, std::string* error) {
    const json* o = parent.Field(key, &json::is_object, "an object");
    if (!o) return false;
    Reader f(*o, parent.Path(key), error);
    if (!ReadList(f, "armies", fight.armies, error, [](Reader& r, WorldArmy& a) {
            a.heroNo = r.Integer<int32_t>("heroNo");
            a.hp = r.Integer<int32_t>("hp");
            a.attack = r.Integer<int32_t>("attack");
            a.ad = r.Integer<int32_t>("ad");
        }))
        return false;
    if (fight.armies.empty()) return f.Fail("armies", "must list at least one army"), false;
    fight.starsMet = f.Text("starsMet");
    if (!ReadList(f, "prizes", fight.prizes, error, [](Reader& r, WorldPrize& p) {
            p.itemNo = r.Integer<int32_t>("itemNo");
            p.count = r.Integer<int32_t>("count");
        }))
        return false;
    fight.money = f.Integer<int32_t>("money");
    fight.exp = f.Integer<int32_t>("exp");
    return f.ok();
}

// A claim state of an activity: 0 not earned, 1 claimable, 2 taken.
uint8_t ClaimState(Reader& r, const char* key) {
    const uint8_t state = r.Integer<uint8_t>(key);
    if (r.ok() && state > 2) r.Fail(key, "must be 0, 1 or 2");
    return state;
}

// The section "tasks, activities and gifts": the top-level lists "tasks", "activities" and
// "gifts".
bool ReadActivity(Reader& top, peers::activity::State& a, std::string* error) {
    using namespace peers::activity;
    if (!ReadList(top, "tasks", a.tasks, error, [](Reader& r, Task& t) {
            t.no = r.Integer<int32_t>("no");
            t.status = r.Integer<uint8_t>("status");
            t.value = r.Integer<int32_t>("value");
            t.isEffect = r.Integer<uint8_t>("isEffect");
            if (r.ok() && (t.status < 1 || t.status > 3)) r.Fail("status", "must be 1, 2 or 3");
            if (r.ok() && t.isEffect > 1) r.Fail("isEffect", "must be 0 or 1");
        }))
        return false;
    const json* activities = top.Field("activities", &json::is_object, "an object");
    if (!activities) return false;
    Reader act(*activities, "activities", error);
    a.firstCharge = ClaimState(act, "firstCharge");
    a.phoneBinding = ClaimState(act, "phoneBinding");
    const json* seven = act.Field("sevenDays", &json::is_object, "an object");
    const json* standing = act.Field("standing", &json::is_object, "an object");
    if (!act.ok()) return false;
    Reader sd(*seven, act.Path("sevenDays"), error);
    a.sevenDaysDay = sd.Integer<uint8_t>("day");
    a.sevenDaysSecondsLeft = sd.Integer<int32_t>("secondsLeft");
    if (!sd.ok() || !ReadList(sd, "rewards", a.sevenDays, error, [](Reader& r, SevenDayReward& e) {
            e.day = r.Integer<uint8_t>("day");
            e.no = r.Integer<int32_t>("no");
            e.state = ClaimState(r, "state");
        }))
        return false;
    Reader st(*standing, act.Path("standing"), error);
    a.planBought = st.Bool("planBought");
    a.totalCost = st.Integer<int32_t>("totalCost");
    if (!st.ok() || !ReadList(st, "rows", a.standing, error, [](Reader& r, StandingRow& e) {
            e.no = r.Integer<int32_t>("no");
            e.state = ClaimState(r, "state");
        }))
        return false;
    if (!ReadList(act, "timeLimited", a.timeLimited, error, [error](Reader& r, TimeLimited& t) {
            t.actNo = r.Integer<int32_t>("actNo");
            t.name = r.Text("name");
            t.introduction = r.Text("introduction");
            t.open = r.Bool("open");
            if (r.ok() && !ReadList(r, "rewards", t.rewards, error, [](Reader& w, TimeLimitedReward& e) {
                    e.rewardNo = w.Integer<uint8_t>("rewardNo");
                    e.name = w.Text("name");
                    e.items = w.Text("items");
                    e.value = w.Integer<int32_t>("value");
                    e.target = w.Integer<int32_t>("target");
                    e.state = ClaimState(w, "state");
                }))
                r.Spoil();
        }))
        return false;

    const json* gifts = top.Field("gifts", &json::is_object, "an object");
    if (!gifts) return false;
    Reader g(*gifts, "gifts", error);
    const json* signIn = g.Field("signIn", &json::is_object, "an object");
    const json* login = g.Field("sevenDayLogin", &json::is_object, "an object");
    const json* online = g.Field("online", &json::is_object, "an object");
    if (!g.ok()) return false;
    Reader si(*signIn, g.Path("signIn"), error);
    a.signInToday = si.Integer<int32_t>("today");
    a.remedyCost = si.Integer<int32_t>("remedyCost");
    if (!si.ok() || !ReadList(si, "days", a.signIn, error, [](Reader& r, SignInDay& d) {
            d.day = r.Integer<int32_t>("day");
            d.signed_ = r.Bool("signed");
            d.prizeNo = r.Text("prizeNo");
            d.vipTaken = r.Bool("vipTaken");
            d.vipPrizeNo = r.Text("vipPrizeNo");
            d.needVipLv = r.Integer<uint8_t>("needVipLv");
        }))
        return false;
    Reader lo(*login, g.Path("sevenDayLogin"), error);
    a.loginToday = lo.Integer<int32_t>("today");
    a.loginMaxDay = lo.Integer<int32_t>("maxDay");
    if (!lo.ok() || !ReadList(lo, "gifts", a.login, error, [](Reader& r, LoginGift& e) {
            e.no = r.Integer<int32_t>("no");
            e.day = r.Integer<int32_t>("day");
            e.taken = r.Bool("taken");
            e.itemNo = r.Text("itemNo");
            e.count = r.Integer<int32_t>("count");
        }))
        return false;
    auto gift = [](Reader& r, Gift& e) {
        e.no = r.Integer<int32_t>("no");
        e.taken = r.Bool("taken");
    };
    if (!ReadList(g, "level", a.level, error, gift)) return false;
    Reader on(*online, g.Path("online"), error);
    a.onlineSeconds = on.Integer<int32_t>("seconds");
    if (!on.ok() || !ReadList(on, "gifts", a.online, error, gift)) return false;
    return true;
}

// A list of whole numbers at `key`.
bool ReadNumbers(Reader& parent, const char* key, std::vector<int32_t>& out, std::string* error) {
    const json* list = parent.Field(key, &json::is_array, "a list");
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& v = (*list)[i];
        if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int32_t>::min() ||
            v.get<long long>() > std::numeric_limits<int32_t>::max()) {
            if (error) *error = "field \"" + parent.Path(key) + "[" + std::to_string(i) + "]\" must be a whole number";
            return false;
        }
        out.push_back(v.get<int32_t>());
    }
    return true;
}

// The section "recharge, VIP, sale boxes and sharing": the top-level "recharge" and "sharing".
bool ReadShop(Reader& top, peers::shop::State& s, std::string* error) {
    using namespace peers::shop;
    const json* recharge = top.Field("recharge", &json::is_object, "an object");
    if (!recharge) return false;
    Reader r(*recharge, "recharge", error);
    s.vipLevel = r.Integer<uint8_t>("vipLevel");
    s.totalCharge = r.Integer<int32_t>("totalCharge");
    s.cardType = r.Integer<uint8_t>("cardType");
    if (r.ok() && s.cardType > 3) r.Fail("cardType", "must be 0, 1, 2 or 3");
    s.extraBought = r.Bool("extraBought");
    s.firstChargeSale = r.Text("firstChargeSale");
    const json* order = r.Field("order", &json::is_object, "an object");
    if (!r.ok() || !ReadNumbers(r, "vipGiftsTaken", s.vipGiftsTaken, error) || !ReadNumbers(r, "products", s.products, error))
        return false;
    Reader o(*order, r.Path("order"), error);
    s.order.orderId = o.Text("orderId");
    s.order.channelOrder = o.Text("channelOrder");
    s.order.channelSign = o.Text("channelSign");
    s.order.sign = o.Text("sign");
    if (!o.ok()) return false;
    if (!ReadList(r, "chargeBoxes", s.chargeBoxes, error, [](Reader& x, ChargeBox& b) {
            b.productNo = x.Integer<int32_t>("productNo");
            b.items = x.Text("items");
        }))
        return false;
    if (!ReadList(r, "saleBoxes", s.saleBoxes, error, [](Reader& x, SaleBox& b) {
            b.boxId = x.Integer<int32_t>("boxId");
            b.name = x.Text("name");
            b.price = x.Integer<int32_t>("price");
            b.left = x.Integer<int32_t>("left");
            b.items = x.Text("items");
        }))
        return false;
    if (!ReadList(r, "vipPurchases", s.vipPurchases, error, [](Reader& x, VipPurchase& p) {
            p.no = x.Integer<int32_t>("no");
            p.bought = x.Integer<int32_t>("bought");
            p.limit = x.Integer<int32_t>("limit");
        }))
        return false;
    const json* sharing = top.Field("sharing", &json::is_object, "an object");
    if (!sharing) return false;
    Reader sh(*sharing, "sharing", error);
    s.firstShare = ClaimState(sh, "first");
    s.dailyShare = ClaimState(sh, "daily");
    return sh.ok();
}

}  // namespace

std::optional<World> World::Parse(const std::string& text, const std::string& origin, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::optional<World> {
        if (error) *error = origin + ": " + reason;
        return std::nullopt;
    };
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    World w;
    Reader top(doc, "", &why);
    w.account = top.Text("account");
    const json* server = top.Field("server", &json::is_object, "an object");
    const json* roles = top.Field("roles", &json::is_array, "a list");
    const json* login = top.Field("login", &json::is_object, "an object");
    const json* detail = top.Field("detail", &json::is_object, "an object");
    w.guide = top.Text("guide");
    const json* city = top.Field("city", &json::is_object, "an object");
    if (!top.ok()) return fail(why);

    Reader s(*server, "server", &why);
    w.serverId = s.Integer<int32_t>("id");
    w.serverName = s.Text("name");
    if (!s.ok()) return fail(why);
    for (size_t i = 0; i < roles->size(); ++i) {
        WorldRole role;
        if (!ReadRole((*roles)[i], "roles[" + std::to_string(i) + "]", role, &why)) return fail(why);
        w.roles.push_back(role);
    }
    for (size_t i = 0; i < w.roles.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (w.roles[i].roleId == w.roles[j].roleId)
                return fail("field \"roles[" + std::to_string(i) + "].roleId\" repeats roles[" + std::to_string(j) + "]");
    Reader l(*login, "login", &why);
    w.vipLevel = l.Integer<uint8_t>("vipLevel");
    if (!l.ok()) return fail(why);
    Reader d(*detail, "detail", &why);
    w.sp = d.Integer<int32_t>("sp");
    w.energy = d.Integer<int32_t>("energy");
    if (!d.ok()) return fail(why);
    Reader c(*city, "city", &why);
    w.sceneNo = c.Integer<int32_t>("sceneNo");
    const json* at = c.Field("at", &json::is_object, "an object");
    const json* standing = c.Field("roles", &json::is_array, "a list");
    if (!c.ok()) return fail(why);
    Reader a(*at, "city.at", &why);
    w.cityX = a.Number("x");
    w.cityZ = a.Number("z");
    if (!a.ok()) return fail(why);
    for (size_t i = 0; i < standing->size(); ++i) {
        CityRole role;
        if (!ReadRole((*standing)[i], "city.roles[" + std::to_string(i) + "]", role.role, &why, &role))
            return fail(why);
        w.cityRoles.push_back(role);
    }

    // The role's belongings and progress.
    Reader more(doc, "", &why);
    if (!ReadList(more, "heroes", w.heroes, &why, [](Reader& r, WorldHero& h) {
            h.heroId = r.Integer<int32_t>("heroId");
            h.heroNo = r.Integer<int32_t>("heroNo");
            h.level = r.Integer<int16_t>("level");
            h.position = r.Integer<int16_t>("position");
        }))
        return fail(why);
    if (!ReadList(more, "bag", w.bag, &why, [](Reader& r, WorldItem& item) {
            item.itemId = r.Integer<int32_t>("itemId");
            item.itemNo = r.Integer<int32_t>("itemNo");
            item.count = r.Integer<int32_t>("count");
        }))
        return fail(why);
    const json* stages = more.Field("stages", &json::is_object, "an object");
    if (!stages) return fail(why);
    Reader st(*stages, "stages", &why);
    if (!ReadList(st, "reached", w.stages, &why, [](Reader& r, WorldStage& s) {
            s.type = r.Integer<uint8_t>("type");
            s.chapter = r.Integer<int16_t>("chapter");
            s.no = r.Integer<int32_t>("no");
            s.stars = r.Integer<uint8_t>("stars");
            s.storySeen = r.Bool("storySeen");
            s.challengesLeft = r.Integer<int32_t>("challengesLeft");
        }))
        return fail(why);
    if (!ReadList(st, "chapters", w.chapters, &why, [](Reader& r, WorldChapter& c) {
            c.type = r.Integer<uint8_t>("type");
            c.no = r.Integer<int16_t>("no");
            c.boxesTaken = r.Text("boxesTaken");
        }))
        return fail(why);
    w.openStage = st.Text("open");
    if (!st.ok()) return fail(why);
    const json* fights = more.Field("fights", &json::is_object, "an object");
    if (!fights) return fail(why);
    Reader fi(*fights, "fights", &why);
    if (!ReadFight(fi, "stage", w.stageFight, &why) || !ReadFight(fi, "firstFight", w.firstFight, &why) ||
        !ReadFight(fi, "activity", w.activityFight, &why))
        return fail(why);
    if (!ReadList(more, "mails", w.mails, &why, [](Reader& r, WorldMail& m) {
            m.mailId = r.Integer<int64_t>("mailId");
            m.from = r.Text("from");
            m.title = r.Text("title");
            m.content = r.Text("content");
            m.attachment = r.Text("attachment");
            m.read = r.Bool("read");
        }))
        return fail(why);
    if (!ReadActivity(more, w.activity, &why)) return fail(why);
    w.activity.vipLevel = w.vipLevel;
    if (!ReadShop(more, w.shop, &why)) return fail(why);
    if (!more.ok()) return fail(why);
    for (size_t i = 0; i < w.heroes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (w.heroes[i].heroId == w.heroes[j].heroId)
                return fail("field \"heroes[" + std::to_string(i) + "].heroId\" repeats heroes[" + std::to_string(j) + "]");
    if (!w.heroes.empty() &&
        std::none_of(w.heroes.begin(), w.heroes.end(), [](const WorldHero& h) { return h.position == 1; }))
        return fail("field \"heroes\" has no main hero (position 1)");
    return w;
}

std::optional<World> World::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

namespace {

std::string Names(const std::string& path, const char* what, long long number) {
    return "field \"" + path + "\" names " + what + " " + std::to_string(number) + ", which the bundled tables lack";
}

// The first army or prize of a fight that is not a row.
std::optional<std::string> CheckFight(const WorldFight& fight, const std::string& path, const Tables& tables) {
    for (size_t i = 0; i < fight.armies.size(); ++i)
        if (!tables.hero(fight.armies[i].heroNo))
            return Names(path + ".armies[" + std::to_string(i) + "].heroNo", "hero", fight.armies[i].heroNo);
    for (size_t i = 0; i < fight.prizes.size(); ++i)
        if (!tables.item(fight.prizes[i].itemNo))
            return Names(path + ".prizes[" + std::to_string(i) + "].itemNo", "item", fight.prizes[i].itemNo);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Check(const World& world, const Tables& tables) {
    auto at = [](const char* list, size_t i, const char* field) {
        return std::string(list) + "[" + std::to_string(i) + "]." + field;
    };
    for (size_t i = 0; i < world.roles.size(); ++i)
        if (!tables.hero(world.roles[i].heroNo)) return Names(at("roles", i, "heroNo"), "hero", world.roles[i].heroNo);
    for (size_t i = 0; i < world.cityRoles.size(); ++i)
        if (!tables.hero(world.cityRoles[i].role.heroNo))
            return Names(at("city.roles", i, "heroNo"), "hero", world.cityRoles[i].role.heroNo);
    for (size_t i = 0; i < world.heroes.size(); ++i)
        if (!tables.hero(world.heroes[i].heroNo)) return Names(at("heroes", i, "heroNo"), "hero", world.heroes[i].heroNo);
    for (size_t i = 0; i < world.bag.size(); ++i)
        if (!tables.item(world.bag[i].itemNo)) return Names(at("bag", i, "itemNo"), "item", world.bag[i].itemNo);
    for (size_t i = 0; i < world.stages.size(); ++i) {
        const WorldStage& s = world.stages[i];
        if (!tables.stage(s.type, s.chapter, s.no)) return Names(at("stages.reached", i, "no"), "stage", s.no);
    }
    if (!world.openStage.empty()) {
        bool known = false;
        try {
            size_t used = 0;
            const long no = std::stol(world.openStage, &used);
            known = used == world.openStage.size() &&
                    std::any_of(world.stages.begin(), world.stages.end(), [no](const WorldStage& s) { return s.no == no; });
        } catch (const std::exception&) {
        }
        if (!known) return "field \"stages.open\" names stage \"" + world.openStage + "\", which stages.reached lacks";
    }
    for (size_t i = 0; i < world.activity.tasks.size(); ++i)
        if (!tables.task(world.activity.tasks[i].no))
            return Names(at("tasks", i, "no"), "task", world.activity.tasks[i].no);
    for (size_t i = 0; i < world.mails.size(); ++i) {
        // "no,count;no,count"
        const std::string& text = world.mails[i].attachment;
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find(';', from);
            if (end == std::string::npos) end = text.size();
            const std::string entry = text.substr(from, end - from);
            long long no = -1;
            try {
                no = std::stoll(entry.substr(0, entry.find(',')));
            } catch (const std::exception&) {
            }
            if (entry.find(',') == std::string::npos || no < 0 || !tables.item(static_cast<int32_t>(no)))
                return "field \"" + at("mails", i, "attachment") + "\" names item \"" + entry +
                       "\", which the bundled tables lack (entries are \"itemNo,count\" joined by \";\")";
            from = end + 1;
        }
    }
    if (auto bad = CheckFight(world.stageFight, "fights.stage", tables)) return bad;
    if (auto bad = CheckFight(world.firstFight, "fights.firstFight", tables)) return bad;
    if (auto bad = CheckFight(world.activityFight, "fights.activity", tables)) return bad;
    return std::nullopt;
}

std::optional<std::pair<int16_t, int32_t>> NextStage(uint8_t type, int16_t chapter, int32_t no, const Tables& tables) {
    if (tables.stage(type, chapter, no + 1)) return std::pair{chapter, no + 1};
    const int32_t first = (no / 100 + 1) * 100 + 1;
    if (tables.stage(type, chapter + 1, first)) return std::pair{static_cast<int16_t>(chapter + 1), first};
    return std::nullopt;
}

}  // namespace localservers
