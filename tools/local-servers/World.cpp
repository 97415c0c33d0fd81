/*
 * Builds a World from a JSON file and tests it against the client's tables. Load and Parse take
 * the text through ParseJson and Resolve, which merges the chain of "base" files into one
 * document; ReadWorld then fills the World section by section through Reader objects. While that
 * runs, g_asked notes the keys looked up, so that FirstUnknown can refuse the rest afterwards.
 * Reading stops with one reason that opens with `field "PATH"`, a form FileOfField parses to name
 * the file to correct. Check is a separate, later step: it needs a finished World and returns the
 * first number without a table row.
 */
#include "World.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace localservers {

namespace {

using nlohmann::json;

// The keys each object of the world was asked for while it was read (found or not): after the
// reading, any other key is one the loader does not know. Set by World::Parse for its reading.
std::map<const json*, std::set<std::string>>* g_asked = nullptr;

// Notes the key under the address of the object, not under its path. FirstUnknown later looks the
// same nodes up by address, so the document must not be copied, moved or changed between the
// reading and that search. Outside Parse the pointer is null and nothing is noted. The map is one
// global, so two readings must not run at the same time.
void Asked(const json& object, const char* key) {
    if (g_asked) (*g_asked)[&object].insert(key);
}

// Reads fields of one object, naming the first that is missing or malformed.
class Reader {
public:
    // Keeps a reference to the object and takes over the path; the document must outlive the
    // reader. An empty path stands for the top of the document. `error` may be null, in which case
    // failures still show through ok() but leave no text.
    Reader(const json& object, std::string path, std::string* error) : o_(object), path_(std::move(path)), error_(error) {}

    // Failure is sticky: nothing sets the flag back to true. A caller can therefore read a run of
    // fields and test once at the end, since the reads after a failure do no work and give zero,
    // empty or false.
    bool ok() const { return ok_; }

    // The one gate the typed reads below go through. `is` is one of json's own type predicates,
    // passed as a member pointer, so a single function covers the missing key, the wrong type and
    // the right value. Null comes back only when the reader has failed, now or earlier; a caller
    // that collects several pointers may test ok() once and then dereference them.
    const json* Field(const char* key, bool (json::*is)() const, const char* what) {
        if (!ok_) return nullptr;
        Asked(o_, key);
        auto it = o_.find(key);
        if (it == o_.end()) return Fail(key, "is missing");
        if (!((*it).*is)()) return Fail(key, std::string("must be ") + what);
        return &*it;
    }
    // Reads a whole number into the width the caller names and refuses one that does not fit. A
    // uint8_t field holding 256 fails with "is out of range (0 to 255)", and an int16_t field
    // holding 40000 with "(-32768 to 32767)". A fraction such as 2.5 is turned away earlier, by
    // the type test. The result after a failure is 0, so tests on the value belong behind ok().
    template <class Int>
    Int Integer(const char* key) {
        const json* v = Field(key, &json::is_number_integer, "a whole number");
        if (!v) return 0;
        // The value is taken at 64 bits and narrowed after the comparison. Narrowing first would
        // lose the evidence: 300 in a uint8_t becomes 44, which looks like a proper value.
        const long long n = v->get<long long>();
        if (n < static_cast<long long>(std::numeric_limits<Int>::min()) ||
            n > static_cast<long long>(std::numeric_limits<Int>::max())) {
            Fail(key, "is out of range (" + std::to_string(static_cast<long long>(std::numeric_limits<Int>::min())) +
                          " to " + std::to_string(static_cast<long long>(std::numeric_limits<Int>::max())) + ")");
            return 0;
        }
        return static_cast<Int>(n);
    }
    // An empty text is a valid value here and is also what a failure returns. Sections that need
    // something in the field test for emptiness themselves, as the passport code and the guard
    // group do.
    std::string Text(const char* key) {
        const json* v = Field(key, &json::is_string, "a text");
        return v ? v->get<std::string>() : std::string();
    }
    // Accepts whole numbers as well as fractions, so both 3 and 3.5 may stand for a coordinate or
    // a time. The value is rounded to float precision.
    float Number(const char* key) {
        const json* v = Field(key, &json::is_number, "a number");
        return v ? v->get<float>() : 0.0f;
    }
    bool Bool(const char* key) {
        const json* v = Field(key, &json::is_boolean, "true or false");
        return v && v->get<bool>();
    }
    // Tells whether an optional key is there without failing when it is not. It ignores the sticky
    // failure, so it may answer true on a failed reader; the read that follows then does nothing.
    // A key holding null counts as present and fails the type test of the read after it.
    bool Has(const char* key) const {
        // An absent key is noted too. That makes it a candidate for the suggestion in
        // FirstUnknown: a hero with "qualty" and no "quality" gets "did you mean "quality"?".
        Asked(o_, key);
        return o_.contains(key);
    }
    // A nested read failed with its own message.
    void Failed() { ok_ = false; }
    // Marks the object failed by a nested read that named the error already.
    void Spoil() { ok_ = false; }
    // Joins the reader's path and a key with a dot, "heroBag" and "props" giving "heroBag.props".
    // At the top of the document there is no leading dot, which FirstUnknown and Depth rely on as
    // they build and walk paths of the same form.
    std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    // Writes a reason the first time and ignores later calls, so the message names the earliest
    // problem. The text must keep the shape `field "PATH" why`, because FileOfField cuts the path
    // out between the quotes. The null result lets Field write `return Fail(...)`, while functions
    // returning bool write `return r.Fail(...), false`, where the comma operator throws the null
    // away.
    std::nullptr_t Fail(const std::string& key, const std::string& why) {
        if (ok_ && error_) *error_ = "field \"" + Path(key.c_str()) + "\" " + why;
        ok_ = false;
        return nullptr;
    }

private:
    // A reference on purpose of identity: Asked records its address, and a copied object would
    // have another one, so its keys would later be reported as unknown.
    const json& o_;
    std::string path_;
    std::string* error_;
    bool ok_ = true;
};

// Serves both the account's roles and the roles standing in the city. With `city` given, the
// position is read from the same object as the role's own fields. The object test comes first
// because a Reader looks keys up, which needs an object. On failure the role may be half filled,
// and ReadWorld gives up on the world.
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
    // Fails at once if the parent has failed before, so a list is not read on top of an earlier
    // error. A missing or wrongly typed list marks the parent as failed; a bad element further
    // down does not. The caller must therefore act on the returned false, or call Spoil on the
    // parent when it is itself inside a callback.
    const json* list = parent.Field(key, &json::is_array, "a list");
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = parent.Path(key) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            if (error) *error = "field \"" + path + "\" must be an object";
            return false;
        }
        // Each element gets a reader of its own with its index in the path, such as "heroes[2]".
        // It shares the error text with the other readers, so a failure inside the element is
        // already worded in full when ReadList returns.
        Reader r((*list)[i], path, error);
        // Starts from the type's own defaults, which is what lets a callback skip an optional
        // field by asking Has first.
        T item;
        read(r, item);
        // The callback cannot return a result; the reader's flag is how it reports. A callback
        // that ran a nested read must pass that failure on to its reader, or the faulty element
        // would be appended as if it were good.
        if (!r.ok()) return false;
        out.push_back(std::move(item));
    }
    return true;
}

// An empty list is refused here, so code that takes the first army of a side has one. The two
// failures leave different traces: an empty list marks `parent` as failed, while a bad army leaves
// `parent` untouched with the message already written. ReadArena and ReadMines handle that second
// case themselves.
bool ReadArmies(Reader& parent, const char* key, std::vector<WorldArmy>& armies, std::string* error) {
    if (!ReadList(parent, key, armies, error, [](Reader& r, WorldArmy& a) {
            a.heroNo = r.Integer<int32_t>("heroNo");
            a.hp = r.Integer<int32_t>("hp");
            a.attack = r.Integer<int32_t>("attack");
            a.ad = r.Integer<int32_t>("ad");
        }))
        return false;
    if (armies.empty()) return parent.Fail(key, "must list at least one army"), false;
    return true;
}

// ---- the hero screens: a hero's quality, stars and worn pieces; section "heroBag" ----
bool ReadPieces(Reader& parent, const char* key, std::vector<WorldPiece>& pieces, std::string* error, bool worn) {
    // One routine reads the pieces on a hero and those in the bag; `worn` turns on the slot rule
    // below. The callback captures `error` because the stones are a nested list whose readers must
    // write into the same text.
    if (!ReadList(parent, key, pieces, error, [error](Reader& r, WorldPiece& p) {
            p.equipId = r.Integer<int32_t>("equipId");
            p.equipNo = r.Integer<int32_t>("equipNo");
            p.type = r.Integer<uint8_t>("type");
            if (r.ok() && (p.type < 1 || p.type > 6)) r.Fail("type", "must be a slot from 1 to 6");
            // From here on the fields are optional, and an absent one keeps the default of
            // WorldPiece. The sign tests further down run on the defaults too.
            if (r.Has("level")) p.level = r.Integer<int16_t>("level");
            if (r.Has("exp")) p.exp = r.Integer<int32_t>("exp");
            if (r.Has("refineLv")) p.refineLv = r.Integer<int32_t>("refineLv");
            if (r.Has("fightValue")) p.fightValue = r.Integer<int32_t>("fightValue");
            if (r.ok() && (p.level < 0 || p.exp < 0 || p.refineLv < 0)) r.Fail("level", "level, exp and refineLv must not be negative");
            if (r.ok() && p.fightValue < 0) r.Fail("fightValue", "must not be negative");
            // The order of the conditions matters. Nothing nested is read once the piece has
            // failed, and if a stone fails, its own reader has written the precise message. Spoil
            // then marks the piece without touching the text; Fail would replace
            // "worn[0].stones[1].seat" by a vaguer reason, as the piece's reader has not failed
            // yet.
            if (r.ok() && r.Has("stones") && !ReadList(r, "stones", p.stones, error, [](Reader& g, WorldPiece::Stone& st) {
                    st.seat = g.Integer<uint8_t>("seat");
                    st.stoneNo = g.Integer<int32_t>("stoneNo");
                    if (g.ok() && (st.seat < 1 || st.seat > 5)) g.Fail("seat", "must be a seat from 1 to 5");
                }))
                r.Spoil();
            // Compares each stone with those before it. With seats 1, 3, 1 the test hits at i = 2,
            // j = 0 and reports "repeats seat 1". The outer loop ends with the first repetition
            // because ok() has become false.
            for (size_t i = 0; r.ok() && i < p.stones.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    if (p.stones[i].seat == p.stones[j].seat) r.Fail("stones", "repeats seat " + std::to_string(p.stones[i].seat));
        }))
        return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // Two worn pieces may not share a slot, whereas a bag may hold several pieces of one
            // type. For a second piece of type 3 the reason reads "worn[1].type" repeats worn[0],
            // with the hero's path in front of the first name.
            if (worn && pieces[i].type == pieces[j].type)
                return parent.Fail(std::string(key) + "[" + std::to_string(i) + "].type",
                                   "repeats " + std::string(key) + "[" + std::to_string(j) + "]"),
                       false;
        }
    return true;
}

// The optional "quality", "stars" and "worn" of a hero.
void ReadHeroRoster(Reader& r, WorldHero& h, std::string* error) {
    // Leaves the hero's defaults where a key is absent. It returns nothing: the outcome is in the
    // reader, which ReadWorld's list of heroes tests after the callback. A failure in the worn
    // pieces has its message already, hence Spoil.
    if (r.Has("quality")) h.quality = r.Integer<uint8_t>("quality");
    if (r.Has("stars")) h.stars = r.Integer<uint8_t>("stars");
    if (r.ok() && r.Has("worn") && !ReadPieces(r, "worn", h.worn, error, true)) r.Spoil();
}

// Section "lineUp" (optional): {boughtPositions: "0,0"}, two flags each "0" or "1".
bool ReadLineUp(Reader& parent, World& w, std::string* error) {
    // An absent section leaves the default of World in place and counts as success. The optional
    // sections below follow the same pattern: Has, then Field for the type, then a reader of the
    // section's own.
    if (!parent.Has("lineUp")) return true;
    const json* o = parent.Field("lineUp", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "lineUp", error);
    const std::string flags = r.Text("boughtPositions");
    if (!r.ok()) return false;
    // The length is tested first, so the three index accesses are within the text. "1,0" passes;
    // "1", "1,0,1" and "2,0" are refused. The text is stored as it stands, not as two booleans.
    if (flags.size() != 3 || (flags[0] != '0' && flags[0] != '1') || flags[1] != ',' || (flags[2] != '0' && flags[2] != '1'))
        return r.Fail("boughtPositions", "must be two flags \"0\" or \"1\" separated by a comma"), false;
    w.lineUp.boughtPositions = flags;
    return true;
}

// Section "heroBag" (optional): {equipment: [{equipId, equipNo, type}], props, stones, chips:
// [{itemId, itemNo, count}]}.
bool ReadHeroBag(Reader& parent, World& w, std::string* error) {
    // Must run after the heroes are read, because the id test below covers the pieces they wear as
    // well. ReadWorld keeps that order.
    if (!parent.Has("heroBag")) return true;
    const json* o = parent.Field("heroBag", &json::is_object, "an object");
    if (!o) return false;
    Reader b(*o, "heroBag", error);
    // Set as soon as the section exists, so that an empty bag can be told apart from a world file
    // that does not mention one.
    w.heroBag.present = true;
    if (!ReadPieces(b, "equipment", w.heroBag.equipment, error, false)) return false;
    // The three lists have the same entries and differ by key and destination alone. The lambda
    // hands back ReadList's result, and the chain of || after it stops at the first list that
    // fails, leaving that list's message as the final one.
    auto entries = [&](const char* key, std::vector<WorldHeroBag::Entry>& out) {
        return ReadList(b, key, out, error, [](Reader& r, WorldHeroBag::Entry& e) {
            e.itemId = r.Integer<int32_t>("itemId");
            e.itemNo = r.Integer<int32_t>("itemNo");
            e.count = r.Integer<int32_t>("count");
            if (r.ok() && e.count < 1) r.Fail("count", "must be at least 1");
        });
    };
    if (!entries("props", w.heroBag.props) || !entries("stones", w.heroBag.stones) || !entries("chips", w.heroBag.chips))
        return false;
    // Every piece and entry id once: the client finds them by id.
    std::vector<std::pair<int32_t, std::string>> seen;
    // Remembers the path along with each id, so the reason can name both places: an equipment id
    // equal to one worn gives `field "heroBag.equipment[0].equipId" repeats the id of
    // heroes[1].worn[2].equipId`. The search is linear over what was seen so far.
    auto once = [&](int32_t id, const std::string& path) {
        for (const auto& [other, where] : seen)
            if (other == id) {
                if (error) *error = "field \"" + path + "\" repeats the id of " + where;
                return false;
            }
        seen.emplace_back(id, path);
        return true;
    };
    // Worn pieces go in first, so a clash between a hero and the bag is reported at the bag's
    // entry.
    for (size_t i = 0; i < w.heroes.size(); ++i)
        for (size_t k = 0; k < w.heroes[i].worn.size(); ++k)
            if (!once(w.heroes[i].worn[k].equipId, "heroes[" + std::to_string(i) + "].worn[" + std::to_string(k) + "].equipId"))
                return false;
    for (size_t i = 0; i < w.heroBag.equipment.size(); ++i)
        if (!once(w.heroBag.equipment[i].equipId, "heroBag.equipment[" + std::to_string(i) + "].equipId")) return false;
    return true;
}

