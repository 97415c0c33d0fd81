#pragma once
// IAPProductInfo: one App Store product as the store component reports it: the product
// identifier (matched against a payment product's pay_ProductId) and the price text.
#include <string>
#include <utility>

namespace game {

class IAPProductInfo {
public:
    IAPProductInfo() = default;
    IAPProductInfo(std::string pid, std::string price) : pid_(std::move(pid)), price_(std::move(price)) {}
    const std::string& get_PId() const { return pid_; }
    const std::string& get_Price() const { return price_; }

private:
    std::string pid_;
    std::string price_;
};

}  // namespace game
