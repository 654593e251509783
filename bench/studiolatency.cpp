// studiolatency [SECONDS]
//
// How long the wheelstudio window's event loop keeps events waiting while
// "Optimizeaza" runs: a 6/24 "4 if 6" wheel is optimized for SECONDS (60 by
// default) while a timer asks the loop every 10 ms; each answer's lateness
// is recorded. Prints the median, the 99th percentile and the worst.

#include "noprompts.h"
#include "wheelstudio/app/studiowindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
    const auto number = [&](int value) { return window.findChild<QToolButton*>(QStringLiteral("number%1").arg(value)); };
    for (int value = 1; value <= 49; ++value) {
        if (number(value)->isChecked()) {
            number(value)->click();
        }
    }
    for (int value = 1; value <= 24; ++value) {
        number(value)->click();
    }
    window.findChild<QSpinBox*>(QStringLiteral("conditionBox"))->setValue(6);
    window.findChild<QSpinBox*>(QStringLiteral("prizeBox"))->setValue(4);
    window.setOptimizeSeconds(seconds);
    window.optimize();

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
        if (!window.busy()) {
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
