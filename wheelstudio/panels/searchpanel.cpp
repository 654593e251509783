/*
 * Lets the player start and stop a search, choose its length, and watch how far it is. Clicks go
 * out as signals, and the owner answers through setReady() and setBusy(), whose two flags decide
 * in updateButtons() what is enabled. For a timed search startProgress() comes first, since it
 * sets the range that showProgress() fills. setBusy(false) then hides the bar and clears the text.
 */
#include "wheelstudio/panels/searchpanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

SearchPanel::SearchPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Desfasurata"), parent),
      generateButton_(new QPushButton(QStringLiteral("&Genereaza"), this)),
      optimizeButton_(new QPushButton(QStringLiteral("&Optimizeaza"), this)),
      stopButton_(new QPushButton(QStringLiteral("O&preste"), this)), secondsBox_(new QSpinBox(this)),
      stopAtKnownBox_(new QCheckBox(QStringLiteral("Opreste la cea mai mica c&unoscuta"), this)),
      optimizeProgress_(new QProgressBar(this)), improveLabel_(new QLabel(this)) {
    generateButton_->setObjectName(QStringLiteral("generateButton"));
    generateButton_->setToolTip(QStringLiteral("Face desfasurata cu garantia aleasa (metoda lacoma)"));
    optimizeButton_->setObjectName(QStringLiteral("optimizeButton"));
    optimizeButton_->setToolTip(QStringLiteral("Cauta o desfasurata mai mica, cu aceeasi garantie"));
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    stopButton_->setToolTip(QStringLiteral("Opreste cautarea si pastreaza cea mai buna desfasurata gasita"));
    secondsBox_->setObjectName(QStringLiteral("secondsBox"));
    secondsBox_->setRange(5, 3600);
    secondsBox_->setValue(60);
    secondsBox_->setSuffix(QStringLiteral(" s"));
    secondsBox_->setToolTip(QStringLiteral("Cat timp cauta Optimizeaza"));
    improveLabel_->setObjectName(QStringLiteral("improveLabel"));
    improveLabel_->setWordWrap(true);
    optimizeProgress_->setObjectName(QStringLiteral("optimizeProgress"));
    optimizeProgress_->setTextVisible(true);
    optimizeProgress_->setVisible(false);
    stopAtKnownBox_->setObjectName(QStringLiteral("stopAtKnownBox"));
    // Set before the signal is connected below, so building the panel does not emit
    // stopAtKnownToggled.
    stopAtKnownBox_->setChecked(true);
    stopAtKnownBox_->setToolTip(QStringLiteral("Cand optimizarea ajunge la marimea celei mai mici desfasurate publicate, "
                                               "se opreste singura"));
    auto* actions = new QGridLayout(this);
    actions->addWidget(generateButton_, 0, 0);
    actions->addWidget(optimizeButton_, 0, 1);
    actions->addWidget(secondsBox_, 1, 0);
    actions->addWidget(stopButton_, 1, 1);
    actions->addWidget(stopAtKnownBox_, 2, 0, 1, 2);
    actions->addWidget(optimizeProgress_, 3, 0, 1, 2);
    actions->addWidget(improveLabel_, 4, 0, 1, 2);
    connect(generateButton_, &QPushButton::clicked, this, &SearchPanel::generateRequested);
    connect(optimizeButton_, &QPushButton::clicked, this, &SearchPanel::optimizeRequested);
    connect(stopButton_, &QPushButton::clicked, this, &SearchPanel::stopRequested);
    connect(stopAtKnownBox_, &QCheckBox::toggled, this, &SearchPanel::stopAtKnownToggled);
    // Both flags are still false here, so the panel opens with just the seconds box enabled of the
    // four controls this governs.
    updateButtons();
}

int SearchPanel::seconds() const { return secondsBox_->value(); }
// The spin box holds the value within its range: 2 becomes 5, and 5000 becomes 3600.
void SearchPanel::setSeconds(int seconds) { secondsBox_->setValue(seconds); }
bool SearchPanel::stopAtKnown() const { return stopAtKnownBox_->isChecked(); }
// A real change of state emits stopAtKnownToggled just as a click does; setting the same state
// again emits nothing.
void SearchPanel::setStopAtKnown(bool stop) { stopAtKnownBox_->setChecked(stop); }

// May be called while a job runs: the flag is kept and takes effect on the buttons once
// setBusy(false) arrives.
void SearchPanel::setReady(bool ready) {
    ready_ = ready;
    updateButtons();
}

// A job's end clears what it showed; what it found is said after.
void SearchPanel::setBusy(bool busy) {
    // Going busy does not show the bar; startProgress() does, so a job without a time limit can
    // run with text alone.
    busy_ = busy;
    if (!busy) {
        improveLabel_->clear();
        optimizeProgress_->setVisible(false);
    }
    updateButtons();
}

// In this order: a button that has the focus and goes grey hands it to
// the next one enabled, which ends on Opreste while a job runs and on the
// seconds after it.
void SearchPanel::updateButtons() {
    secondsBox_->setEnabled(!busy_);
    stopButton_->setEnabled(busy_);
    generateButton_->setEnabled(ready_ && !busy_);
    optimizeButton_->setEnabled(ready_ && !busy_);
}

void SearchPanel::showJobText(const QString& text) { improveLabel_->setText(text); }

void SearchPanel::startProgress(int seconds) {
    optimizeProgress_->setRange(0, seconds);
    // A new range keeps an old value that still fits it, so the bar would otherwise start where
    // the last search ended.
    optimizeProgress_->setValue(0);
    // Qt puts the value for %v and the maximum for %m: 12 seconds into a search of 60 reads "12
    // din 60 s".
    optimizeProgress_->setFormat(QStringLiteral("%v din %m s"));
    optimizeProgress_->setVisible(true);
}

void SearchPanel::showProgress(const QString& text, int elapsedSeconds) {
    // QProgressBar ignores a value above its maximum. A search of 60 seconds reporting 61 would
    // leave the bar at its last value; held to 60, it shows full.
    optimizeProgress_->setValue(std::min(elapsedSeconds, optimizeProgress_->maximum()));
    improveLabel_->setText(text);
}
