#include "startup/GameConfigUpdater.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "startup/XMLParser.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A decimal integer in [lo, hi]; an absent attribute reads 0.
template <class T>
bool ReadInt(const XMLNode& node, const char* key, T& out, std::string& fault) {
    std::optional<std::string> v = node.GetValue(std::string("@") + key);
    if (!v) {
        out = 0;
        return true;
    }
    long long n = 0;
    const char* end = v->data() + v->size();
    auto [ptr, ec] = std::from_chars(v->data(), end, n);
    if (v->empty() || ec != std::errc() || ptr != end || n < std::numeric_limits<T>::min() ||
        n > std::numeric_limits<T>::max()) {
        fault = std::string(key) + " \"" + *v + "\" is no number in range";
        return false;
    }
    out = static_cast<T>(n);
    return true;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(GameConfigUpdater);

void GameConfigUpdater::LoadGameConfig() {
    // The download of the four files is not in this build yet: the start-up waits here.
    engine::Debug::LogError("GameConfigUpdater: the configuration download is not available");
}

bool GameConfigUpdater::ParserProductInfo(std::string_view content) {
    lastParseError_.clear();
    auto root = XMLParser().Parse(content);
    std::vector<PaymentConfigData> products;
    if (const XMLNodeList* list = root->GetNodeList("ProductInfo>0>Property")) {
        for (size_t i = 0; i < list->Count(); ++i) {
            const XMLNode& node = *list->At(i);
            PaymentConfigData p;
            std::string fault;
            bool ok = ReadInt(node, "No", p.No, fault) && ReadInt(node, "Sequence", p.Sequence, fault) &&
                      ReadInt(node, "Type", p.Type, fault) && ReadInt(node, "Tag1", p.Tag1, fault) &&
                      ReadInt(node, "Tag2", p.Tag2, fault) && ReadInt(node, "Num1", p.Num1, fault) &&
                      ReadInt(node, "Num2", p.Num2, fault) && ReadInt(node, "Day", p.Day, fault) &&
                      ReadInt(node, "Amount", p.pay_Amount, fault);
            if (ok) {
                std::optional<std::string> cash = node.GetValue("@Cash");
                const char* end = cash ? cash->data() + cash->size() : nullptr;
                float value = 0;
                if (!cash || cash->empty() || std::from_chars(cash->data(), end, value).ptr != end ||
                    !std::isfinite(value) || value < 0) {
                    fault = "Cash \"" + cash.value_or("") + "\" is missing or no price";
                    ok = false;
                }
                p.pay_Cash = value;
            }
            if (!ok) {
                lastParseError_ = "product " + std::to_string(i) + ": " + fault;
                return false;
            }
            p.Content1 = node.GetValue("@Content1").value_or("");
            p.Content2 = node.GetValue("@Content2").value_or("");
            p.pay_ProductId = node.GetValue("@ID").value_or("");
            p.pay_ProductName = node.GetValue("@Name").value_or("");
            p.pay_ProductDesc = node.GetValue("@Desc").value_or("");
            products.push_back(std::move(p));
        }
    }
    for (PaymentConfigData& p : products) {
        int32_t no = p.No;
        XmlFile::Instance().AddPaymentConfigData(no, std::move(p));
    }
    return true;
}

}  // namespace game
