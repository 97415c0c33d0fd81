#include "World.h"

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
    if (roles->empty()) return fail("field \"roles\" must list at least one role");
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

}  // namespace localservers
