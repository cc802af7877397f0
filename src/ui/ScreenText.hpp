#pragma once
// How the screens write numbers.

#include <cstdint>
#include <string>

namespace silkline::ui {

// Whole numbers on screens: plain decimal digits, a minus sign when below zero.
std::string Decimal(std::int64_t number);

}  // namespace silkline::ui
