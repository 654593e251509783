/*
 * Builds the calculator window and connects its buttons to the wheel code. Computing passes the
 * form itself to the validation and generation functions, which can read and fill the edit boxes,
 * add list lines and report progress through the form's methods. Progress reports also drive the
 * repainting, because the computation runs on the window's own thread. The wheel state is shared
 * between the buttons: computing works on it, and saving writes it to a file once it holds
 * tickets.
 */
#include "form1.h"

#include "listmodel.h"
#include "prompts.h"
#include "wheels/files/wheelfile.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

// The constructor does not set this pointer, so it stays null until other code assigns it.
TForm1* Form1 = nullptr;

QString applicationTitle() {
    // Drops only the last suffix: a program file named "calc.v2.bin" gives "calc.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

namespace {

QPushButton* makeButton(QWidget* parent, const char* caption, int left, int top, int width) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(left, top, width, 22);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeEdit(QWidget* parent, const char* text, int left, int top, int width) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setGeometry(left, top, width, 21);
    edit->setAlignment(Qt::AlignCenter);
    // The boxes take text of any length, as typed or pasted; Qt's default
    // would cut it silently at 32,767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

// A label that sizes itself to its caption.
QLabel* makeLabel(QWidget* parent, const char* caption, int left, int top, const char* hint) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->move(left, top);
    label->adjustSize();
    if (hint != nullptr) {
        label->setToolTip(QString::fromLatin1(hint));
    }
    return label;
}

// Largest font whose word-wrapped caption still fits the label's box.
void fitFontToBox(QLabel* label) {
    QFont font = label->font();
    const QRect box(0, 0, label->width(), label->height());
    for (int pixels = label->height(); pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, label->text());
        if (needed.width() <= box.width() && needed.height() <= box.height()) {
            break;
        }
    }
    label->setFont(font);
}

// The controls have fixed places sized for an 8-point Arial-like face; the
// usual desktop default (DejaVu Sans 10pt) is too wide and would clip or
// overlap the captions. Arial resolves through fontconfig (Liberation Sans);
// the size drops further if the captions still do not fit their places.
QFont formFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    const struct {
        const char* caption;
        int width;
    } captions[] = {{"Extrase", 38},          {"Jucate", 33},          {"Castig", 31},
                    {"Combinari totale", 79}, {"Variante schema", 80}, {"Calculeaza", 66}};
    // If no size fits, the loop runs out and the font keeps 8 pixels.
    for (int pixels = 11; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const auto& caption : captions) {
            // Two pixels of slack are allowed, so "Extrase" passes at up to 40 pixels. One caption
            // that is too wide rejects the size for the whole form.
            fits = fits && metrics.horizontalAdvance(QString::fromLatin1(caption.caption)) <=
                               caption.width + 2;
        }
        if (fits) {
            break;
        }
    }
    return font;
}

} // namespace

