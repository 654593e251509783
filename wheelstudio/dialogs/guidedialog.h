#pragma once

// Ajutor > Ghid: the player's guide, docs/ghid.md itself, built into the
// program as a resource and shown as Markdown. The same file is the guide
// the repository's docs/ folder shows, so there is one text to keep true.

#include <QDialog>
#include <QString>

class QTextBrowser;

// The guide's Markdown source, as built into the program.
QString guideMarkdown();

class GuideDialog final : public QDialog {
    Q_OBJECT

public:
    explicit GuideDialog(QWidget* parent = nullptr);

private:
    QTextBrowser* browser_ = nullptr;
};
