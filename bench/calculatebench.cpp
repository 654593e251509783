// Times the whole Calculate command in the real window (offscreen), list
// included, then scrolling through the list and saving the wheel.
// calculatebench [DRAWN PLAYED CONDITION PRIZE]   (default 6 30 6 6)

#include "form1.h"
#include "listmodel.h"
#include "prompts.h"
#include "wheels/files/wheelfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class SilentPrompts final : public Prompts {
public:
    QString answer;
    void message(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    std::optional<QString> saveFileName(QWidget*, const QString&) override { return answer; }
};

wheel::WheelState state;

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QStringList edits = arguments.size() == 4 ? arguments : QStringList{"6", "30", "6", "6"};

    SilentPrompts prompts;
    TForm1 form(state, prompts);
    form.show();
    QApplication::processEvents();
    form.Edit1->setText(edits[0]);
    form.Edit2->setText(edits[1]);
    form.Edit3->setText(edits[2]);
    form.Edit4->setText(edits[3]);

    QElapsedTimer timer;
    timer.start();
    form.Button2->click();
    QApplication::processEvents();
    const double calculate = timer.nsecsElapsed() / 1e9;

    // Page through the whole list, painting each page.
    timer.restart();
    QScrollBar* scroll = form.ListBox1->verticalScrollBar();
    int pages = 0;
    for (int value = 0; value <= scroll->maximum(); value += scroll->maximum() / 200 + 1, ++pages) {
        scroll->setValue(value);
        form.ListBox1->viewport()->repaint();
    }
    const double scrollPerPage = pages > 0 ? timer.nsecsElapsed() / 1e9 / pages : 0;

    QTemporaryDir folder;
    prompts.answer = folder.filePath("wheel.txt");
    timer.restart();
    form.Button3->click();
    const double save = timer.nsecsElapsed() / 1e9;

    std::printf("lines %d calculate %.3f s scroll %.2f ms/page save %.3f s\n",
                form.listModel()->rowCount(), calculate, scrollPerPage * 1000, save);
    return 0;
}
