// studiolarge
//
// How the wheelstudio window copes with large wheels: while it makes the
// 6/30 "5 if 6" wheel (12,514 tickets) twice and opens the wheel of every
// 6-set of 30 (593,775 tickets) twice, a timer asks its event loop every
// 10 ms. Prints, per step, the seconds it took and the longest the loop
// kept an event waiting.

#include "noprompts.h"
#include "wheelstudio/app/studiowindow.h"

#include "wheels/files/wheelfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Runs `start`, then the event loop until the window is idle again; returns
// the seconds taken and the worst lateness of a 10 ms timer meanwhile.
std::pair<double, double> measure(StudioWindow& window, const std::function<void()>& start) {
    QElapsedTimer clock;
    clock.start();
    qint64 expected = 10;
    double worst = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, static_cast<double>(now - expected));
        expected = now + 10;
    });
    ticker.start(10);
    start();
    while (window.busy()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // What follows the job's end on the loop (showing the list) counts too.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return {static_cast<double>(clock.elapsed() - 100) / 1000.0, worst};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("lotosuite-bench"));
    QTemporaryDir folder;
    const QString all = folder.filePath(QStringLiteral("all30.txt"));
    {
        std::vector<wheel::TicketMask> every;
        wheel::TicketMask mask = 0x3F;
        for (int i = 0; i < 593'775; ++i, mask = [](wheel::TicketMask m) {
                 const wheel::TicketMask ripple = m + (m & (0u - m));
                 return ripple | (((m ^ ripple) >> 2) / (m & (0u - m)));
             }(mask)) {
            every.push_back(mask);
        }
        wheel::writeWheelFile(*wheel::wheelStateOf({6, 30, 6, 6}, every), all.toStdString());
    }

    NoPrompts prompts;
    StudioWindow window(prompts);
    window.show();
    for (int value = 1; value <= 30; ++value) {
        auto* button = window.findChild<QToolButton*>(QStringLiteral("number%1").arg(value));
        if (!button->isChecked()) {
            button->click();
        }
    }
    window.findChild<QSpinBox*>(QStringLiteral("conditionBox"))->setValue(6);
    window.findChild<QSpinBox*>(QStringLiteral("prizeBox"))->setValue(5);
    const auto report = [&](const char* what, std::pair<double, double> result) {
        std::printf("%-36s %6.2f s, window late by at most %6.1f ms, %zu tickets\n", what, result.first,
                    result.second, window.tickets().size());
        std::fflush(stdout);
    };
    report("Genereaza 6/30 \"5 if 6\"", measure(window, [&] { window.generate(); }));
    report("Genereaza again", measure(window, [&] { window.generate(); }));
    report("open 593,775 tickets", measure(window, [&] { window.openWheel(all); }));
    report("open them again", measure(window, [&] { window.openWheel(all); }));
    return 0;
}
