#pragma once

#include <string>

#include "platform/kit/Kit.h"

namespace brisk {

struct Product;

/// Adds a product with its contents below the parent's other rows, and makes the parent as tall as they all need.
/// Gives the row's price button, named "Bank_<suffix>".
Button& BuildBankRow(Object& parent, const Product& product, const std::string& price);

}  // namespace brisk
