#pragma once

// Money as the player reads and types it, whatever the machine's locale:
// amounts are whole bani (1 leu = 100 bani), so sums over many draws and
// tickets stay exact; a text is "1.234,50 lei".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wheel {

// Bani, the hundredth of a leu; sums of a lifetime of draws fit many times.
using Bani = std::int64_t;

// Sums of amounts times counts of draws and tickets exceed 64 bits long
// before they are divided back to bani.
__extension__ typedef __int128 WideBani;

// A wide sum as bani: the most Bani holds when it is larger.
Bani clampedBani(WideBani sum);

// What `tickets` tickets at `price` cost over `draws` draws, exactly (the
// most Bani holds when larger).
Bani costOf(std::int64_t tickets, Bani price, std::int64_t draws = 1);

// "0,00 lei", "7,00 lei", "1.234,50 lei", "-3.562.650,00 lei": the one text
// of an amount every program shows (a window's QString is this one's bytes).
std::string moneyText(Bani bani);

// The nearest bani of an amount in lei (half away from zero).
Bani baniOf(double lei);

// "5000000,00": lei and bani without thousands groups, as files keep an
// amount; parseMoney reads it back whatever separates the items around it.
std::string plainAmount(Bani bani);

// The most an amount read by parseMoney may be: 10^13 lei.
inline constexpr Bani mostMoney = Bani{10'000'000'000'000} * 100;

// Reads an amount in lei as a player types it: "7", "7,5", "7,50",
// "1.234,50", "1234.50", "1 234,50", with " lei" after it or not. A dot or
// blank before three digits groups thousands (after a first group of one
// to three digits not starting with 0: "0.075" is refused, not read as 75
// lei); otherwise a comma or dot is the decimal mark (at most two
// decimals). Nothing for anything else, negative amounts, or more than
// 10^13 lei.
std::optional<Bani> parseMoney(std::string_view text);

} // namespace wheel