// Section "melting" (optional): {yields: [{equipNo, crystals, debris, recastDebris,
// recastStones}]}, amounts not negative, each number once.
bool ReadMelting(Reader& parent, WorldMelting& melting, std::string* error) {
    // Absent means no yields are listed. The section reader `m` is kept for the test after the
    // list, where it supplies the "melting." prefix of the path.
    if (!parent.Has("melting")) return true;
    const json* o = parent.Field("melting", &json::is_object, "an object");
    if (!o) return false;
    Reader m(*o, "melting", error);
    if (!ReadList(m, "yields", melting.yields, error, [](Reader& r, WorldMeltYield& y) {
            y.equipNo = r.Integer<int32_t>("equipNo");
            y.crystals = r.Integer<int32_t>("crystals");
            y.debris = r.Integer<int32_t>("debris");
            if (r.Has("recastDebris")) y.recastDebris = r.Integer<int32_t>("recastDebris");
            if (r.Has("recastStones")) y.recastStones = r.Integer<int32_t>("recastStones");
            // One test covers the four amounts and reports them under "crystals", so the named key
            // may not be the one that is below 0. The two recast amounts take part with their
            // defaults when the file leaves them out.
            if (r.ok() && (y.crystals < 0 || y.debris < 0 || y.recastDebris < 0 || y.recastStones < 0))
                r.Fail("crystals", "amounts must not be negative");
        }))
        return false;
    // A melt is looked up by equipment number, so two rows of one number would be ambiguous. The
    // later row is the one named: rows 5, 7, 5 give "melting.yields[2].equipNo" repeats yields[0].
    for (size_t i = 0; i < melting.yields.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (melting.yields[i].equipNo == melting.yields[j].equipNo)
                return m.Fail("yields[" + std::to_string(i) + "].equipNo", "repeats yields[" + std::to_string(j) + "]"), false;
    return true;
}

// Section "recruit" (optional): [{heroNo, costNum, costSilver}], counts at least 1, silver not
// negative, each hero once.
bool ReadRecruit(Reader& parent, std::vector<WorldRecruit>& recruit, std::string* error) {
    // This section is a list directly at the top, so there is no object of its own to open and the
    // paths begin with "recruit[". The callers' rule on repeats is enforced after the list is
    // complete, since one element's callback cannot see the others.
    if (!parent.Has("recruit")) return true;
    if (!ReadList(parent, "recruit", recruit, error, [](Reader& r, WorldRecruit& e) {
            e.heroNo = r.Integer<int32_t>("heroNo");
            e.costNum = r.Integer<int32_t>("costNum");
            e.costSilver = r.Integer<int32_t>("costSilver");
            if (r.ok() && e.costNum < 1) r.Fail("costNum", "must be at least 1");
            if (r.ok() && e.costSilver < 0) r.Fail("costSilver", "must not be negative");
        }))
        return false;
    for (size_t i = 0; i < recruit.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (recruit[i].heroNo == recruit[j].heroNo)
                return parent.Fail("recruit[" + std::to_string(i) + "].heroNo", "repeats recruit[" + std::to_string(j) + "]"), false;
    return true;
}

// Section "gems": {removeCost, composeCost}, silver, not negative.
bool ReadGems(Reader& parent, WorldGems& gems, std::string* error) {
    // Unlike its neighbours this section is required: there is no Has, and a document without
    // "gems" fails with "is missing".
    const json* o = parent.Field("gems", &json::is_object, "an object");
    if (!o) return false;
    Reader g(*o, "gems", error);
    gems.removeCost = g.Integer<int32_t>("removeCost");
    gems.composeCost = g.Integer<int32_t>("composeCost");
    if (!g.ok()) return false;
    // Pairs the values with their keys so that the reason names the cost that is really negative.
    // The values are copies, which is enough for a test; the loop in ReadWorld that fills
    // currencies uses pointers because it writes.
    for (auto [value, key] : {std::pair{gems.removeCost, "removeCost"}, std::pair{gems.composeCost, "composeCost"}})
        if (value < 0) {
            g.Fail(key, "must not be negative");
            return false;
        }
    return true;
}

// Section "heroDetail" (optional): {skillSilver, fightValueStep, bagSize}, each optional, not negative.
bool ReadHeroDetail(Reader& parent, WorldHeroDetail& d, std::string* error) {
    // The three figures are optional one by one, so an empty object is a valid section. Each keeps
    // its default when left out, and the sign test at the end runs over all three either way.
    if (!parent.Has("heroDetail")) return true;
    const json* o = parent.Field("heroDetail", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "heroDetail", error);
    if (r.Has("skillSilver")) d.skillSilver = r.Integer<int32_t>("skillSilver");
    if (r.Has("fightValueStep")) d.fightValueStep = r.Integer<int32_t>("fightValueStep");
    if (r.Has("bagSize")) d.bagSize = r.Integer<int32_t>("bagSize");
    if (!r.ok()) return false;
    // Two lists of the same outer shape are read in one loop: objects with an "itemNo" plus either
    // a "price" or a "gain". They end up in maps keyed by item number, so ReadList with its vector
    // does not fit and the element handling is written out.
    for (const char* list : {"sellPrices", "useGains"}) {
        if (!r.Has(list)) continue;
        const json* a = r.Field(list, &json::is_array, "a list");
        if (!a) return false;
        for (size_t i = 0; i < a->size(); ++i) {
            const json& e = (*a)[i];
            const std::string at = std::string("heroDetail.") + list + "[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                if (error) *error = "field \"" + at + "\" must be an object";
                return false;
            }
            // A fresh reader per entry. Its keys are noted like those of other objects, so a
            // "price" inside "useGains" is not asked for there and is later refused as unknown.
            Reader er(e, at, error);
            const int32_t no = er.Integer<int32_t>("itemNo");
            if (std::string(list) == "sellPrices") {
                const int32_t price = er.Integer<int32_t>("price");
                if (er.ok() && price < 0) er.Fail("price", "must not be negative");
                // Assignment by key means that an item listed twice keeps the price of its last
                // entry. The value is stored after the tests, so a refused price does not reach
                // the map.
                if (er.ok()) d.sellPrices[no] = price;
            } else {
                const std::string gain = er.Text("gain");
                if (er.ok()) d.useGains[no] = gain;
            }
            if (!er.ok()) return false;
        }
    }
    for (auto [value, key] : {std::pair{d.skillSilver, "skillSilver"}, std::pair{d.fightValueStep, "fightValueStep"},
                              std::pair{d.bagSize, "bagSize"}})
        if (value < 0) {
            r.Fail(key, "must not be negative");
            return false;
        }
    return true;
}

// Section "realTimeArena": {militaryRank, point, win, lose, rankNum, awards ("3,5" or ""),
// stageAward, fights?: [{matchSeconds, rivalName, rivalHeroNo, rivalLevel, rivalRank, gameTime,
// seconds, won, point, cards?: [text], acts?: [{at, kind, x?, z?, skillNo?}]}]}; the ranks 1 to
// 255.
bool ReadRealTimeArena(Reader& parent, WorldRealTimeArena& a, std::string* error) {
    // Without the section `present` stays as it was and Check skips the comparison of the standing
    // with the ranking. With it, the fields up to the awards are required; the list of fights may
    // be missing.
    if (!parent.Has("realTimeArena")) return true;
    const json* o = parent.Field("realTimeArena", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "realTimeArena", error);
    a.present = true;
    a.militaryRank = r.Integer<uint8_t>("militaryRank");
    a.point = r.Integer<int32_t>("point");
    a.win = r.Integer<int32_t>("win");
    a.lose = r.Integer<int32_t>("lose");
    a.rankNum = r.Integer<int32_t>("rankNum");
    a.stageAward = r.Integer<uint8_t>("stageAward");
    const std::string awards = r.Text("awards");
    if (!r.ok()) return false;
    if (a.militaryRank == 0) return r.Fail("militaryRank", "must be 1 to 255"), false;
    // The negative test is made once for four numbers. The key "point" and the words after it form
    // one sentence, so the text of this reason must be changed together with the key.
    if (a.point < 0 || a.win < 0 || a.lose < 0 || a.rankNum < 0) return r.Fail("point", "and the counts must not be negative"), false;
    // Splits the awards by hand. For "3,5": the first comma is at 1, giving 3, and `from` becomes
    // 2; no further comma is found, so `end` is the length 3, giving 5, and `from` becomes 4,
    // which ends the loop. An empty text skips the loop and leaves no awards.
    size_t from = 0;
    while (from < awards.size()) {
        size_t end = awards.find(',', from);
        if (end == std::string::npos) end = awards.size();
        int rank = 0;
        const auto [ptr, ec] = std::from_chars(awards.data() + from, awards.data() + end, rank);
        // The whole piece must be digits: `ptr` has to reach the end of the piece, so "3x" is
        // refused, and so is an empty piece as in "3,,5". The range test is made on an int before
        // the cast to one byte.
        if (ec != std::errc() || ptr != awards.data() + end || rank < 1 || rank > 255)
            return r.Fail("awards", "must be ranks 1 to 255 joined by \",\""), false;
        a.awards.push_back(static_cast<uint8_t>(rank));
        from = end + 1;
    }
    if (!r.Has("fights")) return true;
    // Carries the result of the innermost list out of the callback. The reader of the fight is
    // spoiled as well, so the list of fights stops at the fight whose act was wrong.
    bool actsRead = true;
    const bool read = ReadList(r, "fights", a.fights, error, [error, &actsRead](Reader& f, WorldRealTimeFight& x) {
        x.matchSeconds = f.Number("matchSeconds");
        x.rivalName = f.Text("rivalName");
        x.rivalHeroNo = f.Integer<int32_t>("rivalHeroNo");
        x.rivalLevel = f.Integer<int32_t>("rivalLevel");
        x.rivalRank = f.Integer<uint8_t>("rivalRank");
        x.gameTime = f.Integer<int32_t>("gameTime");
        x.seconds = f.Number("seconds");
        x.won = f.Bool("won");
        x.point = f.Integer<int32_t>("point");
        if (f.Has("cards")) {
            const json* cards = f.Field("cards", &json::is_array, "a list of texts");
            // If "cards" is no list, Field has failed the reader and returned null; the loop
            // condition tests the pointer first and the loop is skipped. The cards are plain
            // texts, not objects, which is why ReadList is not used.
            for (size_t i = 0; cards && i < cards->size(); ++i) {
                if (!(*cards)[i].is_string()) {
                    f.Fail("cards", "must be a list of texts");
                    break;
                }
                x.cards.push_back((*cards)[i].get<std::string>());
            }
        }
        if (!f.ok()) return;
        // These tests sit behind the ok() return above, so the zeros that failed reads leave are
        // not mistaken for a bad time. `seconds` must be above 0 while `matchSeconds` may be 0, a
        // match found at once.
        if (x.matchSeconds < 0 || x.seconds <= 0) {
            f.Fail("seconds", "and matchSeconds must be a time ahead (seconds > 0, matchSeconds >= 0)");
            return;
        }
        if (x.rivalRank == 0 || x.point < 0 || x.gameTime <= 0) {
            f.Fail("rivalRank", "must be 1 to 255, with point >= 0 and gameTime > 0");
            return;
        }
        if (!f.Has("acts")) return;
        // Reads the moment and the kind first, then the fields that belong to that kind. A field
        // of another kind, such as "x" on an "attack", is not asked for here and is refused by the
        // search for unknown keys after the reading.
        actsRead = ReadList(f, "acts", x.acts, error, [](Reader& c, WorldRealTimeAct& y) {
            y.at = c.Number("at");
            y.kind = c.Text("kind");
            if (!c.ok()) return;
            if (y.at < 0) {
                c.Fail("at", "must not be negative");
            } else if (y.kind == "move") {
                y.x = c.Number("x");
                y.z = c.Number("z");
            } else if (y.kind == "skill") {
                y.skillNo = c.Integer<int32_t>("skillNo");
            } else if (y.kind != "attack") {
                c.Fail("kind", "must be \"move\", \"skill\" or \"attack\"");
            }
        });
        if (!actsRead) f.Spoil();
    });
    return read && actsRead;
}

// Section "arena": {"fights": [{fightType, mode, enemyName, blue: [army], red: [army]}],
// "rivals"?: [rival], "matches"?: [rival]}, a rival {arenaId, roleId, name, place, heroNo, level,
// fightValue}.
bool ReadArena(Reader& parent, std::vector<WorldArenaFight>& fights, std::vector<WorldArenaRival>& rivals,
               std::vector<WorldArenaRival>& matches, std::string* error) {
    // Fills three lists from one section, so it takes them separately instead of a single struct.
    // The fights are required once the section exists; the rivals and matches are optional.
    if (!parent.Has("arena")) return true;
    const json* o = parent.Field("arena", &json::is_object, "an object");
    if (!o) return false;
    Reader a(*o, "arena", error);
    bool armiesOk = true;
    if (!ReadList(a, "fights", fights, error, [&](Reader& r, WorldArenaFight& f) {
            f.fightType = r.Integer<int32_t>("fightType");
            if (r.ok() && f.fightType != 2 && f.fightType != 8 && f.fightType != 11 && f.fightType != 13)
                r.Fail("fightType", "must be 2, 8, 11 or 13");
            f.mode = r.Text("mode");
            f.enemyName = r.Text("enemyName");
            // The && keeps the red side from being read after the blue side has failed, so the
            // first message stands.
            if (r.ok()) armiesOk = ReadArmies(r, "blue", f.blue, error) && ReadArmies(r, "red", f.red, error);
            // Two kinds of failure arrive here. If a side was empty, ReadArmies has failed `r`
            // itself and this block is skipped. If an army was malformed, `r` is still good
            // although the message is written; it has to be failed so that the list stops. Fail
            // would write over the text, so the text is saved before and put back after.
            if (!armiesOk && r.ok()) {  // a list's element failed: keep its message, stop here
                const std::string kept = error ? *error : std::string();
                r.Fail("blue", "");
                if (error) *error = kept;
            }
        }))
        return false;
    // Shared by the two optional lists, which hold rows of the same shape. The place is tested
    // before the later fields are read, so a place of 0 is reported even if the level is missing
    // too.
    auto rival = [](Reader& r, WorldArenaRival& v) {
        v.arenaId = r.Integer<int32_t>("arenaId");
        v.roleId = r.Integer<int32_t>("roleId");
        v.name = r.Text("name");
        v.place = r.Integer<int32_t>("place");
        if (r.ok() && v.place < 1) r.Fail("place", "must be at least 1");
        v.heroNo = r.Integer<int32_t>("heroNo");
        v.level = r.Integer<int32_t>("level");
        v.fightValue = r.Integer<int32_t>("fightValue");
    };
    if (a.Has("rivals") && !ReadList(a, "rivals", rivals, error, rival)) return false;
    if (a.Has("matches") && !ReadList(a, "matches", matches, error, rival)) return false;
    return a.ok();
}

// Declared ahead because ReadDefence uses it and the definition stands further down, next to the
// fights it was written with.
bool ReadFight(Reader& parent, const char* key, WorldFight& fight, std::string* error);

// Section "rankings": {arena: [{place, arenaId, roleId, name, self?, heroNo, level}],
// realTime: [{place, roleId, name, self?, heroNo, level, militaryRank}]}; places from 1, each
// once per list, at most one row of the role itself per list (without roleId, name and level:
// the role's own).
bool ReadRankings(Reader& parent, WorldRankings& rankings, std::string* error) {
    // The two rankings go through one loop; the flag `arena` picks key, destination and the one
    // field that differs. Both lists are required when the section exists.
    if (!parent.Has("rankings")) return true;
    const json* o = parent.Field("rankings", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "rankings", error);
    for (const bool arena : {true, false}) {
        const char* key = arena ? "arena" : "realTime";
        std::vector<WorldRankRow>& rows = arena ? rankings.arena : rankings.realTime;
        if (!ReadList(r, key, rows, error, [arena](Reader& e, WorldRankRow& row) {
                row.place = e.Integer<int32_t>("place");
                if (e.ok() && row.place < 1) e.Fail("place", "must be at least 1");
                // Has comes first, so an absent "self" is false without failing the row. Writing
                // "self": false is allowed and means the same.
                row.self = e.Has("self") && e.Bool("self");
                // The role's own row leaves these out because they are known from elsewhere. They
                // are also not asked for, so a row with "self": true and a "name" is refused later
                // as holding an unknown field.
                if (!row.self) {
                    row.roleId = e.Integer<int32_t>("roleId");
                    row.name = e.Text("name");
                    row.level = e.Integer<int32_t>("level");
                }
                row.heroNo = e.Integer<int32_t>("heroNo");
                if (arena) row.arenaId = e.Integer<int32_t>("arenaId");
                else row.militaryRank = e.Integer<uint8_t>("militaryRank");
            }))
            return false;
        // Counts the role's own rows during the comparison of places. The places must differ
        // within a list but need not be consecutive or sorted: 1, 4, 2 passes, 1, 4, 1 fails at
        // the third row.
        int selves = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            selves += rows[i].self ? 1 : 0;
            for (size_t j = 0; j < i; ++j)
                if (rows[i].place == rows[j].place) {
                    if (error) *error = "field \"rankings." + std::string(key) + "[" + std::to_string(i) + "].place\" repeats rankings." + key + "[" + std::to_string(j) + "]";
                    return false;
                }
        }
        if (selves > 1) {
            if (error) *error = "field \"rankings." + std::string(key) + "\" has more than one row of the role itself";
            return false;
        }
    }
    return r.ok();
}

// Section "awaken" (optional): {fightValueGain}, a whole number (a negative gain is allowed).
bool ReadAwaken(Reader& parent, WorldAwaken& awaken, std::string* error) {
    if (!parent.Has("awaken")) return true;
    const json* o = parent.Field("awaken", &json::is_object, "an object");
    if (!o) return false;
    Reader a(*o, "awaken", error);
    awaken.fightValueGain = a.Integer<int32_t>("fightValueGain");
    return a.ok();
}

// Section "defence": {remainTime, stage: {type, chapter, no}, activities: [{activity, reply}], fight}.
bool ReadDefence(Reader& parent, WorldDefence& d, std::string* error) {
    // Without the section `present` stays unset and Check leaves the defence alone. When it is
    // there, everything in it is required, including the fight.
    if (!parent.Has("defence")) return true;
    const json* o = parent.Field("defence", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "defence", error);
    d.present = true;
    d.remainTime = r.Integer<uint8_t>("remainTime");
    // The stage gets its own reader with the full path spelled out. If "stage" is missing, `r` has
    // failed and the ok() test after the block ends the reading; if a field inside is wrong, the
    // inner reader holds the failure and the block returns by itself.
    if (const json* stage = r.Field("stage", &json::is_object, "an object")) {
        Reader st(*stage, "defence.stage", error);
        d.stageType = st.Integer<uint8_t>("type");
        d.stageChapter = st.Integer<int32_t>("chapter");
        d.stageNo = st.Integer<int32_t>("no");
        if (!st.ok()) return false;
    }
    if (!r.ok()) return false;
    if (!ReadList(r, "activities", d.activities, error, [](Reader& a, WorldDefenceActivity& x) {
            x.activity = a.Text("activity");
            x.reply = a.Text("reply");
        }))
        return false;
    if (!ReadFight(r, "fight", d.fight, error)) return false;
    return r.ok();
}

// Section "mutualAttack" (optional): {remainTime, opponents: [{difficulty, roleId, name, level,
// fightValue, heroes: [{heroNo, level, fightValue, quality?, star?}]}]}.
bool ReadMutualAttack(Reader& parent, WorldMutualAttack& m, std::string* error) {
    if (!parent.Has("mutualAttack")) return true;
    const json* o = parent.Field("mutualAttack", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "mutualAttack", error);
    m.present = true;
    m.remainTime = r.Integer<uint8_t>("remainTime");
    if (!r.ok()) return false;
    // Tells the outer function that a list of heroes failed, since ReadList reports by its result
    // and the opponent's reader is not marked. Once it is false, later opponents skip their
    // heroes, and the final && turns the section into a failure.
    bool heroesRead = true;
    const bool read = ReadList(r, "opponents", m.opponents, error, [error, &heroesRead](Reader& a, WorldMutualOpponent& x) {
        x.difficulty = a.Integer<int32_t>("difficulty");
        x.roleId = a.Integer<int32_t>("roleId");
        x.name = a.Text("name");
        x.level = a.Integer<int32_t>("level");
        x.fightValue = a.Integer<int32_t>("fightValue");
        if (!a.ok() || !heroesRead) return;
        heroesRead = ReadList(a, "heroes", x.heroes, error, [](Reader& h, WorldMutualHero& y) {
            y.heroNo = h.Integer<int32_t>("heroNo");
            y.level = h.Integer<int32_t>("level");
            y.fightValue = h.Integer<int32_t>("fightValue");
            if (h.Has("quality")) y.quality = h.Integer<int32_t>("quality");
            if (h.Has("star")) y.star = h.Integer<int32_t>("star");
        });
    });
    return read && heroesRead;
}

// Used for the items on the scene at the start of a team battle and again for those an act of kind
// "items" brings in. Both therefore obey the same rule on objId, and the key passed in only shapes
// the path.
bool ReadSceneItems(Reader& parent, const char* key, std::vector<WorldSceneItem>& items, std::string* error) {
    return ReadList(parent, key, items, error, [](Reader& r, WorldSceneItem& i) {
        i.objId = r.Integer<int32_t>("objId");
        i.itemType = r.Integer<uint8_t>("itemType");
        i.itemNo = r.Integer<int32_t>("itemNo");
        i.effectNo = r.Text("effectNo");
        i.x = r.Number("x");
        i.y = r.Number("y");
        i.z = r.Number("z");
        if (r.ok() && i.objId <= 0) r.Fail("objId", "must be above 0");
    });
}

// The counterpart for NPCs, used in the same two places. The tests form one chain, so a single
// reason is given even when side and hp are both wrong. Side is unsigned, which leaves the upper
// bound as the one to test.
bool ReadSceneNpcs(Reader& parent, const char* key, std::vector<WorldSceneNpc>& npcs, std::string* error) {
    return ReadList(parent, key, npcs, error, [](Reader& r, WorldSceneNpc& n) {
        n.objId = r.Integer<int32_t>("objId");
        n.side = r.Integer<uint8_t>("side");
        n.npcNo = r.Integer<int32_t>("npcNo");
        n.x = r.Number("x");
        n.z = r.Number("z");
        n.ry = r.Number("ry");
        n.hp = r.Integer<int32_t>("hp");
        if (!r.ok()) return;
        if (n.objId <= 0) r.Fail("objId", "must be above 0");
        else if (n.side > 2) r.Fail("side", "must be 0 (blue), 1 (red) or 2 (neither)");
        else if (n.hp <= 0) r.Fail("hp", "must be above 0");
    });
}

