#pragma once

// The dates of a draws file, as such files write them before a draw's
// numbers ("2025-03-02", "02.03.2025", "2/3/2025", a time "20:30" after them
// or not): which words are a date or a time, the order of two dates, and
// one form to write them in: ISO's in CSV, the Romanian day first on screen.

#include <cstdint>
#include <string>
#include <string_view>

namespace wheel {

// "2025-03-02", "02.03.2025", "2/3/25": three groups of one to four digits
// with the same separator between them. "3-7-11-14-19-22" and "1.5" are not.
bool isDate(std::string_view word);

// "20:30" or "20:30:05", as a time follows a date: one or two digits before
// the first colon, at least two after it.
bool isTime(std::string_view word);

// A date as draws files write it ("2025-03-02", "02.03.2025", "2/3/2025",
// day before month; a time after it is ignored) as a number that orders
// dates, or -1 when it is none of these. A year of two digits is read as
// POSIX strptime's %y reads it: 00..68 in the 2000s, 69..99 in the 1900s.
std::int64_t dateOrder(std::string_view date);

// A date of a draws file as ISO 8601 writes it, for CSV: "2025-03-02" from
// "02.03.2025" or "2/3/2025", "2025-03-02 20:30" with a time after it; the
// text as given when dateOrder does not read it.
std::string isoDateText(std::string_view date);

// The same date as the programs show it, the Romanian way, day first:
// "02.03.2025" from "2025-03-02" or "2/3/25", "02.03.2025 20:30" with a time
// after it; the text as given when dateOrder does not read it. On screen
// every date reads so, in CSV as isoDateText writes it.
std::string romanianDateText(std::string_view date);

} // namespace wheel
