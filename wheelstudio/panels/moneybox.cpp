#include "wheelstudio/panels/moneybox.h"

#include "wheelstudio/model/texts.h"

#include "wheels/player/money/money.h"

namespace {

const QString lei = QStringLiteral(" lei");

} // namespace

MoneyBox::MoneyBox(int least, int most, QWidget* parent) : QSpinBox(parent) {
    setRange(least, most);
    setSingleStep(100);
    setSuffix(lei);
}

// The amount without its " lei": the box adds its suffix.
QString MoneyBox::textFromValue(int bani) const {
    QString text = moneyText(bani);
    text.chop(lei.size());
    return text;
}

int MoneyBox::valueFromText(const QString& text) const {
    const auto bani = wheel::parseMoney(text.trimmed().toStdString());
    return bani ? static_cast<int>(*bani) : value();
}

// Typing on the way to an amount ("1.2", "7,", "7 le") is let through; an
// amount out of the range or not money at all is not taken.
QValidator::State MoneyBox::validate(QString& text, int&) const {
    QString amount = text.trimmed();
    bool partial = false; // "lei" half typed
    for (const QString& end : {QStringLiteral("lei"), QStringLiteral("le"), QStringLiteral("l")}) {
        if (amount.endsWith(end)) {
            partial = end.size() < 3;
            amount.chop(end.size());
            break;
        }
    }
    amount = amount.trimmed();
    if (const auto bani = wheel::parseMoney(amount.toStdString())) {
        return *bani >= minimum() && *bani <= maximum() && !partial ? QValidator::Acceptable : QValidator::Intermediate;
    }
    for (const QChar c : amount) {
        if (!c.isDigit() && c != u'.' && c != u',' && c != u' ') {
            return QValidator::Invalid;
        }
    }
    return QValidator::Intermediate;
}