TForm1::TForm1(wheel::WheelState& state, Prompts& prompts, QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts) {
    setWindowTitle(QStringLiteral("Calculator desfasurate LOTO"));
    // Set before the controls are made, since they inherit this font and the labels measure their
    // captions with it.
    setFont(formFont());
    resize(295, 176);
    move(355, 296);

    // Creation order is stacking order.
    Button1 = makeButton(this, "Sfarsit", 208, 120, 80);
    Button2 = makeButton(this, "Calculeaza", 8, 120, 72);
    Edit1 = makeEdit(this, "6", 48, 7, 32);

    ListBox1 = new QListView(this);
    ListBox1->setGeometry(88, 7, 116, 136);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view take one row's height for the whole list instead of measuring each row, which
    // matters with many tickets.
    ListBox1->setUniformItemSizes(true);
    // The view does not own a model set on it; making it the model's parent ties their lifetimes.
    lines_ = new LineListModel(ListBox1);
    ListBox1->setModel(lines_);

    Edit2 = makeEdit(this, "12", 48, 32, 32);
    Edit3 = makeEdit(this, "6", 48, 57, 32);
    Edit4 = makeEdit(this, "4", 48, 80, 32);
    Label1 = makeLabel(this, "Extrase", 8, 14, "Cate numere se extrag (pentu 6/49: 6)");
    Label2 = makeLabel(this, "Jucate", 8, 39, "Cate numere vrei sa joci");
    Label3 = new QLabel(QStringLiteral("Conditie"), this);
    Label3->setGeometry(8, 64, 40, 14);
    Label3->setWordWrap(true);
    Label3->setToolTip(QStringLiteral(
        "Cate numere, din cele extrase, trebuie sa ghicesti pentru a avea castigul asigurat "
        "(pentru toate 6: 6)"));
    // Comes after the geometry, wrapping and text, all of which the fit depends on. The box here
    // is 40 by 14, so sizes 14 down to 6 are tried.
    fitFontToBox(Label3);
    Label4 = makeLabel(this, "Castig", 8, 87,
                       "Cate numere, din cele prinse din extragere, se regasesc intr-o varianta "
                       "simpla (pentru 4/6 :4)");
    Edit5 = makeEdit(this, "", 208, 24, 54);
    Edit6 = makeEdit(this, "", 208, 64, 54);
    Label5 = new QLabel(QStringLiteral("Combinari totale"), this);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->move(208, 7);
    Label5->adjustSize();
    Label6 = new QLabel(QStringLiteral("Variante schema"), this);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->move(208, 48);
    Label6->adjustSize();
    Button3 = makeButton(this, "Salveaza", 208, 96, 80);
    Button3->setLayoutDirection(Qt::LeftToRight);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(8, 152, 283, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setOrientation(Qt::Horizontal);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);

    // The order must follow the numbering of wheel::EditBox, because the values are used as
    // positions in this array.
    edits_ = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};

    const std::array<QWidget*, 10> tabOrder = {Button1, Button2, Edit1, ListBox1, Edit2,
                                               Edit3,   Edit4,   Edit5, Edit6,    Button3};
    // Links each control to the next one, so ten controls take nine calls.
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

// The controls are children of the form, so Qt deletes them with it.
TForm1::~TForm1() = default;

std::string TForm1::editText(wheel::EditBox edit) {
    // EditBox values start at 1 and the array at 0, so box 1 is Edit1. The text comes back as
    // UTF-8.
    return edits_[static_cast<std::size_t>(edit) - 1]->text().toStdString();
}

void TForm1::setEditText(wheel::EditBox edit, const std::string& text) {
    edits_[static_cast<std::size_t>(edit) - 1]->setText(QString::fromStdString(text));
}

void TForm1::showMessage(const std::string& text) {
    prompts_.message(this, applicationTitle(), QString::fromStdString(text));
}

void TForm1::clearList() { lines_->clear(); }

void TForm1::addListLine(const std::string& text) { lines_->append(text); }

void TForm1::setProgress(std::int32_t value) {
    ProgressBar1->setValue(value);
    // Let the window repaint now and then while the command computes; user
    // input waits until the command has finished.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Repaints at most about 25 times a second, so frequent progress calls do not spend their time
    // on drawing.
    if (now - lastShown_ >= 40) {
        showPendingWork();
        lastShown_ = now;
    }
}

void TForm1::showPendingWork() {
    // Flushed before the events run, so that the repaint can include the lines added so far.
    lines_->flush();
    // Clicks and keys stay queued meanwhile; otherwise a second click on Button2 could start a new
    // computation inside the running one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::Button1Click() { QCoreApplication::exit(0); }

void TForm1::Button2Click() {
    wheel::validateParameters(state_, *this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts the interval afresh, so the first repaint comes no sooner than 40 ms into the
    // computation.
    lastShown_ = QDateTime::currentMSecsSinceEpoch();
    wheel::generateWheel(state_, *this);
    // Shows the lines added since the last repaint, which the interval may have held back.
    lines_->flush();
    QApplication::restoreOverrideCursor();
}

void TForm1::Button3Click() {
    if (state_.ticketCount <= 0) {
        showMessage("Nu am ce sa salvez ... calculeaza o desfasurata intai !");
        return;
    }
    bool failed = false;
    try {
        const auto name = prompts_.saveFileName(this, SaveDialog1.proposedName);
        // Stored before writing, so the chosen name is proposed again even if the write fails.
        // Cancelling the dialog resets the proposal to empty and writes nothing.
        SaveDialog1.proposedName = name.value_or(QString());
        if (name) {
            // Converts the name to the byte encoding that the file system calls expect.
            wheel::writeWheelFile(state_, QFile::encodeName(*name).toStdString());
        }
    } catch (...) {
        failed = true;
    }
    if (failed) {
        showMessage("Eroare la salvarea fiseirului cu desfasurata !");
    }
}
