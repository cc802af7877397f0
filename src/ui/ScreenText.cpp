/*
 * Formats through std::to_string, so 1500 is written without digit grouping.
 */
#include "ui/ScreenText.hpp"

namespace silkline::ui {

std::string Decimal(std::int64_t number) {
    return std::to_string(number);
}

}  // namespace silkline::ui
