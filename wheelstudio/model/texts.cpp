/*
 * Turns the wheel library's UTF-8 words and numbers into the QStrings the window shows, with qText
 * as the common way in. The rounding of percentages is done here, in whole numbers, before the
 * library writes the digits.
 */
#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"

#include <QFile>

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString sentenceText(const std::string& message) {
    QString text = qText(message);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

std::string localFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString noWheelYetText() { return QStringLiteral("Nu exista inca o desfasurata: apasa Genereaza."); }

QString moneyText(wheel::Bani bani) { return qText(wheel::moneyText(bani)); }

QString groupedNumber(std::int64_t value) { return qText(wheel::groupedText(value)); }

QString quantity(std::int64_t count, std::string_view singular, std::string_view plural) {
    return qText(wheel::groupedQuantityText(count, singular, plural));
}

QString gameName(const wheel::Game& game) { return qText(game.name); }

QString categoryHead(const wheel::Game& game, std::size_t category) {
    return QStringLiteral("cat. ") + qText(game.categories[category].name);
}

QString percentText(std::int64_t part, std::int64_t whole, bool tenthsBelowTen) {
    if (whole <= 0) {
        return QStringLiteral("-");
    }
    // Tenths of a percent, to the nearest: (1000 part / whole) + 1/2, floored.
    using Wide = wheel::WideBani;
    // Doubling both sides turns the added half into a whole number: 1 of 8 gives (2000 + 8) / 16 =
    // 125, shown as "12,5%". The products are taken in Wide because part * 2000 may not fit in 64
    // bits.
    const Wide tenths = (Wide{part} * 2000 + whole) / (Wide{whole} * 2);
    // The test uses the exact share, so 20 of 201 (200 < 201) keeps its tenth although it rounds
    // to 10,0, while 1 of 8 becomes (200 + 8) / 16 = 13, "13%".
    if (tenthsBelowTen && Wide{part} * 10 >= whole) { // 10 % or more, before rounding
        const Wide percent = (Wide{part} * 200 + whole) / (Wide{whole} * 2);
        return qText(wheel::groupedText(static_cast<std::int64_t>(percent))) + u'%';
    }
    return qText(wheel::decimalCommaText(static_cast<std::int64_t>(tenths), 1, false)) + u'%';
}
