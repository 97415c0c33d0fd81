#pragma once
// Number to text as the game has always shown numbers: the general format. A value is rounded
// to the given number of significant digits (an exact half away from zero) and trailing zeros
// are dropped; it prints in plain
// decimal notation when its decimal exponent is at least -4 and below the precision, otherwise
// in exponent notation with a sign and at least two exponent digits ("1E+15", "1.5E-07").
// Integral values print without a decimal point; the decimal separator is always ".".
// Not-a-number prints "NaN", infinities "Infinity" and "-Infinity"; negative zero prints "0".
#include <cstdint>
#include <string>

namespace game {

// The general format with 1 to 17 significant digits (other values are clamped to that range).
std::string FormatGeneral(double value, int significantDigits);
// A double as text: up to 15 significant digits (7.0 -> "7", 12.5 -> "12.5", 1e15 -> "1E+15").
std::string FormatDouble(double value);
// A float as text: up to 7 significant digits (0.1f -> "0.1", 16777216.0f -> "1.677722E+07").
std::string FormatFloat(float value);

// A float cut to an int32 toward zero (12.9 -> 12, -3.7 -> -3); out-of-range and NaN values
// are clamped (NaN gives 0) instead of being undefined.
int32_t FloorToInt(float value);

}  // namespace game
