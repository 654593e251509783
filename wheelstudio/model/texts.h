#pragma once

// The wheel library's texts as the window shows them: each a QString made
// one way, from the library's own words (numbers as Romanian writes them,
// money, counts with their nouns, games' and categories' names).

#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// The window's title and the title of its messages.
inline const QString programTitle = QStringLiteral("Atelier desfasurate LOTO");

// A text of the library (UTF-8) as a QString.
QString qText(std::string_view text);
inline QString qText(const std::string& text) { return qText(std::string_view(text)); }
inline QString qText(const char* text) { return qText(std::string_view(text)); }

// A message of the library, which starts in lower case, as a sentence.
QString sentenceText(const std::string& message);

// A path as the system names the file (QFile::encodeName), for the library.
std::string localFileName(const QString& path);

// What a command that needs a wheel says while there is none.
QString noWheelYetText();

// Money as Romanian writes it, whatever the locale: "1.234,50 lei"; the
// library's moneyText.
QString moneyText(wheel::Bani bani);

// A whole number with its thousands grouped: "1.176" (groupedText).
QString groupedNumber(std::int64_t value);

// A count with its noun, its thousands grouped as every number the window
// shows: "1 varianta", "20 de variante", "5.005 goluri" (groupedQuantityText).
QString quantity(std::int64_t count, std::string_view singular, std::string_view plural);

// "Loto 6/49"; "cat. II".
QString gameName(const wheel::Game& game);
QString categoryHead(const wheel::Game& game, std::size_t category);

// `part` of `whole` as a percentage with a decimal comma, rounded to the
// nearest (a half up) exactly, in whole numbers: "0,3%" for 1 of 400 and
// "0,2%" for 3 of 2000 (binary floating point would say "0,1%"), with one
// decimal below 10 % ("10,0%" for 20 of 201) and none from there ("12%")
// when `tenthsBelowTen`, one always otherwise ("12,5%"). "-" when `whole`
// is 0.
QString percentText(std::int64_t part, std::int64_t whole, bool tenthsBelowTen = false);
