#pragma once
// IAPProductInfo: one App Store product as the store component reports it: the product
// identifier (matched against a payment product's pay_ProductId), the price as a decimal text
// (the payment row's cash price), the title, the description and the price as the store shows it.
// `NO` is a sequence number nothing fills (0).
#include <cstdint>
#include <string>
#include <utility>

namespace game {

class IAPProductInfo {
public:
    IAPProductInfo() = default;
    IAPProductInfo(std::string pid, std::string price) : pid_(std::move(pid)), price_(std::move(price)) {}
    IAPProductInfo(std::string pid, std::string price, std::string title, std::string desc, std::string priceDesc)
        : pid_(std::move(pid)),
          title_(std::move(title)),
          desc_(std::move(desc)),
          price_(std::move(price)),
          priceDesc_(std::move(priceDesc)) {}

    const std::string& get_PId() const { return pid_; }
    const std::string& get_Title() const { return title_; }
    const std::string& get_Desc() const { return desc_; }
    const std::string& get_Price() const { return price_; }
    const std::string& get_PriceDesc() const { return priceDesc_; }
    int32_t get_NO() const { return no_; }
    void set_NO(int32_t value) { no_ = value; }

private:
    int32_t no_ = 0;
    std::string pid_;
    std::string title_;
    std::string desc_;
    std::string price_;
    std::string priceDesc_;
};

}  // namespace game