// Handles its own absence, so ReadTeamBattle can call it for "cards" and "prizes" without asking
// first. The number is a text because a prize may also be a keyword; CheckPrizeText decides later
// which texts are accepted, and here it merely must not be empty.
bool ReadTeamPrizes(Reader& parent, const char* key, std::vector<WorldTeamPrize>& prizes, std::string* error) {
    if (!parent.Has(key)) return true;
    return ReadList(parent, key, prizes, error, [](Reader& r, WorldTeamPrize& p) {
        p.no = r.Text("no");
        p.num = r.Integer<int32_t>("num");
        p.itemType = r.Integer<uint8_t>("itemType");
        if (r.ok() && (p.no.empty() || p.num <= 0)) r.Fail("num", "must be above 0, with a prize number");
    });
}

// {matchSeconds, gameTime, seconds, won, npcGwNo, rivals: [{name, heroNo, level}], items:
// [item], npcs: [npc], acts?: [{at, kind, ...}], cards?: [prize], prizes?: [prize]}.
bool ReadTeamBattle(Reader& r, WorldTeamBattle& b, std::string* error) {
    // Expects a reader already placed on the battle object, unlike the section readers that open
    // their own. The plain fields are tested before the lists, so a wrong duration is reported
    // ahead of a wrong NPC.
    b.matchSeconds = r.Number("matchSeconds");
    b.gameTime = r.Integer<int32_t>("gameTime");
    b.seconds = r.Number("seconds");
    b.won = r.Bool("won");
    b.npcGwNo = r.Text("npcGwNo");
    if (!r.ok()) return false;
    if (b.matchSeconds < 0 || b.seconds <= 0 || b.gameTime <= 0)
        return r.Fail("seconds", "and gameTime must be above 0, matchSeconds not negative"), false;
    if (!ReadList(r, "rivals", b.rivals, error, [](Reader& x, WorldTeamRival& v) {
            v.name = x.Text("name");
            v.heroNo = x.Integer<int32_t>("heroNo");
            v.level = x.Integer<int32_t>("level");
        }))
        return false;
    // The list has to be complete before its size can be judged. One to three rivals pass; an
    // empty list or a fourth player is refused under "rivals" and not under one element.
    if (b.rivals.empty() || b.rivals.size() > 3) return r.Fail("rivals", "must list one to three players"), false;
    if (!ReadSceneItems(r, "items", b.items, error) || !ReadSceneNpcs(r, "npcs", b.npcs, error)) return false;
    if (!ReadTeamPrizes(r, "cards", b.cards, error) || !ReadTeamPrizes(r, "prizes", b.prizes, error)) return false;
    if (!r.Has("acts")) return true;
    // The kind decides which fields are read, as for the acts of the real-time arena. A "destroy"
    // asks for an objId and nothing more, so a position given with it would count as an unknown
    // field.
    return ReadList(r, "acts", b.acts, error, [error](Reader& c, WorldTeamAct& a) {
        a.at = c.Number("at");
        a.kind = c.Text("kind");
        if (!c.ok()) return;
        if (a.at < 0) {
            c.Fail("at", "must not be negative");
        } else if (a.kind == "move") {
            a.objId = c.Integer<int32_t>("objId");
            a.x = c.Number("x");
            a.z = c.Number("z");
        } else if (a.kind == "destroy") {
            a.objId = c.Integer<int32_t>("objId");
        } else if (a.kind == "items") {
            // The nested path grows on its own: a bad item here is named like
            // "realTimeMutualAttack.battle.acts[3].items[0].objId". Its message is written by
            // then, so the act is spoiled and not failed with a new reason.
            if (!ReadSceneItems(c, "items", a.items, error)) c.Spoil();
        } else if (a.kind == "npcs") {
            if (!ReadSceneNpcs(c, "npcs", a.npcs, error)) c.Spoil();
        } else {
            c.Fail("kind", "must be \"move\", \"destroy\", \"items\" or \"npcs\"");
        }
    });
}

// Section "realTimeMutualAttack" (optional): {fightTimes, joiners: [{roleId, name, heroId, level,
// tempHeroId, fightValue, afterMs}], battle?: {...}}, at most two joiners.
bool ReadRealTimeMutual(Reader& parent, WorldRealTimeMutual& m, std::string* error) {
    if (!parent.Has("realTimeMutualAttack")) return true;
    const json* o = parent.Field("realTimeMutualAttack", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "realTimeMutualAttack", error);
    m.present = true;
    m.fightTimes = r.Integer<uint8_t>("fightTimes");
    if (!r.ok()) return false;
    // The joiners' arrival delays are taken in the order of the file and are not sorted or
    // compared with each other; a delay may be 0 but not negative.
    const bool read = ReadList(r, "joiners", m.joiners, error, [](Reader& a, WorldTeamJoiner& j) {
        j.roleId = a.Integer<int32_t>("roleId");
        j.name = a.Text("name");
        j.heroId = a.Integer<int32_t>("heroId");
        j.level = a.Integer<int32_t>("level");
        j.tempHeroId = a.Text("tempHeroId");
        j.fightValue = a.Integer<int32_t>("fightValue");
        j.afterMs = a.Integer<int32_t>("afterMs");
        if (a.ok() && j.afterMs < 0) a.Fail("afterMs", "must not be negative");
    });
    if (!read) return false;
    if (m.joiners.size() > 2) return r.Fail("joiners", "holds at most two players (a team has three places)"), false;
    if (!r.Has("battle")) return true;
    const json* b = r.Field("battle", &json::is_object, "an object");
    if (!b) return false;
    // Takes the path from the outer reader, "realTimeMutualAttack.battle", so the messages stay
    // right if the section's name is changed in one place.
    Reader battle(*b, r.Path("battle"), error);
    if (!ReadTeamBattle(battle, m.battle, error)) return false;
    // Set after the battle was read completely. The section's own `present` is set at the start,
    // because the section may exist without a battle.
    m.battle.present = true;
    return true;
}

// Section "worldBoss" (optional): {clock, npc, hp, allHp, growth, level, rank, bestHurt, todayHurt,
// nextChallengeIn, cooldown, resetPrice}.
bool ReadWorldBoss(Reader& parent, WorldBoss& b, std::string* error) {
    // Fields are read first, then tested one at a time so that the reason names the right one.
    // Rank, level, the two hurt values and nextChallengeIn have no bound beyond their type here.
    if (!parent.Has("worldBoss")) return true;
    const json* o = parent.Field("worldBoss", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "worldBoss", error);
    b.clock = r.Text("clock");
    b.npc = r.Integer<int32_t>("npc");
    b.hp = r.Integer<int32_t>("hp");
    b.allHp = r.Integer<int32_t>("allHp");
    b.growth = r.Integer<int32_t>("growth");
    b.level = r.Integer<int32_t>("level");
    b.rank = r.Integer<int32_t>("rank");
    b.bestHurt = r.Integer<int64_t>("bestHurt");
    b.todayHurt = r.Integer<int64_t>("todayHurt");
    b.nextChallengeIn = r.Integer<int32_t>("nextChallengeIn");
    b.cooldown = r.Integer<int32_t>("cooldown");
    b.resetPrice = r.Integer<int32_t>("resetPrice");
    if (!r.ok()) return false;
    if (!b.clock.empty()) {
        const auto colon = b.clock.find(':');
        // Tests the form before the numbers. "08:30" has length 5, its first colon at 2 and digits
        // at 0, 1, 3 and 4. The casts to unsigned char are needed because std::isdigit is
        // undefined for negative values, which bytes outside ASCII give where char is signed.
        const bool shaped = b.clock.size() == 5 && colon == 2 && std::isdigit(static_cast<unsigned char>(b.clock[0])) &&
                            std::isdigit(static_cast<unsigned char>(b.clock[1])) &&
                            std::isdigit(static_cast<unsigned char>(b.clock[3])) &&
                            std::isdigit(static_cast<unsigned char>(b.clock[4]));
        // `shaped` is tested first, so std::stoi sees two digits and cannot throw. "24:00" fails
        // on the hour and "12:60" on the minute. An empty clock skips the block and is accepted.
        if (!shaped || std::stoi(b.clock.substr(0, 2)) > 23 || std::stoi(b.clock.substr(3)) > 59)
            return r.Fail("clock", "must be \"hh:mm\" (00:00 to 23:59) or empty"), false;
    }
    if (b.npc < 1) return r.Fail("npc", "must be at least 1"), false;
    if (b.hp < 0) return r.Fail("hp", "must not be negative"), false;
    if (b.allHp < 0) return r.Fail("allHp", "must not be negative"), false;
    if (b.growth < 0) return r.Fail("growth", "must not be negative"), false;
    if (b.cooldown < 0) return r.Fail("cooldown", "must not be negative"), false;
    if (b.resetPrice < 0) return r.Fail("resetPrice", "must not be negative"), false;
    return true;
}

// Section "campaign" (optional): {resetNum, lastGate, heroes: [{heroId, deployPos, heroStatus,
// cutHp}], gates: [{battleNo, defendRoleName, prizeTaken, defenders: [{heroNo, deployPos, level,
// star, quality, fightValue}], prizes: [{no, num}]}], blue: [armies], red: [armies]}.
bool ReadCampaign(Reader& parent, WorldCampaign& c, std::string* error) {
    // Reads the role's deployed heroes, then the gates with their nested lists, then the two sides
    // of the fight. The gates must be complete before lastGate can be compared with them.
    if (!parent.Has("campaign")) return true;
    const json* o = parent.Field("campaign", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "campaign", error);
    c.resetNum = r.Integer<int32_t>("resetNum");
    c.lastGate = r.Integer<int32_t>("lastGate");
    if (!r.ok()) return false;
    if (!ReadList(r, "heroes", c.heroes, error, [](Reader& h, WorldCampaignHero& e) {
            e.heroId = h.Integer<int32_t>("heroId");
            e.deployPos = h.Integer<uint8_t>("deployPos");
            e.heroStatus = h.Integer<uint8_t>("heroStatus");
            e.cutHp = h.Integer<int32_t>("cutHp");
            // A hero may have deployPos 0, while a gate's defender below must have 1 to 5. The
            // field is unsigned, so the upper bound is the one left to test.
            if (h.ok() && e.deployPos > 5) h.Fail("deployPos", "must be a slot from 0 to 5");
        }))
        return false;
    // Shared by the two nested lists of a gate. The prizes are read only if the defenders
    // succeeded, so a later error cannot replace the first message; at the end of the callback the
    // flag spoils the gate's reader and the list of gates stops.
    bool nestedOk = true;
    if (!ReadList(r, "gates", c.gates, error, [&](Reader& g, WorldCampaignGate& e) {
            e.battleNo = g.Integer<int32_t>("battleNo");
            e.defendRoleName = g.Text("defendRoleName");
            e.prizeTaken = g.Bool("prizeTaken");
            if (!g.ok()) return;
            nestedOk = ReadList(g, "defenders", e.defenders, error, [](Reader& d, WorldCampaignDefender& v) {
                v.heroNo = d.Integer<int32_t>("heroNo");
                v.deployPos = d.Integer<uint8_t>("deployPos");
                v.level = d.Integer<int32_t>("level");
                v.star = d.Integer<int32_t>("star");
                v.quality = d.Integer<int32_t>("quality");
                v.fightValue = d.Integer<int32_t>("fightValue");
                if (d.ok() && (v.deployPos < 1 || v.deployPos > 5)) d.Fail("deployPos", "must be a slot from 1 to 5");
            });
            // A shape for the reading alone: the callback fills named fields, and the loop after
            // it moves on to the pairs that the gate stores, with the prize text first and the
            // amount second.
            struct Prize {
                std::string no;
                int32_t num = 0;
            };
            std::vector<Prize> prizes;
            if (nestedOk)
                nestedOk = ReadList(g, "prizes", prizes, error, [](Reader& p, Prize& v) {
                    v.no = p.Text("no");
                    v.num = p.Integer<int32_t>("num");
                });
            for (const Prize& p : prizes) e.prizes.emplace_back(p.no, p.num);
            if (!nestedOk) g.Spoil();
        }))
        return false;
    if (!ReadArmies(r, "blue", c.blue, error) || !ReadArmies(r, "red", c.red, error)) return false;
    // A value of -1 skips the comparison and means no gate. Any other value must equal a gate's
    // battleNo, so code following lastGate finds its gate.
    if (c.lastGate != -1 && std::none_of(c.gates.begin(), c.gates.end(), [&](const WorldCampaignGate& g) { return g.battleNo == c.lastGate; }))
        return r.Fail("lastGate", "must name one of the gates or be -1"), false;
    return r.ok();
}

// Reads the fights of the "fights" section and the one inside "defence". Armies, starsMet, prizes,
// money and exp are required; the cards are not. `parent` supplies the path, for instance
// "fights.stage" or "defence.fight".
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
    if (f.Has("cards")) {
        const json* cards = f.Field("cards", &json::is_array, "a list");
        if (!cards) return false;
        for (const json& v : *cards) {
            // The elements are bare numbers, so the test is made on the JSON value. The 64-bit
            // comparison comes before the 32-bit read; 0 and negative numbers are refused along
            // with those above INT32_MAX.
            if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > INT32_MAX)
                return f.Fail("cards", "must hold item numbers"), false;
            fight.cards.push_back(v.get<int32_t>());
        }
    }
    return f.ok();
}

// Fails `key` when `value` is below 0 (prices, counts and times of the shops).
template <class Int>
Int NotNegative(Reader& r, const char* key) {
    // A failed read gives 0, which passes the test, so the reason of the first failure stands. A
    // negative value is still returned after it is refused; callers store it and rely on the
    // reader's ok() to drop the whole object.
    const Int value = r.Integer<Int>(key);
    if (value < 0) r.Fail(key, "must not be negative");
    return value;
}

// The common form of buying money, stamina, energy and skill points: price, gain and allowance.
// The returned false comes from the inner reader and does not mark `parent`, so the caller has to
// return on it.
bool ReadGoldBuy(Reader& parent, const char* key, WorldGoldBuy& buy, std::string* error) {
    const json* o = parent.Field(key, &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, parent.Path(key), error);
    buy.price = NotNegative<int32_t>(r, "price");
    buy.gain = NotNegative<int32_t>(r, "gain");
    buy.allowance = NotNegative<int32_t>(r, "allowance");
    return r.ok();
}

// Two lists keep the ranked value under different keys, "param" in the general ranks and "score"
// in the mutual one. Passing the key lets both share this code and still be named correctly in a
// message.
void ReadRankEntry(Reader& r, WorldRankEntry& e, const char* valueKey) {
    e.roleId = r.Integer<int32_t>("roleId");
    e.name = r.Text("name");
    e.heroNo = r.Integer<int32_t>("heroNo");
    e.level = r.Integer<int32_t>("level");
    e.param = r.Integer<int64_t>(valueKey);
}

