/*
 * Builds a word-wrapped label and adds what its role needs, mouse selection or a colour; the
 * parent, when given, owns the label, otherwise whoever takes it does.
 */
#include "wheelstudio/panels/labels.h"

#include <QLabel>

QLabel* textLabel(const char* name, LabelRole role, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    switch (role) {
    case LabelRole::words:
        break;
    case LabelRole::result:
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        break;
    case LabelRole::error:
        label->setStyleSheet(QStringLiteral("color: #c62828"));
        break;
    case LabelRole::warning:
        label->setStyleSheet(QStringLiteral("color: #a84300"));
        break;
    }
    return label;
}
