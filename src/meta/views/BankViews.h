#pragma once

#include <string>

#include "platform/kit/Kit.h"

namespace brisk {

struct Product;

constexpr Vec2 bankRowSize{668, 220};

/// A product with its contents. Gives the row's price button, named "Bank_<suffix>".
Button& BuildBankRow(Object& parent, const Product& product, const std::string& price);

}  // namespace brisk
