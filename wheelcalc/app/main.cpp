#include "form1.h"
#include "prompts.h"

#include <QApplication>
#include <QIcon>

namespace {

// Process-wide: lives from start to exit.
wheel::WheelState wheelState;

QIcon mainIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/wheelcalc-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    // Wayland ignores where a top-level window asks to open; the window has
    // its place on the screen, so use X11 there unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QApplication::setWindowIcon(mainIcon());

    DialogPrompts prompts;
    TForm1 window(wheelState, prompts);
    Form1 = &window;
    window.show();
    QApplication::exec();
    return 0;
}