// The "shops" section: stores, gold purchases, rank lists.
bool ReadShops(Reader& top, WorldShops& shops, std::string* error) {
    // Reads the whole shop section in the order of the file's description: stores, purchases,
    // ranks. The later part uses `sh` for plain fields without a test after each one; the final
    // return asks `sh` and `m` together.
    const json* o = top.Field("shops", &json::is_object, "an object");
    if (!o) return false;
    Reader sh(*o, "shops", error);
    if (!ReadList(sh, "stores", shops.stores, error, [error](Reader& r, WorldStore& store) {
            store.storeType = r.Integer<uint8_t>("storeType");
            store.currencyType = r.Integer<uint8_t>("currencyType");
            store.refreshIn = NotNegative<int32_t>(r, "refreshIn");
            store.refreshCost = NotNegative<int32_t>(r, "refreshCost");
            store.currencyNum = NotNegative<int64_t>(r, "currencyNum");
            if (r.Has("leaveIn")) store.leaveIn = NotNegative<int32_t>(r, "leaveIn");
            // Each price is an object like {"price": 50}, because ReadList works on objects. It
            // writes straight into a list of numbers. When it fails, the message is written and
            // Failed merely stops the store from being added.
            if (r.Has("refreshPrices") &&
                !ReadList(r, "refreshPrices", store.refreshPrices, error,
                          [](Reader& p, int32_t& price) { price = NotNegative<int32_t>(p, "price"); }))
                r.Failed();
            if (!ReadList(r, "items", store.items, error, [](Reader& i, WorldStoreItem& item) {
                    item.id = i.Integer<int32_t>("id");
                    item.itemNo = i.Integer<int32_t>("itemNo");
                    item.itemNum = NotNegative<int32_t>(i, "itemNum");
                    item.costType = i.Integer<uint8_t>("costType");
                    item.costNum = NotNegative<int32_t>(i, "costNum");
                    if (i.Has("position")) item.position = NotNegative<int32_t>(i, "position");
                }))
                r.Failed();
        }))
        return false;
    // A store is known by its type, so a second one of the same type would be out of reach or
    // ambiguous. The test needs the finished list and names the later of the two.
    for (size_t i = 0; i < shops.stores.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (shops.stores[i].storeType == shops.stores[j].storeType)
                return sh.Fail("stores[" + std::to_string(i) + "].storeType", "repeats stores[" + std::to_string(j) + "]"), false;
    if (!ReadGoldBuy(sh, "money", shops.money, error)) return false;
    shops.moneyBatch = NotNegative<int32_t>(sh, "moneyBatch");
    if (sh.Has("moneyMuls") &&
        !ReadList(sh, "moneyMuls", shops.moneyMuls, error, [](Reader& m, float& mul) {
            mul = m.Number("mul");
            // The range is written as a negated "inside", which turns away values on either side
            // of 0 to 100 and accepts both bounds.
            if (m.ok() && !(mul >= 0.0f && mul <= 100.0f)) m.Fail("mul", "must be from 0 to 100");
        }))
        return false;
    shops.openShopPrice = NotNegative<int32_t>(sh, "openShopPrice");
    if (!ReadGoldBuy(sh, "stamina", shops.stamina, error) || !ReadGoldBuy(sh, "energy", shops.energy, error)) return false;
    if (sh.Has("skillPoints") && !ReadGoldBuy(sh, "skillPoints", shops.skillPoints, error)) return false;
    // Each rank list holds its entries and the role's own row in it. The entries are read through
    // ReadRankEntry, with perMax added here because the mutual rank further down has no such
    // field.
    if (!ReadList(sh, "ranks", shops.ranks, error, [error](Reader& r, WorldRank& rank) {
            rank.rankType = r.Integer<int32_t>("rankType");
            if (!ReadList(r, "entries", rank.entries, error, [](Reader& e, WorldRankEntry& entry) {
                    ReadRankEntry(e, entry, "param");
                    entry.perMax = e.Integer<int64_t>("perMax");
                }))
                r.Failed();
            rank.myRank = r.Integer<int32_t>("myRank");
            rank.myParam = r.Integer<int64_t>("myParam");
            rank.myPerMax = r.Integer<int64_t>("myPerMax");
        }))
        return false;
    const json* mutual = sh.Field("mutualRank", &json::is_object, "an object");
    if (!mutual) return false;
    Reader m(*mutual, "shops.mutualRank", error);
    if (!ReadList(m, "entries", shops.mutualRank, error, [](Reader& e, WorldRankEntry& entry) { ReadRankEntry(e, entry, "score"); }))
        return false;
    shops.mutualMyRank = m.Integer<int32_t>("myRank");
    shops.mutualMyValue = m.Integer<int32_t>("myValue");
    return m.ok() && sh.ok();
}

// The section "worldMap": {at {x, z}, protection, view, players [{roleId, name, heroNo, level,
// x, z, status, protection, cart (optional)}], npcs [numbers]}.
bool ReadWorldMap(Reader& parent, WorldMapState& map, std::string* error) {
    // This section is required. Its plain fields and the two nested values are fetched first and
    // judged together below.
    const json* o = parent.Field("worldMap", &json::is_object, "an object");
    if (!o) return false;
    Reader m(*o, "worldMap", error);
    const json* at = m.Field("at", &json::is_object, "an object");
    map.protection = m.Integer<int16_t>("protection");
    map.view = static_cast<float>(m.Number("view"));
    const json* npcs = m.Field("npcs", &json::is_array, "a list");
    // One test covers `at` and `npcs`: Field returns null only together with a failed reader. The
    // dereferences further down depend on this line standing before them.
    if (!m.ok()) return false;
    Reader a(*at, "worldMap.at", error);
    map.x = static_cast<float>(a.Number("x"));
    map.z = static_cast<float>(a.Number("z"));
    if (!a.ok()) return false;
    if (map.protection < 0) return m.Fail("protection", "must not be negative"), false;
    if (map.view <= 0) return m.Fail("view", "must be above 0"), false;
    if (!ReadList(m, "players", map.players, error, [](Reader& r, MapPlayer& p) {
            p.role.roleId = r.Integer<int32_t>("roleId");
            p.role.name = r.Text("name");
            p.role.heroNo = r.Integer<int32_t>("heroNo");
            p.level = r.Integer<int32_t>("level");
            p.x = static_cast<float>(r.Number("x"));
            p.z = static_cast<float>(r.Number("z"));
            p.status = r.Integer<uint8_t>("status");
            p.protection = r.Integer<int16_t>("protection");
            if (r.Has("cart")) p.cart = r.Integer<uint8_t>("cart");
        }))
        return false;
    for (size_t i = 0; i < map.players.size(); ++i) {
        const std::string path = "worldMap.players[" + std::to_string(i) + "]";
        MapPlayer& player = map.players[i];
        // The tests after the list write their reasons directly with a path built here, as the
        // element's reader no longer exists. They must keep the `field "PATH"` form like those
        // made by Reader.
        if (player.status > 6) {
            if (error) *error = "field \"" + path + ".status\" must be 0 to 6";
            return false;
        }
        if (player.cart > 5) {
            if (error) *error = "field \"" + path + ".cart\" must be 1 to 5";
            return false;
        }
        // An escorting player without a cart kind drives the plain cart.
        if (player.status >= 4 && player.cart == 0) player.cart = 1;
        // The map's players are told apart by role id, so an id may appear once. The comparison is
        // among the players listed and does not look at the account's own roles.
        for (size_t j = 0; j < i; ++j)
            if (map.players[i].role.roleId == map.players[j].role.roleId) {
                if (error) *error = "field \"" + path + ".roleId\" repeats worldMap.players[" + std::to_string(j) + "]";
                return false;
            }
    }
    // Plain numbers again, so no reader per element. The bounds are compared at 64 bits before the
    // value is read as int32_t. Whether a row exists for the number is left to Check.
    for (size_t i = 0; i < npcs->size(); ++i) {
        const json& n = (*npcs)[i];
        if (!n.is_number_integer() || n.get<long long>() < INT32_MIN || n.get<long long>() > INT32_MAX) {
            if (error) *error = "field \"worldMap.npcs[" + std::to_string(i) + "]\" must be a whole number";
            return false;
        }
        map.npcs.push_back(n.get<int32_t>());
    }
    return true;
}

// The optional section "roleChecks": {cartSilver, cartRobberiesLeft}.
bool ReadRoleChecks(Reader& parent, WorldRoleChecks& c, std::string* error) {
    // Optional, with both fields required once it is there. The count needs no sign test because
    // its type is unsigned and Integer has refused negative numbers already.
    if (!parent.Has("roleChecks")) return true;
    const json* o = parent.Field("roleChecks", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "roleChecks", error);
    c.cartSilver = r.Integer<int32_t>("cartSilver");
    c.cartRobberiesLeft = r.Integer<uint8_t>("cartRobberiesLeft");
    if (!r.ok()) return false;
    if (c.cartSilver < 0) return r.Fail("cartSilver", "must not be negative"), false;
    return true;
}

// The section "escort": {escortsLeft, robberiesLeft, cart, freeRefreshes, refreshes,
// refreshPrice, bestCartPrice, silver, routeSeconds}.
bool ReadEscort(Reader& parent, WorldEscort& e, std::string* error) {
    // Required, and read in one run before the tests. The five counters are single bytes, so a
    // value above 255 or below 0 fails in Integer; cart is the one byte with a narrower range, 1
    // to 5.
    const json* o = parent.Field("escort", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "escort", error);
    e.escortsLeft = r.Integer<uint8_t>("escortsLeft");
    e.robberiesLeft = r.Integer<uint8_t>("robberiesLeft");
    e.cart = r.Integer<uint8_t>("cart");
    e.freeRefreshes = r.Integer<uint8_t>("freeRefreshes");
    e.refreshes = r.Integer<uint8_t>("refreshes");
    e.refreshPrice = r.Integer<int32_t>("refreshPrice");
    e.bestCartPrice = r.Integer<int32_t>("bestCartPrice");
    e.silver = r.Integer<int32_t>("silver");
    e.routeSeconds = r.Number("routeSeconds");
    if (!r.ok()) return false;
    if (e.cart < 1 || e.cart > 5) return r.Fail("cart", "must be 1 to 5"), false;
    if (e.refreshPrice < 0) return r.Fail("refreshPrice", "must not be negative"), false;
    if (e.bestCartPrice < 0) return r.Fail("bestCartPrice", "must not be negative"), false;
    if (e.silver < 0) return r.Fail("silver", "must not be negative"), false;
    if (e.routeSeconds < 0) return r.Fail("routeSeconds", "must not be negative"), false;
    return true;
}

// The section "mines": {made, limit, bought, buyPrice, onMap [{mineId, position, mineNo,
// occupiers}], own [{mineId, pointId, minutesLeft}], others? [{mineId, roleId, name, heroNo,
// level, fightValue, minutesAgo, minutesLeft}], records? [{mineNo, position, fightResult,
// helpRoleId?, attackName, attackHeroNo, attackLevel, getNum, minutesAgo}], reward [{itemNo,
// count}], fights? {guards, minutes?, blue [army], defenders [{name, armies [army]}]}}.
// Section "chest" (optional: no free draws, every draw refused): {limit, used, silverMinutes,
// goldHours, heroHours, goldDraws, heroDraws, lastSilverSeconds, lastGoldSeconds,
// lastHeroSeconds, draws [{kind, price, items [{id, itemNo, itemNum, itemType}]}]}.
bool ReadChest(Reader& parent, WorldChest& c, std::string* error) {
    if (!parent.Has("chest")) return true;
    const json* o = parent.Field("chest", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "chest", error);
    c.clocks.limit = r.Integer<uint8_t>("limit");
    c.clocks.used = r.Integer<uint8_t>("used");
    c.clocks.silverMinutes = r.Integer<uint8_t>("silverMinutes");
    c.clocks.goldHours = r.Integer<uint8_t>("goldHours");
    c.clocks.heroHours = r.Integer<uint8_t>("heroHours");
    c.clocks.goldDraws = r.Integer<uint8_t>("goldDraws");
    c.clocks.heroDraws = r.Integer<uint8_t>("heroDraws");
    c.lastSilverSeconds = r.Integer<int32_t>("lastSilverSeconds");
    c.lastGoldSeconds = r.Integer<int32_t>("lastGoldSeconds");
    c.lastHeroSeconds = r.Integer<int32_t>("lastHeroSeconds");
    if (!r.ok()) return false;
    // Equal is allowed and means the free draws are used up: limit 5 with used 5 passes, used 6 is
    // refused. The two values are bytes, so the test runs after the reads have succeeded.
    if (c.clocks.used > c.clocks.limit) return r.Fail("used", "must not exceed \"chest.limit\""), false;
    if (!ReadList(r, "draws", c.draws, error, [error](Reader& e, peers::chest::Draw& d) {
            d.kind = e.Integer<uint8_t>("kind");
            d.price = e.Integer<int32_t>("price");
            if (!e.ok()) return;
            // The callback returns void, so the null from Fail cannot be returned. The comma with
            // `void()` gives the whole expression the type void and still leaves the callback
            // here, before the items are read.
            if (d.kind < 1 || d.kind > 8 || d.kind == 5 || d.kind == 6) return e.Fail("kind", "must be 1, 2, 3, 4, 7 or 8"), void();
            if (d.price < 0) return e.Fail("price", "must not be negative"), void();
            const bool itemsRead = ReadList(e, "items", d.items, error, [](Reader& i, peers::chest::Item& item) {
                item.id = i.Integer<int32_t>("id");
                item.itemNo = i.Integer<int32_t>("itemNo");
                item.itemNum = i.Integer<uint8_t>("itemNum");
                item.itemType = i.Integer<uint8_t>("itemType");
            });
            if (!itemsRead) e.Failed();
        }))
        return false;
    // A draw is found by its kind, so each accepted kind may appear once. With six accepted kinds,
    // a valid section holds at most six draws.
    for (size_t i = 0; i < c.draws.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (c.draws[i].kind == c.draws[j].kind) {
                if (error) *error = "field \"chest.draws[" + std::to_string(i) + "].kind\" repeats chest.draws[" + std::to_string(j) + "]";
                return false;
            }
    return true;
}

// Section "snatch" (optional): {rivals [{roleName, roleLevel, probability, heroNo, isNPC}],
// noRivalFor [stoneNo], safeSeconds, boughtSeconds, price, lootSuccess, fightSuccess, money,
// exp, cards [itemNo]}.
bool ReadStore(Reader& parent, WorldStoreSdk& store, std::string* error) {
    // Reads the store's options, accounts and sessions, then the optional top-up part. The order
    // of the lists is free of cross-checks here: a session's aid is not compared with the
    // accounts.
    if (!parent.Has("store")) return true;
    const json* o = parent.Field("store", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "store", error);
    store.present = true;
    store.options.accessPassword = r.Text("accessPassword");
    store.options.accessSeed = r.Text("accessSeed");
    store.options.appKey = r.Text("appKey");
    store.options.appId = r.Text("appId");
    if (!r.ok()) return false;
    if (!ReadList(r, "accounts", store.options.accounts, error, [&store](Reader& a, peers::StoreScripts::Account& account) {
            account.name = a.Text("account");
            account.password = a.Text("password");
            account.aid = a.Text("aid");
            // Files the coins under the account's aid, so the aid has to be read on the line
            // before. An account without "coins" gets no entry in this list, which differs from an
            // entry of 0.
            if (a.Has("coins")) store.coins.emplace_back(account.aid, NotNegative<int64_t>(a, "coins"));
        }))
        return false;
    if (r.Has("sessions") && !ReadList(r, "sessions", store.sessions, error, [](Reader& a, std::pair<std::string, std::string>& s) {
            s.first = a.Text("identity");
            s.second = a.Text("aid");
        }))
        return false;
    // Ends the section when there is no top-up part, with the result of the reads so far.
    // topUpPresent then keeps its default.
    if (!r.ok() || !r.Has("topUp")) return r.ok();
    // "topUp": {gameId, accessId, accessType, captcha, platforms [{id, name?, cards [{id, price,
    // money, currencyName, cardName, paymentId, properties? (SMS carrier kind)}]}], phoneCards?,
    // prepaidCards?, sms?}
    const json* t = r.Field("topUp", &json::is_object, "an object");
    if (!t) return false;
    Reader u(*t, "store.topUp", error);
    peers::TopUpScripts::Options& top = store.topUp;
    top.gameId = u.Text("gameId");
    top.accessId = u.Text("accessId");
    top.accessType = u.Text("accessType");
    top.captcha = u.Bool("captcha");
    // A shape for the reading alone. In the file a platform holds its name, cards and SMS kinds
    // together; the options keep them in separate maps, so the platforms are gathered first and
    // distributed in the loop after the list.
    struct Platform {
        int id = 0;
        std::string name;
        std::vector<peers::TopUpScripts::Card> cards;
        std::map<int, std::string> kinds;
    };
    std::vector<Platform> platforms;
    if (!u.ok() || !ReadList(u, "platforms", platforms, error, [error](Reader& p, Platform& platform) {
            platform.id = p.Integer<int>("id");
            if (p.Has("name")) platform.name = p.Text("name");
            if (!p.ok() || !ReadList(p, "cards", platform.cards, error, [&platform](Reader& c, peers::TopUpScripts::Card& card) {
                    card.id = c.Integer<int>("id");
                    // Keyed by the card's id, which therefore has to be read on the line above. A
                    // card without "properties" gets no kind.
                    if (c.Has("properties")) platform.kinds[card.id] = c.Text("properties");  // SMS carrier kind
                    card.price = c.Number("price");
                    card.money = c.Number("money");
                    card.currencyName = c.Text("currencyName");
                    card.cardName = c.Text("cardName");
                    card.paymentId = c.Text("paymentId");
                }))
                p.Spoil();
        }))
        return false;
    // Spreads each platform over the maps by its id. A platform without a name adds no name entry,
    // so the map tells named platforms from unnamed ones. The cards are moved out, which empties
    // `p.cards`; nothing reads it afterwards.
    for (Platform& p : platforms) {
        if (!p.name.empty()) top.platformNames[p.id] = p.name;
        top.cards[p.id] = std::move(p.cards);
        top.sms.kinds.insert(p.kinds.begin(), p.kinds.end());
    }
    // "sms" (optional): {unitName, text, number} of the SMS amounts and orders.
    if (u.ok() && u.Has("sms")) {
        const json* m = u.Field("sms", &json::is_object, "an object");
        if (!m) return false;
        Reader sms(*m, "store.topUp.sms", error);
        top.sms.unitName = sms.Text("unitName");
        top.sms.text = sms.Text("text");
        top.sms.number = sms.Text("number");
        if (!sms.ok()) return false;
    }
    // Optional "phoneCards" [{number, password}] and "prepaidCards" [{number, password, coins}]:
    // the cards the phone-card and prepaid-card routes take, each once.
    for (auto [key, list] : {std::pair{"phoneCards", &top.phoneCards}, std::pair{"prepaidCards", &top.prepaidCards}}) {
        // Recognises the list by its address instead of its key. The coins are asked for on
        // prepaid cards alone, so a phone card with "coins" is refused later as holding an unknown
        // field.
        const bool prepaid = list == &top.prepaidCards;
        if (u.Has(key) && !ReadList(u, key, *list, error, [prepaid](Reader& c, peers::TopUpScripts::Options::CardCode& card) {
                card.number = c.Text("number");
                card.password = c.Text("password");
                if (prepaid) card.coins = NotNegative<int64_t>(c, "coins");
            }))
            return false;
    }
    store.topUpPresent = true;
    return u.ok();
}

bool ReadSnatch(Reader& parent, WorldSnatch& n, std::string* error) {
    // The plain fields come first because the test at the end joins one of them, fightSuccess,
    // with the size of a list.
    if (!parent.Has("snatch")) return true;
    const json* o = parent.Field("snatch", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "snatch", error);
    n.safeSeconds = NotNegative<int64_t>(r, "safeSeconds");
    n.boughtSeconds = NotNegative<int64_t>(r, "boughtSeconds");
    n.price = NotNegative<int32_t>(r, "price");
    n.lootSuccess = r.Integer<uint8_t>("lootSuccess");
    n.fightSuccess = r.Integer<uint8_t>("fightSuccess");
    n.money = NotNegative<int32_t>(r, "money");
    n.exp = NotNegative<int32_t>(r, "exp");
    if (!r.ok()) return false;
    // The two results are numbered differently: lootSuccess is 1 or 2, fightSuccess 0 or 1.
    // Writing 0 for a failed loot is therefore refused.
    if (n.lootSuccess != 1 && n.lootSuccess != 2) return r.Fail("lootSuccess", "must be 1 or 2"), false;
    if (n.fightSuccess > 1) return r.Fail("fightSuccess", "must be 0 or 1"), false;
    if (!ReadList(r, "rivals", n.rivals, error, [](Reader& e, WorldSnatchRival& rival) {
            rival.roleName = e.Text("roleName");
            rival.roleLevel = e.Integer<int32_t>("roleLevel");
            rival.probability = e.Integer<uint8_t>("probability");
            rival.heroNo = e.Integer<int32_t>("heroNo");
            rival.isNPC = e.Integer<uint8_t>("isNPC");
            if (e.ok() && rival.isNPC > 1) e.Fail("isNPC", "must be 0 or 1");
        }))
        return false;
    // Reads an optional list of whole numbers. It answers true for an absent key, leaving the list
    // empty, so the caller can join two calls with || and treat false as an error in either.
    auto numbers = [&r](const char* key, std::vector<int32_t>& out) {
        if (!r.Has(key)) return true;
        const json* list = r.Field(key, &json::is_array, "a list");
        if (!list) return false;
        for (const json& v : *list) {
            if (!v.is_number_integer()) return r.Fail(key, "must hold whole numbers"), false;
            out.push_back(v.get<int32_t>());
        }
        return true;
    };
    if (!numbers("noRivalFor", n.noRivalFor) || !numbers("cards", n.cards)) return false;
    // A won fight shows prizes to choose from, so the cards must be exactly three then. With
    // fightSuccess 0 the cards may be missing or of another number.
    if (n.fightSuccess == 1 && n.cards.size() != 3) return r.Fail("cards", "must hold three prizes"), false;
    return true;
}

// Section "magic" (optional: no items): the role's items (each field required) and the level-ups.
bool ReadMagic(Reader& parent, WorldMagic& m, std::string* error) {
    // The file's keys are not the names of the fields: "id" goes to weaponId, "number" to weaponNo
    // and "experience" to exp. Messages about an item have to use the file's keys, as the tests
    // below do.
    if (!parent.Has("magic")) return true;
    const json* o = parent.Field("magic", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "magic", error);
    if (!ReadList(r, "items", m.items, error, [](Reader& e, peers::magic::Item& item) {
            item.weaponId = e.Integer<int32_t>("id");
            item.weaponNo = e.Integer<int32_t>("number");
            item.level = e.Integer<int16_t>("level");
            item.exp = e.Integer<int32_t>("experience");
            item.position = e.Integer<uint8_t>("position");
        }))
        return false;
    if (!ReadList(r, "levelUps", m.levelUps, error, [](Reader& e, peers::magic::LevelUp& up) {
            up.level = e.Integer<int16_t>("level");
            up.toLevel = e.Integer<int16_t>("toLevel");
            up.toExp = e.Integer<int32_t>("toExperience");
        }))
        return false;
    // Writes the reason directly. The readers of the elements are gone by now, and the path is
    // built by the caller, so going through `r` would put "magic." in front a second time.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    for (size_t i = 0; i < m.items.size(); ++i) {
        // The opening quote of the path is in this text and the closing one is not; each use below
        // adds its field and closes it. Item 2 with level 0 gives `field "magic.items[2].level"
        // must be at least 1`.
        const std::string at = "field \"magic.items[" + std::to_string(i) + "]";
        if (m.items[i].position > 6) return fail(at + ".position\" must be 0 to 6");
        if (m.items[i].level < 1) return fail(at + ".level\" must be at least 1");
        for (size_t j = 0; j < i; ++j)
            if (m.items[i].weaponId == m.items[j].weaponId)
                return fail(at + ".id\" repeats magic.items[" + std::to_string(j) + "]");
    }
    return true;
}

bool ReadSoldiers(Reader& parent, WorldSoldiers& w, std::string* error) {
    // Each level is a pair of the soldier kind and its level. The remaining fields describe one
    // upgrade: its silver, the item it takes, how many the role has and whether it succeeds.
    if (!parent.Has("soldiers")) return true;
    const json* o = parent.Field("soldiers", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "soldiers", error);
    w.present = true;
    if (!ReadList(r, "levels", w.levels, error, [](Reader& e, std::pair<uint8_t, int32_t>& level) {
            level.first = e.Integer<uint8_t>("kind");
            level.second = e.Integer<int32_t>("level");
        }))
        return false;
    w.upgradeSilver = r.Integer<int32_t>("upgradeSilver");
    w.itemNo = r.Integer<int32_t>("itemNo");
    w.items = r.Integer<int32_t>("items");
    w.nextSucceeds = r.Bool("nextSucceeds");
    if (!r.ok()) return false;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // A kind may be listed once and must be 1 to 5, so five entries are the most a valid section
    // has. A kind that is not listed is no error here. The path text is left open at the quote as
    // in ReadMagic.
    for (size_t i = 0; i < w.levels.size(); ++i) {
        const std::string at = "field \"soldiers.levels[" + std::to_string(i) + "]";
        if (w.levels[i].first < 1 || w.levels[i].first > 5) return fail(at + ".kind\" must be 1 to 5");
        if (w.levels[i].second < 0) return fail(at + ".level\" must not be negative");
        for (size_t j = 0; j < i; ++j)
            if (w.levels[i].first == w.levels[j].first)
                return fail(at + ".kind\" repeats soldiers.levels[" + std::to_string(j) + "]");
    }
    if (w.upgradeSilver < 0) return fail("field \"soldiers.upgradeSilver\" must not be negative");
    if (w.items < 0) return fail("field \"soldiers.items\" must not be negative");
    return true;
}

bool ReadMines(Reader& parent, WorldMines& m, std::string* error) {
    // The section is required, but others, records and fights inside it are optional. The mines on
    // the map are read first and serve as the reference for the two cross-checks at the end.
    const json* o = parent.Field("mines", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "mines", error);
    m.made = r.Integer<int32_t>("made");
    m.limit = r.Integer<int32_t>("limit");
    m.bought = r.Integer<int32_t>("bought");
    m.buyPrice = r.Integer<int32_t>("buyPrice");
    if (!r.ok()) return false;
    if (!ReadList(r, "onMap", m.onMap, error, [](Reader& e, MapMineSpot& spot) {
            spot.mineId = e.Integer<int32_t>("mineId");
            spot.position = e.Integer<int32_t>("position");
            spot.mineNo = e.Integer<int32_t>("mineNo");
            spot.occupiers = e.Integer<int32_t>("occupiers");
        }))
        return false;
    if (!ReadList(r, "own", m.own, error, [](Reader& e, OwnMine& own) {
            own.mineId = e.Integer<int32_t>("mineId");
            own.pointId = e.Integer<int32_t>("pointId");
            own.minutesLeft = e.Integer<int32_t>("minutesLeft");
        }))
        return false;
    if (!ReadList(r, "reward", m.reward, error, [](Reader& e, WorldPrize& p) {
            p.itemNo = e.Integer<int32_t>("itemNo");
            p.count = e.Integer<int32_t>("count");
        }))
        return false;
    if (r.Has("others") && !ReadList(r, "others", m.others, error, [](Reader& e, OtherOccupation& o) {
            o.mineId = e.Integer<int32_t>("mineId");
            o.roleId = e.Integer<int32_t>("roleId");
            o.name = e.Text("name");
            o.heroNo = e.Integer<int32_t>("heroNo");
            o.level = e.Integer<int32_t>("level");
            o.fightValue = e.Integer<int32_t>("fightValue");
            o.minutesAgo = e.Integer<int32_t>("minutesAgo");
            o.minutesLeft = e.Integer<int32_t>("minutesLeft");
        }))
        return false;
    if (r.Has("records") && !ReadList(r, "records", m.records, error, [](Reader& e, WorldMineRecord& l) {
            l.mineNo = e.Integer<int32_t>("mineNo");
            l.position = e.Integer<int32_t>("position");
            l.fightResult = e.Integer<int32_t>("fightResult");
            if (e.Has("helpRoleId")) l.helpRoleId = e.Integer<int32_t>("helpRoleId");
            l.attackName = e.Text("attackName");
            l.attackHeroNo = e.Integer<int32_t>("attackHeroNo");
            l.attackLevel = e.Integer<int32_t>("attackLevel");
            l.getNum = e.Integer<int32_t>("getNum");
            l.minutesAgo = e.Integer<int32_t>("minutesAgo");
            // The result is tested last, after the optional helper and the names, so a record with
            // a missing field is reported for that field and not for its result.
            if (e.ok() && (l.fightResult < 1 || l.fightResult > 3)) e.Fail("fightResult", "must be 1, 2 or 3");
        }))
        return false;
    if (r.Has("fights")) {
        const json* f = r.Field("fights", &json::is_object, "an object");
        if (!f) return false;
        Reader fr(*f, "mines.fights", error);
        // Filled apart from `m` and moved in at the end, so `m.fights` holds a value only when the
        // whole part was read and found in order. CheckMore tests it for presence before looking
        // inside.
        WorldMineFights fights;
        fights.guards = fr.Text("guards");
        if (fr.Has("minutes")) fights.minutes = fr.Integer<int32_t>("minutes");
        if (!fr.ok()) return false;
        if (fights.guards.empty()) return fr.Fail("guards", "must name a guard group"), false;
        if (fights.minutes < 1) return fr.Fail("minutes", "must be at least 1"), false;
        if (!ReadArmies(fr, "blue", fights.blue, error)) return false;
        bool armiesOk = true;
        if (!ReadList(fr, "defenders", fights.defenders, error, [&](Reader& e, WorldMineSide& side) {
                side.name = e.Text("name");
                if (e.ok()) armiesOk = ReadArmies(e, "armies", side.armies, error);
                // The same situation as in the arena: a malformed army has written its message but
                // left `e` unfailed. The text is kept across the call to Fail, which is needed to
                // stop the list. An empty list of armies has failed `e` already and passes this
                // block by.
                if (!armiesOk && e.ok()) {  // an army failed: keep its message
                    const std::string kept = error ? *error : std::string();
                    e.Fail("armies", "");
                    if (error) *error = kept;
                }
            }))
            return false;
        if (fights.defenders.empty()) return fr.Fail("defenders", "must list at least one side"), false;
        m.fights = std::move(fights);
    }
    // Another role's occupation must point to a mine shown on the map. Numbers are compared by
    // mineId, not by position in the list. An id of 7 with onMap holding 3 and 5 is refused at the
    // entry that uses it.
    for (size_t i = 0; i < m.others.size(); ++i) {
        const int32_t id = m.others[i].mineId;
        if (std::none_of(m.onMap.begin(), m.onMap.end(), [id](const MapMineSpot& s) { return s.mineId == id; })) {
            if (error) *error = "field \"mines.others[" + std::to_string(i) + "].mineId\" names no mine of mines.onMap";
            return false;
        }
    }
    for (size_t i = 0; i < m.own.size(); ++i) {
        const int32_t id = m.own[i].mineId;
        if (std::none_of(m.onMap.begin(), m.onMap.end(), [id](const MapMineSpot& s) { return s.mineId == id; })) {
            if (error) *error = "field \"mines.own[" + std::to_string(i) + "].mineId\" names no mine of mines.onMap";
            return false;
        }
    }
    return true;
}

// The friends and gifts of the "social" section.
bool ReadSocial(Reader& parent, WorldSocial& social, std::string* error) {
    // Required, with five lists that may each be empty but must be there. No test for repeats is
    // made here, neither within a list nor between friends and the black list.
    const json* o = parent.Field("social", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "social", error);
    auto role = [](Reader& f, WorldFriend& e) {
        e.roleId = f.Integer<int32_t>("roleId");
        e.name = f.Text("name");
        e.level = f.Integer<int32_t>("level");
        e.heroNo = f.Integer<int32_t>("heroNo");
        e.online = f.Bool("online");
    };
    // Walks the four lists of people with one callback. The first element spells out std::pair so
    // that the type of the braces after it can be deduced. The destinations are pointers because
    // the loop fills the lists in place.
    for (auto [key, list] : {std::pair{"friends", &social.friends}, {"applicants", &social.applicants},
                             {"candidates", &social.candidates}, {"blackList", &social.blackList}})
        if (!ReadList(r, key, *list, error, role)) return false;
    if (!ReadList(r, "gifts", social.gifts, error, [](Reader& f, WorldGift& g) {
            g.egId = f.Integer<int32_t>("egId");
            g.roleId = f.Integer<int32_t>("roleId");
            g.name = f.Text("name");
        }))
        return false;
    social.giftsTakenToday = r.Integer<int32_t>("giftsTakenToday");
    return r.ok();
}

// The guilds, the role's guild, applications, recruits and visits of the "legion" section.
bool ReadLegion(Reader& parent, WorldLegion& legion, std::string* error) {
    // Reads the guilds completely before the role's own guild, which refers to one of them by id.
    // The member callback serves both the guilds' members and the recruits, whose rows have the
    // same four fields.
    const json* o = parent.Field("legion", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "legion", error);
    auto member = [](Reader& f, WorldGuildMember& m) {
        m.roleId = f.Integer<int64_t>("roleId");
        m.name = f.Text("name");
        m.level = f.Integer<int32_t>("level");
        m.post = f.Integer<int32_t>("post");
    };
    const json* guilds = r.Field("guilds", &json::is_array, "a list");
    if (!guilds) return false;
    // The loop is written out in place of ReadList, so a nested list that fails can end the
    // function directly with `return false`. No reader has to be spoiled on the way.
    for (size_t i = 0; i < guilds->size(); ++i) {
        const std::string path = "legion.guilds[" + std::to_string(i) + "]";
        if (!(*guilds)[i].is_object()) {
            if (error) *error = "field \"" + path + "\" must be an object";
            return false;
        }
        Reader g((*guilds)[i], path, error);
        WorldGuild guild;
        guild.guildId = g.Integer<int64_t>("guildId");
        guild.name = g.Text("name");
        guild.notice = g.Text("notice");
        guild.icon = g.Integer<int32_t>("icon");
        guild.type = g.Integer<int32_t>("type");
        guild.minLevel = g.Integer<int32_t>("minLevel");
        guild.race = g.Integer<int32_t>("race");
        if (!g.ok()) return false;
        // The plain fields were tested just before, so a guild with a missing name is reported by
        // that name and its members are not read.
        if (!ReadList(g, "members", guild.members, error, member)) return false;
        if (!ReadList(g, "log", guild.log, error, [](Reader& f, WorldGuildLog& l) {
                l.action = f.Integer<int32_t>("action");
                l.roleId = f.Integer<int64_t>("roleId");
                l.name = f.Text("name");
                l.time = f.Integer<int64_t>("time");
            }))
            return false;
        if (guild.type < 1 || guild.type > 3) return g.Fail("type", "must be 1, 2 or 3"), false;
        legion.guilds.push_back(std::move(guild));
    }
    legion.guild = r.Integer<int64_t>("guild");
    if (!ReadList(r, "applications", legion.applications, error, [](Reader& f, WorldGuildApply& a) {
            a.roleId = f.Integer<int64_t>("roleId");
            a.name = f.Text("name");
            a.level = f.Integer<int32_t>("level");
            a.sex = f.Integer<int32_t>("sex");
        }))
        return false;
    if (!ReadList(r, "recruits", legion.recruits, error, member)) return false;
    legion.visitLimit = r.Integer<int32_t>("visitLimit");
    if (!r.ok()) return false;
    // A guild of 0 means the role belongs to none and skips the search. Otherwise the id has to be
    // among the guilds read above; with guilds 11 and 12, "guild": 13 is refused and the reason
    // repeats the number.
    if (legion.guild != 0 && std::none_of(legion.guilds.begin(), legion.guilds.end(),
                                          [&](const WorldGuild& g) { return g.guildId == legion.guild; }))
        return r.Fail("guild", "names guild " + std::to_string(legion.guild) + ", which legion.guilds lacks"), false;
    if (legion.visitLimit < 0) return r.Fail("visitLimit", "must not be negative"), false;
    return true;
}

// The clubs, levels, donations and chat lines of the "club" section.
bool ReadClub(Reader& parent, WorldClubs& club, std::string* error) {
    // Built like ReadLegion: the clubs first, in a loop of its own, then the role's club and the
    // lists that are common to all clubs. The member row is used for members and for applications
    // alike.
    const json* o = parent.Field("club", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "club", error);
    auto member = [](Reader& f, WorldClubMember& m) {
        m.roleId = f.Integer<int32_t>("roleId");
        m.name = f.Text("name");
        m.level = f.Integer<int32_t>("level");
        m.heroNo = f.Integer<int32_t>("heroNo");
        m.post = f.Integer<int32_t>("post");
        m.contribution = f.Integer<int32_t>("contribution");
        m.online = f.Bool("online");
    };
    const json* clubs = r.Field("clubs", &json::is_array, "a list");
    if (!clubs) return false;
    for (size_t i = 0; i < clubs->size(); ++i) {
        const std::string path = "club.clubs[" + std::to_string(i) + "]";
        if (!(*clubs)[i].is_object()) {
            if (error) *error = "field \"" + path + "\" must be an object";
            return false;
        }
        Reader c((*clubs)[i], path, error);
        WorldClub w;
        w.clubId = c.Integer<int32_t>("clubId");
        w.name = c.Text("name");
        w.declaration = c.Text("declaration");
        w.description = c.Text("description");
        w.level = c.Integer<int32_t>("level");
        w.imageId = c.Integer<int32_t>("imageId");
        w.approve = c.Integer<int32_t>("approve");
        w.levelLimit = c.Integer<int32_t>("levelLimit");
        w.build = c.Integer<int32_t>("build");
        if (!c.ok()) return false;
        if (!ReadList(c, "members", w.members, error, member) || !ReadList(c, "applications", w.applications, error, member))
            return false;
        if (!ReadList(c, "events", w.events, error, [](Reader& f, WorldClubEvent& e) {
                e.roleId = f.Integer<int32_t>("roleId");
                e.name = f.Text("name");
                e.eve = f.Integer<int32_t>("eve");
                e.time = f.Integer<int64_t>("time");
            }))
            return false;
        club.clubs.push_back(std::move(w));
    }
    club.member = r.Integer<int32_t>("member");
    if (!ReadList(r, "levels", club.levels, error, [](Reader& f, WorldClubLevel& l) {
            l.level = f.Integer<int32_t>("level");
            l.memberLimit = f.Integer<int32_t>("memberLimit");
            l.buildNeeded = f.Integer<int32_t>("buildNeeded");
        }))
        return false;
    if (!ReadList(r, "donations", club.donations, error, [](Reader& f, WorldDonation& d) {
            d.build = f.Integer<int32_t>("build");
            d.sourceType = f.Integer<uint8_t>("sourceType");
            d.cost = f.Integer<int32_t>("cost");
            d.contribution = f.Integer<int32_t>("contribution");
        }))
        return false;
    // The cost of founding a club has an object of its own, and its reader is separate from `r`,
    // so it must be asked for ok() here; the test of `r` below would not show its failure.
    const json* create = r.Field("create", &json::is_object, "an object");
    if (!create) return false;
    Reader cr(*create, "club.create", error);
    club.createSourceType = cr.Integer<uint8_t>("sourceType");
    club.createCost = cr.Integer<int32_t>("cost");
    if (!cr.ok()) return false;
    if (!ReadList(r, "chat", club.chat, error, [](Reader& f, WorldChatLine& l) {
            l.channel = f.Integer<int32_t>("channel");
            l.roleId = f.Integer<int32_t>("roleId");
            l.name = f.Text("name");
            l.content = f.Text("content");
        }))
        return false;
    if (!r.ok()) return false;
    // An empty list of levels is refused here, so code that looks for a club's level has at least
    // one row to work with. It is not tested that each club's level has a row.
    if (club.levels.empty()) return r.Fail("levels", "must list at least one level"), false;
    // As with the guild, 0 stands for no club and any other id must be one of the clubs listed.
    if (club.member != 0 &&
        std::none_of(club.clubs.begin(), club.clubs.end(), [&](const WorldClub& c) { return c.clubId == club.member; }))
        return r.Fail("member", "names club " + std::to_string(club.member) + ", which club.clubs lacks"), false;
    for (size_t i = 0; i < club.chat.size(); ++i)
        if (club.chat[i].channel < 1 || club.chat[i].channel > 6)
            return r.Fail("chat[" + std::to_string(i) + "].channel", "must be 1 to 6"), false;
    return true;
}

// The "passport" section (optional).
bool ReadPassport(Reader& parent, WorldPassport& passport, std::string* error) {
    if (!parent.Has("passport")) return true;
    const json* o = parent.Field("passport", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "passport", error);
    passport.code = r.Text("code");
    passport.session = r.Text("session");
    if (r.Has("mobile")) passport.mobile = r.Text("mobile");
    if (!r.ok()) return false;
    // Both texts must hold something, since an empty one could not be told from a missing answer.
    // The mobile number may be absent or empty.
    if (passport.code.empty() || passport.session.empty())
        return r.Fail("code", "the code and the session are not empty"), false;
    return true;
}

// The "chat" section (optional).
bool ReadChat(Reader& parent, WorldChat& chat, std::string* error) {
    if (!parent.Has("chat")) return true;
    const json* o = parent.Field("chat", &json::is_object, "an object");
    if (!o) return false;
    Reader r(*o, "chat", error);
    // Lines by other roles have to say who speaks, so role id and name must be filled. The
    // channels allowed here are fewer than in the club's own chat list, where 1 to 6 pass.
    if (!ReadList(r, "others", chat.others, error, [](Reader& f, WorldChatLine& l) {
            l.channel = f.Integer<int32_t>("channel");
            l.roleId = f.Integer<int32_t>("roleId");
            l.name = f.Text("name");
            l.content = f.Text("content");
            if (!f.ok()) return;
            if (l.channel != 1 && l.channel != 2 && l.channel != 6) f.Fail("channel", "must be 1, 2 or 6");
            else if (l.roleId == 0 || l.name.empty()) f.Fail("name", "another role's line needs its role and name");
        }))
        return false;
    // The service part is required as soon as "chat" exists, even if `others` is empty.
    const json* service = r.Field("service", &json::is_object, "an object");
    if (!service) return false;
    Reader sv(*service, "chat.service", error);
    chat.problems = sv.Text("problems");
    chat.impressions = sv.Text("impressions");
    chat.agent = sv.Text("agent");
    chat.greeting = sv.Text("greeting");
    chat.answer = sv.Text("answer");
    if (!sv.ok() || !r.ok()) return false;
    // The test covers both option texts but reports under "problems". It follows the reads so that
    // an unread text, which is empty, cannot pass for a clean one.
    if (chat.problems.find('#') != std::string::npos || chat.impressions.find('#') != std::string::npos)
        return sv.Fail("problems", "the options hold no \"#\""), false;
    return true;
}

// A claim state of an activity: 0 not earned, 1 claimable, 2 taken.
uint8_t ClaimState(Reader& r, const char* key) {
    // Returns the value even after refusing it; the caller's reader is what carries the failure.
    // It is used for rewards and for single activities, so the three states mean the same
    // throughout this section.
    const uint8_t state = r.Integer<uint8_t>(key);
    if (r.ok() && state > 2) r.Fail(key, "must be 0, 1 or 2");
    return state;
}

// The section "tasks, activities and gifts": the top-level lists "tasks", "activities" and
// "gifts".
bool ReadActivity(Reader& top, peers::activity::State& a, std::string* error) {
    using namespace peers::activity;
    // Three top-level keys end up in one State. The tasks are a list, the other two are objects
    // with several parts. No table is consulted at this stage; that a task number has a row is
    // tested by Check.
    if (!ReadList(top, "tasks", a.tasks, error, [](Reader& r, Task& t) {
            t.no = r.Integer<int32_t>("no");
            t.status = r.Integer<uint8_t>("status");
            t.value = r.Integer<int32_t>("value");
            t.isEffect = r.Integer<uint8_t>("isEffect");
            if (r.Has("talkOrder")) t.talkOrder = r.Integer<uint8_t>("talkOrder");
            if (r.Has("runSeq")) t.runSeq = r.Integer<int32_t>("runSeq");
            if (r.Has("runMax")) t.runMax = r.Integer<int32_t>("runMax");
            if (r.Has("next")) t.next = r.Integer<int32_t>("next");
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
    // Guards the two pointers above: a null one implies a failed reader. The dereferences in the
    // next lines are valid because of it.
    if (!act.ok()) return false;
    Reader sd(*seven, act.Path("sevenDays"), error);
    a.sevenDaysDay = sd.Integer<uint8_t>("day");
    a.sevenDaysSecondsLeft = sd.Integer<int32_t>("secondsLeft");
    // The test of `sd` stands before the list so that a wrong day is reported first and the
    // rewards are not read after it. The same form returns below for standing, signIn and
    // sevenDayLogin.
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
            // A gamble (type 3) adds its price, draws left, prizes and the draws it gives.
            if (r.Has("type")) t.type = r.Integer<uint8_t>("type");
            if (r.Has("price")) t.price = r.Integer<int32_t>("price");
            if (r.Has("drawsLeft")) t.drawsLeft = r.Integer<int32_t>("drawsLeft");
            if (r.Has("prizes")) t.prizes = r.Text("prizes");
            // Each draw is itself a list of items, wrapped as {"items": [...]} because ReadList
            // needs objects. A bad item spoils its draw, the draw's failure spoils the activity,
            // and the outer list stops, with the innermost message untouched on the way.
            if (r.ok() && r.Has("draws") &&
                !ReadList(r, "draws", t.draws, error, [error](Reader& d, std::vector<DrawnItem>& items) {
                    if (!ReadList(d, "items", items, error, [](Reader& i, DrawnItem& e) {
                            e.id = i.Integer<int32_t>("id");
                            e.itemNo = i.Integer<int32_t>("no");
                            e.count = i.Integer<uint8_t>("count");
                            e.itemType = i.Integer<uint8_t>("type");
                        }))
                        d.Spoil();
                }))
                r.Spoil();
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
    // Covers the three nested objects at once, as above for the activities.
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
    // One shape for the gifts by level and those by time online: a number and whether it was
    // taken.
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
    // Compares at 64 bits before reading as int32_t, so 3000000000 is refused and not wrapped. The
    // reason names the element, such as "recharge.products[1]". A bad element leaves `parent`
    // unfailed; the returned false is what counts.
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
bool ReadRecharge(Reader& top, peers::recharge::State& s, std::string* error) {
    using namespace peers::recharge;
    // Keeps `r` open over the whole section. The tests on single fields call Fail without
    // returning; the ok() before the number lists picks them up together.
    const json* recharge = top.Field("recharge", &json::is_object, "an object");
    if (!recharge) return false;
    Reader r(*recharge, "recharge", error);
    s.vipLevel = r.Integer<uint8_t>("vipLevel");
    // The total charged may hold hundredths (a price of 0.99 counts as 0.99).
    if (const json* charged = r.Field("totalCharge", &json::is_number, "a number")) {
        // Works in whole hundredths to get rid of binary fractions: 12.34 becomes 1234, then
        // totalCharge 12 and 1234 - 1200 = 34 for chargeCents. Without the rounding a product just
        // below 1234 would lose a hundredth in the cast.
        const double cents = std::round(charged->get<double>() * 100);
        // Tested while still a double, since casting a double that does not fit int32_t is
        // undefined. The bound keeps the whole part within range.
        if (cents < 0 || cents >= 100.0 * INT32_MAX) return r.Fail("totalCharge", "must be 0 or more"), false;
        s.totalCharge = static_cast<int32_t>(cents / 100);
        s.chargeCents = static_cast<int32_t>(cents - 100.0 * s.totalCharge);
    }
    s.cardType = r.Integer<uint8_t>("cardType");
    if (r.ok() && s.cardType > 3) r.Fail("cardType", "must be 0, 1, 2 or 3");
    s.extraBought = r.Bool("extraBought");
    s.firstChargeSale = r.Text("firstChargeSale");
    if (r.Has("receiptsLost")) {
        s.receiptsLost = r.Integer<int32_t>("receiptsLost");
        if (r.ok() && s.receiptsLost < 0) r.Fail("receiptsLost", "must be 0 or more");
    }
    const json* order = r.Field("order", &json::is_object, "an object");
    // `order` may be dereferenced after this line, because a null pointer has failed `r`. The
    // lists of numbers come after the test in the same condition, so they are not read after an
    // earlier failure.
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

// The world of a resolved document (no "base" left), every key of it read or refused.
std::optional<World> ReadWorld(const json& doc, const std::string& origin, std::string* error) {
    // Collects the reason of whichever reader fails first. `fail` puts the origin and ": " in
    // front of it, and Parse cuts off just that many characters again, so the two must change
    // together.
    std::string why;
    auto fail = [&](const std::string& reason) -> std::optional<World> {
        if (error) *error = origin + ": " + reason;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    World w;
    Reader top(doc, "", &why);
    w.account = top.Text("account");
    const json* server = top.Field("server", &json::is_object, "an object");
    const json* roles = top.Field("roles", &json::is_array, "a list");
    const json* login = top.Field("login", &json::is_object, "an object");
    const json* detail = top.Field("detail", &json::is_object, "an object");
    w.guide = top.Text("guide");
    const json* city = top.Field("city", &json::is_object, "an object");
    // The objects and lists fetched above are judged here in one go. Everything that dereferences
    // them has to stay below this line.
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
    // Runs over the finished list, so that a repeated role id is reported after the roles were
    // found well formed. The first repetition ends the reading.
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
    w.silver = NotNegative<int32_t>(d, "silver");
    // The role's other currencies and daily counters, each optional (absent: the sample role's).
    if (d.Has("gold")) w.gold = NotNegative<int32_t>(d, "gold");
    // The pairs hold pointers into `w`, so the loop writes the fields themselves. A currency that
    // the file leaves out keeps what World starts with.
    for (auto [key, value] : {std::pair{"kuafuMoney", &w.kuafuMoney}, std::pair{"exploit", &w.exploit},
                              std::pair{"courage", &w.courage}, std::pair{"justice", &w.justice},
                              std::pair{"pvp3Money", &w.pvp3Money}})
        if (d.Has(key)) *value = NotNegative<int32_t>(d, key);
    // The length must match the array exactly, so the index below stays within both. If the value
    // is no list or has the wrong length, `d` has failed, the loop condition is false from the
    // start and `list` is not dereferenced.
    if (d.Has("expLeftTimes")) {
        const json* list = d.Field("expLeftTimes", &json::is_array, "a list");
        if (list && list->size() != w.expLeftTimes.size())
            d.Fail("expLeftTimes", "must list 6 numbers (the experience fights left today, types 1 to 6)");
        for (size_t i = 0; d.ok() && i < w.expLeftTimes.size(); ++i) {
            const json& n = (*list)[i];
            // A single byte holds each count, so 0 to 255 is tested before the cast. The first
            // wrong element fails `d` and thereby ends the loop.
            if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 255)
                d.Fail("expLeftTimes[" + std::to_string(i) + "]", "must be a whole number from 0 to 255");
            else
                w.expLeftTimes[i] = static_cast<uint8_t>(n.get<long long>());
        }
    }
    if (d.Has("moneyLeftTimes")) w.moneyLeftTimes = d.Integer<uint8_t>("moneyLeftTimes");
    if (d.Has("mutualFightTimes")) w.mutualFightTimes = d.Integer<uint8_t>("mutualFightTimes");
    if (d.Has("changeRoleNameTimes")) w.changeRoleNameTimes = d.Integer<uint8_t>("changeRoleNameTimes");
    if (d.Has("tech")) w.tech = NotNegative<int32_t>(d, "tech");
    if (d.Has("techRecoveredSecondsAgo")) w.techRecoveredSecondsAgo = NotNegative<int32_t>(d, "techRecoveredSecondsAgo");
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
        // The same object fills both levels: ReadRole writes the plain role into `role.role` and
        // the position into `role` through its last argument.
        if (!ReadRole((*standing)[i], "city.roles[" + std::to_string(i) + "]", role.role, &why, &role))
            return fail(why);
        w.cityRoles.push_back(role);
    }

    // The role's belongings and progress.
    Reader more(doc, "", &why);
    if (!ReadList(more, "heroes", w.heroes, &why, [&why](Reader& r, WorldHero& h) {
            h.heroId = r.Integer<int32_t>("heroId");
            h.heroNo = r.Integer<int32_t>("heroNo");
            h.level = r.Integer<int16_t>("level");
            h.position = r.Integer<int16_t>("position");
            h.fightValue = NotNegative<int32_t>(r, "fightValue");
            // The hero's optional part. It reports through `r`, so no test is needed here:
            // ReadList looks at `r` when the callback ends.
            ReadHeroRoster(r, h, &why);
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
    // The three fights have the same form and stop at the first that fails. Each message carries
    // its own path, "fights.stage", "fights.firstFight" or "fights.activity".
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
    // From here one call per section, stopping at the first failure. The order decides which error
    // is shown when there are several. It is otherwise free apart from ReadHeroBag, which needs
    // the heroes read above.
    if (!ReadSocial(more, w.social, &why)) return fail(why);
    if (!ReadLegion(more, w.legion, &why)) return fail(why);
    if (!ReadClub(more, w.club, &why)) return fail(why);
    if (!ReadChat(more, w.chat, &why)) return fail(why);
    if (!ReadPassport(more, w.passport, &why)) return fail(why);
    if (!ReadArena(more, w.arenaFights, w.arenaRivals, w.arenaMatches, &why)) return fail(why);
    if (!ReadRankings(more, w.rankings, &why)) return fail(why);
    if (!ReadRealTimeArena(more, w.realTimeArena, &why)) return fail(why);
    if (!ReadDefence(more, w.defence, &why)) return fail(why);
    if (!ReadMutualAttack(more, w.mutualAttack, &why)) return fail(why);
    if (!ReadRealTimeMutual(more, w.realTimeMutual, &why)) return fail(why);
    if (!ReadAwaken(more, w.awaken, &why)) return fail(why);
    if (!ReadActivity(more, w.activity, &why)) return fail(why);
    // The VIP level is stated once, under "login", and copied here for the activities. The
    // recharge section reads a vipLevel of its own.
    w.activity.vipLevel = w.vipLevel;
    if (!ReadRecharge(more, w.recharge, &why)) return fail(why);
    if (!ReadShops(more, w.shops, &why)) return fail(why);
    const json* forge = more.Field("forge", &json::is_object, "an object");
    if (!forge) return fail(why);
    Reader fr(*forge, "forge", &why);
    // The silver the forge takes is the role's ("detail.silver"), not a figure of its own.
    if (fr.Has("silver")) return fail("field \"forge.silver\": the role's silver is \"detail.silver\"");
    w.forge.strengthenSilver = fr.Integer<int32_t>("strengthenSilver");
    w.forge.refineSilver = fr.Integer<int32_t>("refineSilver");
    if (!fr.ok()) return fail(why);
    for (auto [value, key] : {std::pair{w.forge.strengthenSilver, "strengthenSilver"}, std::pair{w.forge.refineSilver, "refineSilver"}})
        if (value < 0) return fail(std::string("field \"forge.") + key + "\" must not be negative");
    if (!more.ok()) return fail(why);
    if (!ReadWorldMap(more, w.worldMap, &why)) return fail(why);
    if (!ReadEscort(more, w.escort, &why)) return fail(why);
    if (!ReadRoleChecks(more, w.roleChecks, &why)) return fail(why);
    if (!ReadMines(more, w.mines, &why)) return fail(why);
    if (!ReadMagic(more, w.magic, &why)) return fail(why);
    if (!ReadSoldiers(more, w.soldiers, &why)) return fail(why);
    if (!ReadChest(more, w.chest, &why)) return fail(why);
    if (!ReadGems(more, w.gems, &why)) return fail(why);
    if (!ReadMelting(more, w.melting, &why)) return fail(why);
    if (!ReadRecruit(more, w.recruit, &why)) return fail(why);
    if (!ReadSnatch(more, w.snatch, &why)) return fail(why);
    if (!ReadStore(more, w.store, &why)) return fail(why);
    if (!ReadWorldBoss(more, w.worldBoss, &why)) return fail(why);
    if (!ReadCampaign(more, w.campaign, &why)) return fail(why);
    if (!ReadHeroBag(more, w, &why)) return fail(why);
    if (!ReadHeroDetail(more, w.heroDetail, &why)) return fail(why);
    if (!ReadLineUp(more, w, &why)) return fail(why);
    // Hero ids must differ; the numbers may repeat, since they are not compared.
    for (size_t i = 0; i < w.heroes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (w.heroes[i].heroId == w.heroes[j].heroId)
                return fail("field \"heroes[" + std::to_string(i) + "].heroId\" repeats heroes[" + std::to_string(j) + "]");
    // An empty list is accepted, for a world whose role is still to be created. As soon as there
    // is a hero, one must stand at position 1, and the loop below refuses a second one there.
    if (!w.heroes.empty() &&
        std::none_of(w.heroes.begin(), w.heroes.end(), [](const WorldHero& h) { return h.position == 1; }))
        return fail("field \"heroes\" has no main hero (position 1)");
    for (size_t i = 0; i < w.heroes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (w.heroes[i].position == 1 && w.heroes[j].position == 1)
                return fail("field \"heroes[" + std::to_string(i) + "].position\" makes a second main hero (heroes[" +
                            std::to_string(j) + "] is at position 1; exactly one is)");
    return w;
}

// The edits turning `a` into `b` (insertions, deletions, substitutions).
size_t Distance(const std::string& a, const std::string& b) {
    // Keeps one row of the usual edit table and overwrites it per character of `a`. It starts as
    // the cost of building each prefix of `b` from nothing. For "at" and "cat" it goes from 0 1 2
    // 3 to 1 1 1 2 and then 2 2 2 1, and the last cell, 1, is the answer.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the cell is overwritten: it is the old value above, and for the next
            // column it is the diagonal. The minimum compares a deletion, an insertion and a
            // substitution, the last being free when the characters match.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The first key of `node` (depth first, keys in order) that reading never asked for, named with
// the nearest key that was asked for in the same object.
std::optional<std::string> FirstUnknown(const json& node, const std::string& path,
                                        const std::map<const json*, std::set<std::string>>& asked) {
    // Elements of a list have no keys to refuse, so the search passes through to the objects
    // inside them and adds the index to the path.
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            if (auto bad = FirstUnknown(node[i], path + "[" + std::to_string(i) + "]", asked)) return bad;
        return std::nullopt;
    }
    if (!node.is_object()) return std::nullopt;
    // The address of this very node is the key under which Asked noted it. An object no reader
    // asked about has no entry, and its first key is then reported without a suggestion.
    const auto known = asked.find(&node);
    for (const auto& [key, value] : node.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        if (known == asked.end() || !known->second.count(key)) {
            std::string why = "field \"" + at + "\" is not one the world knows";
            if (known != asked.end() && !known->second.empty()) {
                const std::string* nearest = nullptr;
                size_t best = SIZE_MAX;
                // Takes the closest name among those asked for in this object. The comparison is
                // strict, so on a tie the alphabetically first name stays. There is no upper limit
                // on the distance, which means that even an unrelated key gets a suggestion.
                for (const std::string& name : known->second)
                    if (const size_t d = Distance(key, name); d < best) best = d, nearest = &name;
                why += " (did you mean \"" + *nearest + "\"?)";
            }
            return why;
        }
        // Descends only into values whose key is known. The first unknown key found on the way
        // back up ends the search.
        if (auto bad = FirstUnknown(value, at, asked)) return bad;
    }
    return std::nullopt;
}

// A JSON text, or the line and column of its syntax error.
std::optional<json> ParseJson(const std::string& text, const std::string& origin, std::string* error) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // `byte` counts from 1 the byte the parser stopped at.
        const size_t at = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        // Cuts the library's own prefix, whose position would repeat the one put in front here. If
        // the phrase is not found, the whole text is kept.
        if (const size_t syntax = reason.find("syntax error"); syntax != std::string::npos) reason = reason.substr(syntax);
        if (error)
            *error = origin + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
        return std::nullopt;
    }
}

// A world file's text, read up to kMaxWorldBytes (a device or a pipe that never ends is cut
// there); `tooLarge` tells a file past the bound apart from one that cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file, bool* tooLarge = nullptr) {
    if (tooLarge) *tooLarge = false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[64 * 1024];
    // The last read usually comes up short and sets the failure state although it delivered bytes,
    // so gcount is asked as well. A file of 100 KiB gives 65536 bytes, then 36864 with a failed
    // read, then 0, which ends the loop. Testing the read alone would drop the tail.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // Tested after each chunk, so at most one chunk beyond the bound is held in memory. A file
        // of exactly the bound passes.
        if (text.size() > World::kMaxWorldBytes) {
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
    }
    // Tells an input error in the middle from the normal end of the file; without it a partly read
    // text would go on to the parser and fail there with a misleading syntax error.
    if (in.bad()) return std::nullopt;
    return text;
}

// Gives the second half of a sentence. Load and Resolved put the file in front of it, Resolve puts
// "which", so the wording must fit both. The shift by 20 turns bytes into megabytes of 1024 *
// 1024.
std::string Unreadable(bool tooLarge) {
    return tooLarge ? "is larger than " + std::to_string(World::kMaxWorldBytes >> 20) + " MB, more than any world needs"
                    : std::string("cannot be read");
}

// The appends of `doc` ("KEY+": [...], at any depth of objects) made plain: "KEY" becomes the
// list `base` has there (nothing when it has none) with the elements added at its end.
bool ApplyAppends(const json* base, json& doc, const std::string& path, std::string* error) {
    // The keys are gathered first and applied after the loop, because erasing and adding keys
    // while walking the object would invalidate the walk.
    std::vector<std::string> appends;
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        // A key that is just "+" is left alone, as it names no list. The append keys are skipped
        // here and do not go through the descent below.
        if (key.size() > 1 && key.back() == '+') {
            appends.push_back(key);
            continue;
        }
        if (value.is_object()) {
            // Goes down in `base` and `doc` together. Where the base has no such key, the pointer
            // is null from there on, and an append further down starts from an empty list.
            const json* below = base && base->is_object() && base->contains(key) ? &(*base)[key] : nullptr;
            if (!ApplyAppends(below, value, at, error)) return false;
        }
    }
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    for (const std::string& key : appends) {
        const std::string name = key.substr(0, key.size() - 1);
        const std::string at = path.empty() ? key : path + "." + key;
        if (!doc[key].is_array()) return fail("field \"" + at + "\" must be a list (the elements added)");
        // "bag" and "bag+" in one file contradict each other, one replacing the list and the other
        // extending it, so the pair is refused.
        if (doc.contains(name))
            return fail("field \"" + at + "\" adds to \"" + name + "\", which this file replaces too");
        // With "bag" holding A and B beneath and "bag+" holding C, the result is "bag" with A, B,
        // C. It is needed because the merge replaces lists as a whole: once the full list stands
        // in `doc`, replacing gives the extended one.
        json list = json::array();
        if (base && base->is_object() && base->contains(name)) {
            if (!(*base)[name].is_array())
                return fail("field \"" + at + "\" adds to \"" + name + "\", which is no list beneath");
            list = (*base)[name];
        }
        for (json& element : doc[key]) list.push_back(std::move(element));
        // The elements were moved out on the line before, so the append key has nothing left to
        // keep. It must go, or the reading would refuse it as an unknown field.
        doc.erase(key);
        doc[name] = std::move(list);
    }
    return true;
}

// `doc` (read from `origin`) merged over the world its "base" names, a file beside it, resolved
// first: objects merge key by key, a list or a plain value replaces, null removes the key.
// Each file of the chain with what it states (its appends made plain), the file itself first,
// for naming the file a field comes from.
using Layers = std::vector<std::pair<std::string, json>>;

std::optional<json> Resolve(json doc, const std::filesystem::path& origin, std::vector<std::filesystem::path>& chain,
                            std::string* error, Layers* layers) {
    auto fail = [&](const std::string& reason) -> std::optional<json> {
        if (error) *error = origin.string() + ": " + reason;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    // A file without "base" is the end of the chain. Its appends are still made plain, against
    // nothing, so "KEY+" works there as a plain list.
    const auto named = doc.find("base");
    if (named == doc.end()) {
        std::string why;
        if (!ApplyAppends(nullptr, doc, "", &why)) return fail(why);
        if (layers) layers->emplace_back(origin.string(), doc);
        return doc;
    }
    if (!named->is_string() || named->get<std::string>().empty())
        return fail("field \"base\" must name the world file this one builds on");
    // Relative to the folder of the file that names it, not to the working directory. A world may
    // therefore be loaded from anywhere and still find its bases.
    const std::filesystem::path file = origin.parent_path() / named->get<std::string>();
    std::error_code ec;
    // Brings different spellings of one file, such as "a/../b.json" and "b.json", to one form, so
    // that the comparison with the chain recognises them.
    const std::filesystem::path same = std::filesystem::weakly_canonical(file, ec);
    // The chain holds the files being resolved at this moment, from the first file down to this
    // one. Finding the base among them means a circle, which would otherwise recurse without end.
    for (const std::filesystem::path& seen : chain)
        if (seen == same) return fail("field \"base\" names " + file.string() + ", which builds on this world again");
    bool tooLarge = false;
    const std::optional<std::string> text = ReadText(file, &tooLarge);
    if (!text) return fail("field \"base\" names " + file.string() + ", which " + Unreadable(tooLarge));
    std::optional<json> base = ParseJson(*text, file.string(), error);
    if (!base) return std::nullopt;
    chain.push_back(same);
    Layers below;
    // Resolves the base with its own bases before anything is merged, so `base` afterwards is a
    // complete world without "base" keys. The entry in the chain covers this call alone and is
    // taken off right after it.
    base = Resolve(std::move(*base), file, chain, error, layers ? &below : nullptr);
    chain.pop_back();
    if (!base) return std::nullopt;
    // Removed before the merge, since "base" is an instruction to the loader and not a field of
    // the world. Left in, it would overwrite nothing but be reported as unknown.
    doc.erase("base");
    std::string why;
    // Must follow the resolution of the base and precede the merge: the appends need the base's
    // final lists, and the merge must see plain keys.
    if (!ApplyAppends(&*base, doc, "", &why)) return fail(why);
    if (layers) {
        // The layer is copied before the merge, so it shows what this file states itself. This
        // file goes in front of those beneath it, the order FileOfField depends on when it prefers
        // the nearest one.
        layers->emplace_back(origin.string(), doc);
        for (auto& layer : below) layers->push_back(std::move(layer));
    }
    // Applies `doc` as a JSON merge patch. With {"detail": {"silver": 5}} over a base whose detail
    // has silver and gold, the silver becomes 5 and the gold stays.
    base->merge_patch(doc);
    return base;
}

std::optional<json> ResolveText(const std::string& text, const std::string& origin, std::string* error,
                                Layers* layers = nullptr) {
    std::optional<json> doc = ParseJson(text, origin, error);
    if (!doc) return std::nullopt;
    std::error_code ec;
    // The chain starts with the file itself, so a base that leads back to it is recognised on the
    // first return. The error code overload is used so that an origin that is no existing file
    // does not throw.
    std::vector<std::filesystem::path> chain{std::filesystem::weakly_canonical(origin, ec)};
    return Resolve(std::move(*doc), origin, chain, error, layers);
}

// How far `path` ("a.b[2].c") leads into `doc`: the number of its steps found.
size_t Depth(const json& doc, const std::string& path) {
    // Walks the path step by step. "a.b[2].c" counts 4 when the whole way exists, and 2 when b is
    // a list of two elements. It stops without an error at the first step missing, as a partial
    // way is a useful answer for FileOfField.
    const json* at = &doc;
    size_t found = 0;
    for (size_t i = 0; i < path.size();) {
        if (path[i] == '.') ++i;
        if (path[i] == '[') {
            const size_t close = path.find(']', i);
            if (close == std::string::npos) break;
            size_t index = 0;
            const auto [end, ec] = std::from_chars(path.data() + i + 1, path.data() + close, index);
            // A step counts only if the text between the brackets is a number in full and the
            // index exists. Paths like "heroDetail.sellPrices[itemNo 7]" stop here with the two
            // steps before it.
            if (ec != std::errc() || end != path.data() + close || !at->is_array() || index >= at->size()) break;
            at = &(*at)[index];
            i = close + 1;
        } else {
            const size_t stop = path.find_first_of(".[", i);
            const std::string key = path.substr(i, stop == std::string::npos ? std::string::npos : stop - i);
            if (!at->is_object() || !at->contains(key)) break;
            at = &(*at)[key];
            i = stop == std::string::npos ? path.size() : stop;
        }
        ++found;
    }
    return found;
}

// The file of the chain a reason's field ("field \"PATH\" ...") comes from: the first (the file
// itself, then its bases in turn) that leads furthest along its path; `origin` for a reason
// naming no field.
std::string FileOfField(const std::string& reason, const Layers& layers, const std::string& origin) {
    // Depends on the form that Reader::Fail and the direct messages use. The path is what stands
    // between the first pair of quotes after "field". With a single file there is nothing to
    // choose, so the origin is returned at once.
    const std::string mark = "field \"";
    const size_t at = reason.find(mark);
    if (at == std::string::npos || layers.size() < 2) return origin;
    const size_t from = at + mark.size(), to = reason.find('"', from);
    if (to == std::string::npos) return origin;
    const std::string path = reason.substr(from, to - from);
    std::string best = origin;
    size_t deepest = 0;
    for (const auto& [file, doc] : layers)
        if (const size_t d = Depth(doc, path); d > deepest) deepest = d, best = file;
    return best;
}

}  // namespace

// Runs the steps in the order they depend on each other: resolve, read, search for unknown keys,
// keep the layers. `doc` is const and stays in place until the search is over, because `asked`
// refers to its nodes by address.
std::optional<World> World::Parse(const std::string& text, const std::string& origin, std::string* error) {
    Layers layers;
    const std::optional<json> doc = ResolveText(text, origin, error, &layers);
    if (!doc) return std::nullopt;
    std::map<const json*, std::set<std::string>> asked;
    // Opened for this one reading and closed right after it, before the local map goes out of
    // scope; a pointer left behind would lead later reads into freed memory.
    g_asked = &asked;
    std::string why;
    std::optional<World> world = ReadWorld(*doc, origin, &why);
    g_asked = nullptr;
    if (!world) {
        // Named after the file the field comes from, a base's or this one's.
        const std::string reason = why.substr(std::min(why.size(), origin.size() + 2));
        if (error) *error = FileOfField(reason, layers, origin) + ": " + reason;
        return std::nullopt;
    }
    // Asked for after a successful reading only. After a failed one the sections not reached would
    // have no keys noted and look unknown as a whole.
    if (std::optional<std::string> unknown = FirstUnknown(*doc, "", asked)) {
        if (error) *error = FileOfField(*unknown, layers, origin) + ": " + *unknown;
        return std::nullopt;
    }
    // Stored as text, with the name of each file, so that FileOf can answer later, when the
    // document itself is gone.
    for (auto& [file, stated] : layers) world->files.push_back({file, stated.dump()});
    return world;
}

// Reads the file and leaves the rest to Parse, with the path as origin. The origin matters beyond
// messages: Resolve looks for a base in its folder.
std::optional<World> World::Load(const std::filesystem::path& file, std::string* error) {
    bool tooLarge = false;
    const std::optional<std::string> text = ReadText(file, &tooLarge);
    if (!text) {
        if (error) *error = file.string() + ": " + Unreadable(tooLarge);
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

// For reasons that arise after the loading, such as those of Check, which know the path of a field
// but not its file. It rebuilds the layers from the stored texts. The parse is told not to throw;
// a text that failed would become a value in which no path leads anywhere. A world without stored
// files gives an empty answer.
std::string World::FileOf(const std::string& reason) const {
    if (files.empty()) return {};
    Layers layers;
    for (const auto& [file, text] : files) layers.emplace_back(file, json::parse(text, nullptr, false));
    return FileOfField(reason, layers, files.front().first);
}

// Gives the merged document as text, without reading it into a World. A file can therefore resolve
// here and still be refused by Load, for a wrong type or an unknown field. Appends and bases are
// already worked in.
std::optional<std::string> World::Resolved(const std::filesystem::path& file, std::string* error) {
    bool tooLarge = false;
    const std::optional<std::string> text = ReadText(file, &tooLarge);
    if (!text) {
        if (error) *error = file.string() + ": " + Unreadable(tooLarge);
        return std::nullopt;
    }
    const std::optional<json> doc = ResolveText(*text, file.string(), error);
    if (!doc) return std::nullopt;
    return doc->dump(2) + "\n";
}

namespace {

// The bundled table that holds the rows of each kind of number (resources/ConfigureXML/).
const char* TableFile(std::string_view what) {
    // The words on the left are the same that callers pass to Names as `what`. A word without an
    // entry gives null, and the message then goes without the hint at a file.
    static const std::pair<std::string_view, const char*> kFiles[] = {
        {"hero", "Hero.xml"},       {"item", "Prop.xml"},        {"equipment", "Equip.xml"},
        {"stage", "Challenge.xml"}, {"task", "Task.xml"},        {"map NPC", "MapCityNPC.xml"},
        {"mine", "Mine.xml"},       {"magic item", "Magic.xml"}, {"quality", "HeroUpCost.xml"},
        {"Wonder row", "Wonder.xml"},
    };
    for (const auto& [kind, file] : kFiles)
        if (kind == what) return file;
    return nullptr;
}

// Builds the common reason for a number without a row: hero 5 in the bag of roles gives `field
// "roles[0].heroNo" names hero 5, which the bundled tables lack (its rows:
// ConfigureXML/Hero.xml)`. The form at the start is again the one FileOfField reads.
std::string Names(const std::string& path, const char* what, long long number) {
    const char* file = TableFile(what);
    return "field \"" + path + "\" names " + what + " " + std::to_string(number) + ", which the bundled tables lack" +
           (file ? std::string(" (its rows: ConfigureXML/") + file + ")" : std::string());
}

// Whether a prize card or cell can show the number: a Prop row, a piece of equipment or a
// magic item (their cells read those rows).
bool Shown(int32_t no, const Tables& tables) {
    // `item` is called without a test and must be set in Tables, while equip and magicType may be
    // empty functions and are tested first. If they are empty, the number has to be an item row.
    return tables.item(no) || (tables.equip && tables.equip(no)) || (tables.magicType && tables.magicType(no) != 0);
}

// A prize given as text: a number `Shown` knows, or (`keywords`) "money" or "exp"; the reason
// it is not.
std::optional<std::string> CheckPrizeText(const std::string& text, const std::string& path, const Tables& tables,
                                          bool keywords) {
    // Keywords are compared first, and only where the caller allows them. Otherwise the text must
    // be a number from its first to its last character: "123x" and an empty text fall through to
    // the reason below.
    if (keywords && (text == "money" || text == "exp")) return std::nullopt;
    int32_t no = 0;
    const auto [end, parsed] = std::from_chars(text.data(), text.data() + text.size(), no);
    if (parsed == std::errc() && end == text.data() + text.size() && Shown(no, tables)) return std::nullopt;
    return "field \"" + path + "\" names item \"" + text + "\", which the bundled tables lack (" +
           (keywords ? "a prize is \"money\", \"exp\" or an item number)" : "a card shows an item number)");
}

// The first row of a list (armies, rivals, rank rows, members) whose hero is not a row.
template <class Row>
std::optional<std::string> CheckHeroes(const std::vector<Row>& rows, const std::string& path, const Tables& tables) {
    // Works for any row type that has a heroNo, so armies, rivals, defenders and members share it.
    // The caller passes the path of the list, and the index is added here. An empty list is fine.
    for (size_t i = 0; i < rows.size(); ++i)
        if (!tables.hero(rows[i].heroNo)) return Names(path + "[" + std::to_string(i) + "].heroNo", "hero", rows[i].heroNo);
    return std::nullopt;
}

// The first army, prize or card of a fight that is not a row.
std::optional<std::string> CheckFight(const WorldFight& fight, const std::string& path, const Tables& tables) {
    // Prizes must be item rows, while the cards also take equipment and magic items through Shown.
    // The order here is the order in which errors surface: armies, prizes, cards.
    if (auto bad = CheckHeroes(fight.armies, path + ".armies", tables)) return bad;
    for (size_t i = 0; i < fight.prizes.size(); ++i)
        if (!tables.item(fight.prizes[i].itemNo))
            return Names(path + ".prizes[" + std::to_string(i) + "].itemNo", "item", fight.prizes[i].itemNo);
    for (size_t i = 0; i < fight.cards.size(); ++i)
        if (!Shown(fight.cards[i], tables)) return Names(path + ".cards[" + std::to_string(i) + "]", "item", fight.cards[i]);
    return std::nullopt;
}

// The numbers of the sections the first checks leave: cards and prizes, the heroes of
// opponents, defenders and rank lists, the items of sales, melts and gems.
std::optional<std::string> CheckMore(const World& world, const Tables& tables) {
    // Like the helper in Check, but taking a std::string, because several lists here have a path
    // that is put together with indices first.
    auto at = [](const std::string& list, size_t i, const char* field) {
        return list + "[" + std::to_string(i) + "]." + field;
    };
    for (size_t i = 0; i < world.heroes.size(); ++i)
        for (size_t k = 0; k < world.heroes[i].worn.size(); ++k) {
            // Looks at the stones set in worn pieces. The pieces in the bag are not walked here;
            // Check tests their equipment numbers.
            const auto& stones = world.heroes[i].worn[k].stones;
            for (size_t j = 0; j < stones.size(); ++j)
                if (!tables.item(stones[j].stoneNo))
                    return Names("heroes[" + std::to_string(i) + "].worn[" + std::to_string(k) + "].stones[" + std::to_string(j) +
                                     "].stoneNo",
                                 "item", stones[j].stoneNo);
        }
    if (auto bad = CheckHeroes(world.snatch.rivals, "snatch.rivals", tables)) return bad;
    for (size_t i = 0; i < world.snatch.noRivalFor.size(); ++i)
        if (!tables.item(world.snatch.noRivalFor[i]))
            return Names("snatch.noRivalFor[" + std::to_string(i) + "]", "item", world.snatch.noRivalFor[i]);
    for (size_t i = 0; i < world.snatch.cards.size(); ++i)
        if (!Shown(world.snatch.cards[i], tables)) return Names("snatch.cards[" + std::to_string(i) + "]", "item", world.snatch.cards[i]);
    for (size_t g = 0; g < world.campaign.gates.size(); ++g) {
        const WorldCampaignGate& gate = world.campaign.gates[g];
        const std::string path = "campaign.gates[" + std::to_string(g) + "]";
        if (auto bad = CheckHeroes(gate.defenders, path + ".defenders", tables)) return bad;
        for (size_t i = 0; i < gate.prizes.size(); ++i)
            if (gate.prizes[i].first != "justice" && gate.prizes[i].first != "money")
                if (auto bad = CheckPrizeText(gate.prizes[i].first, at(path + ".prizes", i, "no"), tables, true)) return bad;
    }
    if (auto bad = CheckHeroes(world.campaign.blue, "campaign.blue", tables)) return bad;
    if (auto bad = CheckHeroes(world.campaign.red, "campaign.red", tables)) return bad;
    for (size_t o = 0; o < world.mutualAttack.opponents.size(); ++o)
        if (auto bad = CheckHeroes(world.mutualAttack.opponents[o].heroes, "mutualAttack.opponents[" + std::to_string(o) + "].heroes",
                                   tables))
            return bad;
    if (auto bad = CheckHeroes(world.mines.others, "mines.others", tables)) return bad;
    // The fights are an optional value; without this test the access below would be undefined for
    // a world that states none.
    if (world.mines.fights) {
        if (auto bad = CheckHeroes(world.mines.fights->blue, "mines.fights.blue", tables)) return bad;
        for (size_t d = 0; d < world.mines.fights->defenders.size(); ++d)
            if (auto bad = CheckHeroes(world.mines.fights->defenders[d].armies,
                                       "mines.fights.defenders[" + std::to_string(d) + "].armies", tables))
                return bad;
    }
    // A card turned over shows the item of its number (a currency is its Prop row, "38900002"
    // silver, "38900005" experience); the battle prizes also take "money" and "exp".
    for (size_t f = 0; f < world.realTimeArena.fights.size(); ++f) {
        const auto& cards = world.realTimeArena.fights[f].cards;
        for (size_t i = 0; i < cards.size(); ++i)
            if (auto bad = CheckPrizeText(cards[i], "realTimeArena.fights[" + std::to_string(f) + "].cards[" + std::to_string(i) + "]",
                                          tables, false))
                return bad;
    }
    for (size_t i = 0; i < world.realTimeMutual.battle.cards.size(); ++i)
        if (auto bad = CheckPrizeText(world.realTimeMutual.battle.cards[i].no, at("realTimeMutualAttack.battle.cards", i, "no"),
                                      tables, false))
            return bad;
    for (size_t i = 0; i < world.realTimeMutual.battle.prizes.size(); ++i)
        if (auto bad = CheckPrizeText(world.realTimeMutual.battle.prizes[i].no, at("realTimeMutualAttack.battle.prizes", i, "no"),
                                      tables, true))
            return bad;
    // The prices are kept in a map by item number, so the position in the file's list is no longer
    // known. The path names the number in brackets instead, which Depth follows as far as
    // "sellPrices".
    for (const auto& [no, price] : world.heroDetail.sellPrices)
        if (!Shown(no, tables)) return Names("heroDetail.sellPrices[itemNo " + std::to_string(no) + "]", "item", no);
    // Stricter than the prices: a use gain needs an item row, and equipment or magic items are not
    // accepted.
    for (const auto& [no, gain] : world.heroDetail.useGains)
        if (!tables.item(no)) return Names("heroDetail.useGains[itemNo " + std::to_string(no) + "]", "item", no);
    for (size_t i = 0; i < world.melting.yields.size(); ++i)
        if (tables.equip && !tables.equip(world.melting.yields[i].equipNo))
            return Names(at("melting.yields", i, "equipNo"), "equipment", world.melting.yields[i].equipNo);
    for (size_t r = 0; r < world.shops.ranks.size(); ++r)
        if (auto bad = CheckHeroes(world.shops.ranks[r].entries, "shops.ranks[" + std::to_string(r) + "].entries", tables)) return bad;
    if (auto bad = CheckHeroes(world.shops.mutualRank, "shops.mutualRank.entries", tables)) return bad;
    for (size_t c = 0; c < world.club.clubs.size(); ++c) {
        const std::string path = "club.clubs[" + std::to_string(c) + "]";
        if (auto bad = CheckHeroes(world.club.clubs[c].members, path + ".members", tables)) return bad;
        if (auto bad = CheckHeroes(world.club.clubs[c].applications, path + ".applications", tables)) return bad;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Check(const World& world, const Tables& tables) {
    // Gives the first reason found, or nothing when the world fits the tables. The functions hero,
    // item, stage and task are called without a test and have to be set; the others are tested for
    // being set, and their checks are skipped when they are not.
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
    for (size_t i = 0; i < world.recruit.size(); ++i)
        if (!tables.hero(world.recruit[i].heroNo))
            return Names(at("recruit", i, "heroNo"), "hero", world.recruit[i].heroNo);
    for (size_t i = 0; i < world.heroes.size(); ++i) {
        const WorldHero& h = world.heroes[i];
        // The quality checked may be the default of WorldHero when the file states none, so that
        // default needs a row as well.
        if (tables.quality && !tables.quality(h.quality)) return Names(at("heroes", i, "quality"), "quality", h.quality);
        for (size_t k = 0; k < h.worn.size(); ++k)
            if (tables.equip && !tables.equip(h.worn[k].equipNo))
                return Names(at("heroes", i, ("worn[" + std::to_string(k) + "].equipNo").c_str()), "equipment", h.worn[k].equipNo);
    }
    for (size_t i = 0; i < world.heroBag.equipment.size(); ++i)
        if (tables.equip && !tables.equip(world.heroBag.equipment[i].equipNo))
            return Names(at("heroBag.equipment", i, "equipNo"), "equipment", world.heroBag.equipment[i].equipNo);
    for (auto [list, key] : {std::pair{&world.heroBag.props, "heroBag.props"}, std::pair{&world.heroBag.stones, "heroBag.stones"},
                             std::pair{&world.heroBag.chips, "heroBag.chips"}})
        for (size_t i = 0; i < list->size(); ++i)
            if (!tables.item((*list)[i].itemNo)) return Names(at(key, i, "itemNo"), "item", (*list)[i].itemNo);
    for (size_t i = 0; i < world.stages.size(); ++i) {
        const WorldStage& s = world.stages[i];
        // A stage is known by type, chapter and number together, so the right number in the wrong
        // chapter is refused. The message names the number alone.
        if (!tables.stage(s.type, s.chapter, s.no)) return Names(at("stages.reached", i, "no"), "stage", s.no);
    }
    if (!world.openStage.empty()) {
        // The open stage is a text that must be a number and one of the stages reached. stol
        // throws for a text without digits and for one too large; the empty handler leaves `known`
        // false. `used` catches a tail, so "101x" is refused although 101 was read.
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
    for (size_t i = 0; i < world.activity.tasks.size(); ++i) {
        const peers::activity::Task& task = world.activity.tasks[i];
        if (!tables.task(task.no)) return Names(at("tasks", i, "no"), "task", task.no);
        // A next of 0 means that no task follows and is not looked up.
        if (task.next != 0 && !tables.task(task.next)) return Names(at("tasks", i, "next"), "task", task.next);
    }
    if (tables.wonder)
        for (size_t i = 0; i < world.activity.standing.size(); ++i)
            if (tables.wonder(world.activity.standing[i].no).first == 0)
                return Names(at("activities.standing.rows", i, "no"), "Wonder row", world.activity.standing[i].no);
    // The mail's currency keywords, each standing for an item number.
    static const char* const kMailKeywords[] = {"sp",      "money",      "gold",    "equip",   "exp",
                                                "kuafumoney", "courage", "exploit", "justice", "clubContribution"};
    for (size_t i = 0; i < world.mails.size(); ++i) {
        // "no,count;keyword,count"
        const std::string& text = world.mails[i].attachment;
        // Cuts the attachment at the semicolons. "money,500;123,2" gives the entry "money,500" and
        // then, with `from` at 10, "123,2"; an empty attachment has no entries. Within an entry
        // the part before the first comma is the item and the rest the amount.
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find(';', from);
            if (end == std::string::npos) end = text.size();
            const std::string entry = text.substr(from, end - from);
            const std::string item = entry.substr(0, entry.find(','));
            const bool keyword = std::any_of(std::begin(kMailKeywords), std::end(kMailKeywords),
                                             [&](const char* k) { return item == k; });
            // Stays -1 when the text is no number, for then stoll throws and the handler does
            // nothing. The test for a known item asks for 0 or more, so -1 can match no row.
            // Keywords are accepted without this number.
            long long no = -1;
            try {
                no = std::stoll(item);
            } catch (const std::exception&) {
            }
            const auto id = static_cast<int32_t>(no);
            const bool known = keyword || (no >= 0 && (tables.item(id) || (tables.equip && tables.equip(id))));
            // An entry without a comma is refused even if its item is known. The test has to come
            // before the amount, since substr below counts from the comma.
            if (entry.find(',') == std::string::npos || !known)
                return "field \"" + at("mails", i, "attachment") + "\" names item \"" + entry +
                       "\", which the bundled tables lack (entries are \"itemNo,count\" or \"keyword,count\" joined by \";\")";
            // The amount: a whole number above 0 (a mail gives; it never takes).
            const std::string count = entry.substr(entry.find(',') + 1);
            long long amount = 0;
            // The whole rest must be digits: "5.5", "+5" and "5 " are refused, as from_chars takes
            // no plus sign and stops at other characters. The value is parsed at 64 bits so that
            // 2147483648 is refused by the bound and not by accident.
            const auto [end2, parsed] = std::from_chars(count.data(), count.data() + count.size(), amount);
            if (parsed != std::errc() || end2 != count.data() + count.size() || amount <= 0 || amount > INT32_MAX)
                return "field \"" + at("mails", i, "attachment") + "\" gives \"" + entry +
                       "\": the amount must be a whole number from 1 to 2147483647";
            from = end + 1;
        }
    }
    for (auto [key, list] : {std::pair{"social.friends", &world.social.friends}, {"social.applicants", &world.social.applicants},
                             {"social.candidates", &world.social.candidates}, {"social.blackList", &world.social.blackList}})
        for (size_t i = 0; i < list->size(); ++i)
            if (!tables.hero((*list)[i].heroNo)) return Names(at(key, i, "heroNo"), "hero", (*list)[i].heroNo);
    if (auto bad = CheckFight(world.stageFight, "fights.stage", tables)) return bad;
    if (auto bad = CheckFight(world.firstFight, "fights.firstFight", tables)) return bad;
    if (auto bad = CheckFight(world.activityFight, "fights.activity", tables)) return bad;
    // The fights field the line-up: the first army is the main hero's (the server gives it the
    // main hero whatever its number), the others heroes placed at 2 to 5, whom the fight's
    // report lists. (A role created in the run has no world heroes to check against.)
    if (!world.heroes.empty())
        for (auto [fight, key] : {std::pair{&world.stageFight, "fights.stage"}, std::pair{&world.firstFight, "fights.firstFight"},
                                  std::pair{&world.activityFight, "fights.activity"}})
            for (size_t k = 1; k < fight->armies.size(); ++k) {
                const int32_t no = fight->armies[k].heroNo;
                const bool placed = std::any_of(world.heroes.begin(), world.heroes.end(), [no](const WorldHero& h) {
                    return h.heroNo == no && h.position >= 2 && h.position <= 5;
                });
                if (!placed)
                    return "field \"" + std::string(key) + ".armies[" + std::to_string(k) + "].heroNo\" fields hero " +
                           std::to_string(no) +
                           ", whom the line-up lacks (the heroes at position 2 to 5; place it there or field another)";
            }
    for (size_t i = 0; i < world.shops.stores.size(); ++i) {
        const auto& items = world.shops.stores[i].items;
        for (size_t k = 0; k < items.size(); ++k)
            if (!tables.item(items[k].itemNo))
                return Names("shops.stores[" + std::to_string(i) + "].items[" + std::to_string(k) + "].itemNo", "item",
                             items[k].itemNo);
    }
    for (size_t i = 0; i < world.worldMap.players.size(); ++i)
        if (!tables.hero(world.worldMap.players[i].role.heroNo))
            return Names(at("worldMap.players", i, "heroNo"), "hero", world.worldMap.players[i].role.heroNo);
    if (tables.mine)
        for (size_t i = 0; i < world.mines.onMap.size(); ++i)
            if (!tables.mine(world.mines.onMap[i].mineNo))
                return Names(at("mines.onMap", i, "mineNo"), "mine", world.mines.onMap[i].mineNo);
    for (size_t i = 0; i < world.mines.reward.size(); ++i)
        if (!tables.item(world.mines.reward[i].itemNo))
            return Names(at("mines.reward", i, "itemNo"), "item", world.mines.reward[i].itemNo);
    for (size_t i = 0; i < world.chest.draws.size(); ++i)
        for (size_t j = 0; j < world.chest.draws[i].items.size(); ++j) {
            const peers::chest::Item& item = world.chest.draws[i].items[j];
            const std::string path = "chest.draws[" + std::to_string(i) + "].items[" + std::to_string(j) + "].itemNo";
            // The division leaves the leading digits of an eight-digit number: 35000012 / 1000000
            // is 35. Together with itemType 4 this selects the numbers that are looked up among
            // the heroes and not among the items.
            const bool hero = item.itemType == 4 && (item.itemNo / 1000000 == 34 || item.itemNo / 1000000 == 35);
            // Stones "38..." of type 4 are revealed as the hero "35..." of the same digits, and
            // their cell and name are the Prop row's: both rows are needed.
            const bool stones = item.itemType == 4 && item.itemNo / 1000000 == 38;
            if (hero && !tables.hero(item.itemNo)) return Names(path, "hero", item.itemNo);
            // The subtraction swaps the leading 38 for 35: 38000012 becomes 35000012. This test is
            // for the hero row; the item row of the same entry is tested by the next condition,
            // which lets stones through to it.
            if (stones && !tables.hero(item.itemNo - 3000000))
                return "field \"" + path + "\" names stones " + std::to_string(item.itemNo) + ", revealed as hero " +
                       std::to_string(item.itemNo - 3000000) + ", which the bundled tables lack";
            // Types 2 and 7 are left out of the lookup, as are the heroes handled above. The rest,
            // stones among them, must be item rows.
            if (!hero && item.itemType != 2 && item.itemType != 7 && !tables.item(item.itemNo))
                return Names(path, "item", item.itemNo);
        }
    if (tables.magicType)
        for (size_t i = 0; i < world.magic.items.size(); ++i)
            if (tables.magicType(world.magic.items[i].weaponNo) == 0)
                return Names(at("magic.items", i, "number"), "magic item", world.magic.items[i].weaponNo);
    // With no items in stock the number is not used for anything on hand, so it is left untested;
    // a world may then state any itemNo.
    if (world.soldiers.items > 0 && !tables.item(world.soldiers.itemNo))
        return Names("soldiers.itemNo", "item", world.soldiers.itemNo);
    if (tables.mapNpc)
        for (size_t i = 0; i < world.worldMap.npcs.size(); ++i)
            if (!tables.mapNpc(world.worldMap.npcs[i]))
                return Names("worldMap.npcs[" + std::to_string(i) + "]", "map NPC", world.worldMap.npcs[i]);
    for (size_t i = 0; i < world.arenaFights.size(); ++i) {
        const WorldArenaFight& f = world.arenaFights[i];
        const std::string path = "arena.fights[" + std::to_string(i) + "]";
        for (const auto* side : {&f.blue, &f.red})
            for (size_t k = 0; k < side->size(); ++k)
                if (!tables.hero((*side)[k].heroNo))
                    return Names(path + (side == &f.blue ? ".blue[" : ".red[") + std::to_string(k) + "].heroNo", "hero",
                                 (*side)[k].heroNo);
    }
    for (const auto* list : {&world.arenaRivals, &world.arenaMatches})
        for (size_t i = 0; i < list->size(); ++i)
            if (!tables.hero((*list)[i].heroNo))
                return Names(std::string(list == &world.arenaRivals ? "arena.rivals[" : "arena.matches[") + std::to_string(i) +
                                 "].heroNo",
                             "hero", (*list)[i].heroNo);
    for (const auto* list : {&world.rankings.arena, &world.rankings.realTime})
        for (size_t i = 0; i < list->size(); ++i)
            if (!tables.hero((*list)[i].heroNo))
                return Names(std::string(list == &world.rankings.arena ? "rankings.arena[" : "rankings.realTime[") +
                                 std::to_string(i) + "].heroNo",
                             "hero", (*list)[i].heroNo);
    if (world.defence.present) {
        const WorldDefence& d = world.defence;
        if (!tables.stage(d.stageType, d.stageChapter, d.stageNo))
            return "field \"defence.stage.no\" names stage " + std::to_string(d.stageNo) + " of chapter " +
                   std::to_string(d.stageChapter) + ", which the bundled tables lack (its rows: ConfigureXML/Challenge.xml)";
        // The stage was looked up just before; the fight goes through the same tests as those of
        // the "fights" section, with its own path.
        if (auto bad = CheckFight(d.fight, "defence.fight", tables)) return bad;
    }
    // The real-time ranking's own row and the standing are one rank: the same place and
    // military rank on both screens.
    if (world.realTimeArena.present)
        for (size_t i = 0; i < world.rankings.realTime.size(); ++i) {
            const WorldRankRow& own = world.rankings.realTime[i];
            if (!own.self) continue;
            const std::string path = "rankings.realTime[" + std::to_string(i) + "]";
            // If the ranking puts the role at 12 and rankNum says 15, the reason names the
            // ranking's field and quotes both numbers, leaving open which one is to change.
            if (own.place != world.realTimeArena.rankNum)
                return "field \"" + path + ".place\" puts the role at " + std::to_string(own.place) +
                       ", but realTimeArena.rankNum at " + std::to_string(world.realTimeArena.rankNum);
            if (own.militaryRank != world.realTimeArena.militaryRank)
                return "field \"" + path + ".militaryRank\" gives the role rank " + std::to_string(own.militaryRank) +
                       ", but realTimeArena.militaryRank rank " + std::to_string(world.realTimeArena.militaryRank);
        }
    for (size_t i = 0; i < world.realTimeArena.fights.size(); ++i)
        if (!tables.hero(world.realTimeArena.fights[i].rivalHeroNo))
            return Names("realTimeArena.fights[" + std::to_string(i) + "].rivalHeroNo", "hero",
                         world.realTimeArena.fights[i].rivalHeroNo);
    // Collects the difficulties seen. insert reports through `second` whether the value was new,
    // so the one condition covers range and repetition; a value out of range is not inserted
    // because || stops before it. Three opponents are thereby the most that pass.
    std::set<int32_t> difficulties;
    for (size_t i = 0; i < world.mutualAttack.opponents.size(); ++i) {
        const int32_t d = world.mutualAttack.opponents[i].difficulty;
        if (d < 1 || d > 3 || !difficulties.insert(d).second)
            return "field \"mutualAttack.opponents[" + std::to_string(i) + "].difficulty\" must be 1, 2 or 3, each once";
    }
    for (size_t i = 0; i < world.realTimeMutual.joiners.size(); ++i)
        if (!tables.hero(world.realTimeMutual.joiners[i].heroId))
            return Names(at("realTimeMutualAttack.joiners", i, "heroId"), "hero", world.realTimeMutual.joiners[i].heroId);
    for (size_t i = 0; i < world.realTimeMutual.battle.rivals.size(); ++i)
        if (!tables.hero(world.realTimeMutual.battle.rivals[i].heroNo))
            return Names(at("realTimeMutualAttack.battle.rivals", i, "heroNo"), "hero",
                         world.realTimeMutual.battle.rivals[i].heroNo);
    // The remaining sections are tested last, so their reasons show up once everything above is in
    // order.
    return CheckMore(world, tables);
}

std::optional<std::pair<int16_t, int32_t>> NextStage(uint8_t type, int16_t chapter, int32_t no, const Tables& tables) {
    // Tries the following number in the same chapter first. After 305 that is 306; if there is no
    // such row, the next line forms (305 / 100 + 1) * 100 + 1 = 401, which must be a row of the
    // following chapter. If neither exists, the type has no further stage and the result is empty.
    if (tables.stage(type, chapter, no + 1)) return std::pair{chapter, no + 1};
    const int32_t first = (no / 100 + 1) * 100 + 1;
    if (tables.stage(type, chapter + 1, first)) return std::pair{static_cast<int16_t>(chapter + 1), first};
    return std::nullopt;
}

}  // namespace localservers
