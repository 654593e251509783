#pragma once

// Numbers as Romanian writes them, whatever the machine's locale: thousands
// set apart by points ("1.234.567"), a comma before the decimals ("24,49"),
// a count with its noun ("1 varianta", "20 de variante"), and the words of a
// list of numbers as players type it. Every text of a number the wheel
// programs show goes through these.

#include <cstdint>
#include <string>
#include <string_view>

namespace wheel {

// "7", "5.005", "-3.562.650": a whole number with its thousands grouped.
std::string groupedText(std::int64_t value);

// "24,49", "101.918,57", "-0,50": `value` rounded to `decimals` decimals
// (0..20; none, and no comma, for 0) after a comma, its thousands grouped
// ("101918,57" when not `grouped`).
std::string commaText(double value, int decimals, bool grouped = true);

// A whole number of hundredths (decimals 2), tenths (1), ... with a comma
// before its last `decimals` digits (1..18): "1.234,50" from 123450 and 2,
// "1234,50" when not `grouped`, "-0,05" from -5.
std::string decimalCommaText(std::int64_t scaled, int decimals, bool grouped = true);

// A count with its noun as Romanian has it: "1 numar", "0 numere",
// "19 variante", "20 de variante", "101 variante".
std::string quantityText(std::int64_t count, std::string_view singular, std::string_view plural);

// The same with the count grouped: "40.480 de variante", "1.176 perechi".
std::string groupedQuantityText(std::int64_t count, std::string_view singular, std::string_view plural);

// How many words `text` has, separated by commas, blanks and/or tabs, as
// lists of numbers are typed ("3, 8 12" has three).
int wordCount(std::string_view text);

} // namespace wheel
