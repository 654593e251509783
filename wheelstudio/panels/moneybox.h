#pragma once

// A field for an amount of money, in whole bani: shown as Romanian writes
// money ("7,00 lei", "1.000,00 lei") whatever the locale, and read as the
// player types it by the library's money parser ("7", "7,5", "1.234,50",
// "1234.50 lei"). Its value is the amount in bani; the arrows step a leu.

#include <QSpinBox>

class MoneyBox final : public QSpinBox {
public:
    // Amounts from `least` to `most` bani.
    MoneyBox(int least, int most, QWidget* parent = nullptr);

protected:
    QString textFromValue(int bani) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};
