// studiolatency [SECONDS]
//
// How long the wheelstudio window's event loop keeps events waiting while
// "Optimizeaza" runs: a 6/24 "4 if 6" wheel is optimized for SECONDS (60 by
// default) while a timer asks the loop every 10 ms; each answer's lateness
// is recorded. Prints the median, the 99th percentile and the worst.

#include "studiowindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class NoPrompts final : public StudioPrompts {
public:
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void message(QWidget*, const QString&) override {}
    bool print(QWidget*, const std::function<void(QPagedPaintDevice&)>&) override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("lotosuite-bench"));
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;

    NoPrompts prompts;
    StudioWindow window(prompts);
    window.show();
    for (QToolButton* button : window.numberButtons) {
        if (button->isChecked()) {
            button->click();
        }
    }
    for (int number = 1; number <= 24; ++number) {
        window.numberButtons[static_cast<std::size_t>(number - 1)]->click();
    }
    window.conditionBox->setValue(6);
    window.prizeBox->setValue(4);
    window.setOptimizeSeconds(seconds);
    window.optimizeButton->click();

    std::vector<double> lateness;
    QElapsedTimer clock;
    clock.start();
    qint64 expected = 10;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        lateness.push_back(static_cast<double>(std::max<qint64>(0, now - expected)));
        expected = now + 10;
        if (!window.optimizing()) {
            QApplication::quit();
        }
    });
    ticker.start(10);
    QApplication::exec();

    std::sort(lateness.begin(), lateness.end());
    const auto at = [&](double share) {
        return lateness[std::min(lateness.size() - 1, static_cast<std::size_t>(share * static_cast<double>(lateness.size())))];
    };
    std::printf("optimize %d s: %zu timer answers, late by median %.1f ms, p99 %.1f ms, worst %.1f ms; "
                "wheel %zu tickets\n",
                seconds, lateness.size(), at(0.5), at(0.99), lateness.back(), window.tickets().size());
    return 0;
}
