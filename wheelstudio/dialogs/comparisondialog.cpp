#include "wheelstudio/dialogs/comparisondialog.h"

#include "wheelstudio/model/prompts.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"
#include "wheels/player/sources/library.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>


namespace {

const QString mineName = QStringLiteral("Desfasurata ta");
const QString libraryName = QStringLiteral("Cea din biblioteca");

wheel::ComparedWheel compared(const wheel::WheelDocument& document) {
    return {document.game, document.parameters, document.keys, document.tickets, document.numbers, document.jokers};
}

QString chanceText(double chance) { return qText(wheel::drawChanceText(chance)); }

// A guarantee asked of one wheel, in a cell.
QString verdictCell(const wheel::GuaranteeVerdict& verdict, bool keys) {
    if (!verdict.checked) {
        return QStringLiteral("nu se poate cere");
    }
    QString text = verdict.holes == 0 ? QStringLiteral("da")
                                      : QStringLiteral("nu: %1 din %2")
                                            .arg(quantity(verdict.holes, "gol", "goluri"), groupedNumber(verdict.targets));
    if (keys) {
        text += QStringLiteral(", cand ies cheile");
    }
    if (verdict.own) {
        text += verdict.holes == 0 ? QStringLiteral(" (a ei)") : QStringLiteral(" (desi o cere)");
    }
    return text;
}

// "15: 3 7 11 ...", or the count of positions of a wheel without numbers.
QString numbersCell(const wheel::WheelDocument& document) {
    if (document.numbers.empty()) {
        return QStringLiteral("%1, fara numere").arg(quantity(document.parameters.played, "pozitie", "pozitii"));
    }
    return QStringLiteral("%1: %2").arg(document.parameters.played).arg(qText(wheel::joinNumbers(document.numbers, " ")));
}

// The two tables by count of the player's numbers drawn, a row of each
// wheel beside the other for every count.
QString tablesHtml(const wheel::Game& game, const wheel::PrizeTable& mine, const wheel::PrizeTable& other,
                   const QString& otherName, bool byPosition) {
    QString html = QStringLiteral("<p>Ce castiga <b>toata desfasurata</b>, dupa cate din numerele tale se extrag%1:</p>"
                                  "<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th>extrase</th>"
                                  "<th>sansa</th><th>desfasurata</th>")
                       .arg(byPosition ? QStringLiteral(" (pe pozitii: a i-a pozitie a uneia cu a i-a a celeilalte)")
                                       : QString());
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        html += QStringLiteral("<th>%1</th>").arg(categoryHead(game, c));
    }
    html += QStringLiteral("<th>mereu</th></tr>");
    for (std::size_t k = 0; k < mine.rows.size() && k < other.rows.size(); ++k) {
        const wheel::PrizeTableRow& row = mine.rows[k];
        html += QStringLiteral("<tr><td rowspan=\"2\" align=\"center\">%1</td><td rowspan=\"2\" align=\"center\">%2</td>"
                               "<td>%3</td>%4</tr><tr><td>%5</td>%6</tr>")
                    .arg(row.hits)
                    .arg(chanceText(row.chance), mineName.toHtmlEscaped(), prizeRowCellsHtml(game, row),
                         otherName.toHtmlEscaped(), prizeRowCellsHtml(game, other.rows[k]));
    }
    return html + QStringLiteral("</table><p>In fiecare casuta: cele mai putine si cele mai multe variante care "
                                 "castiga acea categorie, peste toate extragerile cu atatea numere ale tale, si sub ele "
                                 "media (~). Mereu: categoria cea mai buna pe care o castiga macar o varianta la orice "
                                 "astfel de extragere (ea sau una mai buna).</p>");
}

} // namespace

ComparisonDialog::ComparisonDialog(StudioDocument& document, StudioPrompts& prompts, QWidget* parent)
    : QDialog(parent), document_(document), prompts_(prompts),
      comparer_([](const Request& request, const JobRun& run, const std::function<void(int)>&) {
          return compare(request, run);
      }) {
    setWindowTitle(QStringLiteral("Compara desfasurate"));
    mineLabel_ = textLabel("mineLabel", LabelRole::words, this);
    libraryButton_ = new QPushButton(QStringLiteral("Cu cea din &biblioteca"), this);
    libraryButton_->setObjectName(QStringLiteral("compareLibraryButton"));
    libraryButton_->setToolTip(QStringLiteral("Desfasurata gata facuta pentru acelasi joc, aceleasi numere si aceeasi garantie"));
    fileButton_ = new QPushButton(QStringLiteral("Cu alt &document..."), this);
    fileButton_->setObjectName(QStringLiteral("compareFileButton"));
    auto* choose = new QHBoxLayout;
    choose->addWidget(libraryButton_);
    choose->addWidget(fileButton_);
    choose->addStretch(1);
    errorLabel_ = textLabel("compareErrorLabel", LabelRole::error, this);
    alikeLabel_ = textLabel("alikeLabel", LabelRole::words, this);
    verdictLabel_ = textLabel("verdictLabel", LabelRole::result, this);
    verdictLabel_->setTextFormat(Qt::PlainText);
    figures_ = new QTableWidget(0, 3, this);
    figures_->setObjectName(QStringLiteral("figuresTable"));
    figures_->verticalHeader()->hide();
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    // The two wheels' columns share the width alike, their cells wrapped:
    // neither side's numbers are cut short for the other's.
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    figures_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    figures_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    figures_->setWordWrap(true);
    figures_->setTextElideMode(Qt::ElideNone);
    figures_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As tall as its rows: the page around it scrolls, not the table.
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tablesLabel_ = textLabel("comparedTablesLabel", LabelRole::result, nullptr);
    tablesLabel_->setTextFormat(Qt::RichText);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(alikeLabel_);
    pageLayout->addWidget(verdictLabel_);
    pageLayout->addWidget(figures_);
    pageLayout->addWidget(tablesLabel_);
    pageLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("comparisonArea"));
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Inchide"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mineLabel_);
    layout->addLayout(choose);
    layout->addWidget(errorLabel_);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    connect(libraryButton_, &QPushButton::clicked, this, &ComparisonDialog::compareWithLibrary);
    connect(fileButton_, &QPushButton::clicked, this, [this] {
        const QString path = prompts_.openFileName(
            this, QStringLiteral("Compara cu o desfasurata"),
            QStringLiteral("Desfasurate (*.roata *.txt);;Documente (*.roata);;Ale calculatorului (*.txt);;Toate fisierele (*)"));
        if (!path.isEmpty()) {
            compareWithFile(path);
        }
    });
    connect(&comparer_, &BackgroundJob::finished, this, [this] { showAnswer(comparer_.result()); });

    const wheel::WheelDocument& shown = document_.wheel();
    mineLabel_->setText(
        document_.hasWheel()
            ? QStringLiteral("Desfasurata ta%1: %2, %3, %4. Cu ce o compari?")
                  .arg(document_.filePath().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(document_.baseName()),
                       gameName(*shown.game),
                       quantity(static_cast<std::int64_t>(shown.tickets.size()), "varianta", "variante"),
                       qText(wheel::guaranteesText(shown.parameters, wheel::GuaranteeWords::counts)))
            : noWheelYetText());
    libraryButton_->setEnabled(document_.hasWheel());
    fileButton_->setEnabled(document_.hasWheel());
    figures_->hide();
    const QSize room = screen() != nullptr ? screen()->availableSize() : QSize(800, 600);
    resize(QSize(760, 600).boundedTo(room * 9 / 10));
}

void ComparisonDialog::compareWithLibrary() { start({document_.wheel(), Other::library, {}}); }

void ComparisonDialog::compareWithFile(const QString& path) { start({document_.wheel(), Other::file, path}); }

void ComparisonDialog::start(Request request) {
    if (request.mine.tickets.empty()) {
        return;
    }
    errorLabel_->clear();
    alikeLabel_->setText(QStringLiteral("Compar..."));
    libraryButton_->setEnabled(false);
    fileButton_->setEnabled(false);
    comparer_.request(std::move(request));
}

// On the job's thread: the other wheel, read, and both counted.
ComparisonDialog::Answer ComparisonDialog::compare(const Request& request, const JobRun& run) {
    Answer answer{request.mine, {}, {}, {}, {}};
    const wheel::WheelDocument& mine = request.mine;
    if (request.other == Other::library) {
        const wheel::CoverParameters cell{mine.game->ticketSize, mine.parameters.played, mine.parameters.condition,
                                          mine.parameters.prize};
        wheel::WheelDocument& other = answer.other;
        other.tickets = wheel::libraryWheel(cell);
        if (other.tickets.empty()) {
            answer.failure = QStringLiteral("Biblioteca nu are o desfasurata %1 pentru %2 la %3.")
                                 .arg(qText(wheel::shortGuaranteeText({cell.condition, cell.prize})),
                                      quantity(cell.played, "numar", "numere"), gameName(*mine.game));
            return answer;
        }
        other.game = mine.game;
        other.parameters = cell;
        other.numbers = mine.numbers;
        other.jokers = mine.jokers;
        answer.otherName = libraryName;
    } else {
        try {
            answer.other = wheel::readWheelDocument(localFileName(request.path), wheel::FileKinds::regularOnly);
        } catch (const wheel::WheelReadError& error) {
            answer.failure = QStringLiteral("Nu am putut citi desfasurata: %1").arg(qText(error.what()));
            return answer;
        }
        answer.otherName = QFileInfo(request.path).completeBaseName();
    }
    answer.comparison = wheel::compareWheels(compared(answer.mine), compared(answer.other), &run.stopFlag());
    return answer;
}

void ComparisonDialog::showAnswer(const Answer& answer) {
    libraryButton_->setEnabled(document_.hasWheel());
    fileButton_->setEnabled(document_.hasWheel());
    if (answer.comparison.stopped) {
        return; // a newer request follows
    }
    if (!answer.failure.isEmpty()) {
        errorLabel_->setText(answer.failure);
        alikeLabel_->clear();
        emit answered();
        return;
    }
    const wheel::Game& game = *answer.mine.game;
    const wheel::Game& otherGame = *answer.other.game;
    switch (answer.comparison.alike) {
    case wheel::WheelsAlike::sameNumbers:
        alikeLabel_->setText(QStringLiteral("Acelasi joc si aceleasi numere: se compara totul."));
        break;
    case wheel::WheelsAlike::samePositions:
        alikeLabel_->setText(
            QStringLiteral("Acelasi joc si tot %1, dar %2: tabelele de mai jos se compara pe pozitii (a i-a pozitie a "
                           "uneia cu a i-a pozitie a celeilalte), nu la aceleasi extrageri.")
                .arg(quantity(answer.mine.parameters.played, "numar", "numere"),
                     answer.mine.numbers.empty() || answer.other.numbers.empty()
                         ? QStringLiteral("una are doar pozitii, fara numere")
                         : QStringLiteral("alte numere")));
        break;
    case wheel::WheelsAlike::otherCount:
        alikeLabel_->setText(QStringLiteral("Acelasi joc, dar %1 fata de %2: se compara variantele, costul, garantiile "
                                            "si sansele la o extragere; ce castiga toata desfasurata dupa cate din "
                                            "numerele tale se extrag nu se poate pune alaturi.")
                                 .arg(quantity(answer.mine.parameters.played, "numar", "numere"),
                                      quantity(answer.other.parameters.played, "numar", "numere")));
        break;
    case wheel::WheelsAlike::otherGame:
        alikeLabel_->setText(QStringLiteral("Jocuri diferite (%1 si %2): se compara doar variantele, costul si "
                                            "garantiile.")
                                 .arg(gameName(game), gameName(otherGame)));
        break;
    }
    fillFigures(answer);
    verdictLabel_->setText(verdictText(answer));
    const wheel::WheelFigures& a = answer.comparison.wheels[0];
    const wheel::WheelFigures& b = answer.comparison.wheels[1];
    tablesLabel_->setText(a.table.rows.empty() ? QString()
                                               : tablesHtml(game, a.table, b.table, answer.otherName,
                                                            answer.comparison.alike == wheel::WheelsAlike::samePositions));
    emit answered();
}

void ComparisonDialog::fillFigures(const Answer& answer) {
    const wheel::WheelComparison& comparison = answer.comparison;
    const std::array<const wheel::WheelDocument*, 2> wheels{&answer.mine, &answer.other};
    std::vector<std::array<QString, 3>> rows;
    const auto row = [&](const QString& name, const QString& mine, const QString& other) { rows.push_back({name, mine, other}); };
    const auto each = [&](const QString& name, const auto& text) { row(name, text(0), text(1)); };
    each(QStringLiteral("Jocul"), [&](std::size_t side) { return gameName(*wheels[side]->game); });
    each(QStringLiteral("Numerele"), [&](std::size_t side) { return numbersCell(*wheels[side]); });
    each(QStringLiteral("Variante"),
         [&](std::size_t side) { return groupedNumber(static_cast<std::int64_t>(wheels[side]->tickets.size())); });
    each(QStringLiteral("Costul la o extragere"), [&](std::size_t side) {
        const wheel::Bani price = document_.price(*wheels[side]->game);
        return QStringLiteral("%1 (x %2)")
            .arg(moneyText(wheel::costOf(static_cast<std::int64_t>(wheels[side]->tickets.size()), price)),
                 moneyText(price));
    });
    for (std::size_t g = 0; g < comparison.guarantees.size(); ++g) {
        each(QStringLiteral("Garantia %1").arg(qText(wheel::shortGuaranteeText(comparison.guarantees[g]))),
             [&](std::size_t side) { return verdictCell(comparison.wheels[side].guarantees[g], wheels[side]->keys != 0); });
    }
    if (!comparison.wheels[0].perDraw.empty()) {
        const wheel::Game& game = *answer.mine.game;
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            each(QStringLiteral("Sansa la o extragere, %1").arg(qText(wheel::categoryText(game, static_cast<int>(c)))),
                 [&](std::size_t side) { return chanceText(comparison.wheels[side].perDraw[c]); });
        }
        each(QStringLiteral("Sansa unui castig oarecare"), [&](std::size_t side) {
            return chanceText(wheel::anyPrizeChance(comparison.wheels[side].perDraw));
        });
    }
    figures_->clear();
    figures_->setHorizontalHeaderLabels({QString(), mineName, answer.otherName});
    figures_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < figures_->rowCount(); ++r) {
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)]);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setToolTip(item->text());
            }
            figures_->setItem(r, column, item);
        }
    }
    figures_->show();
}

// The difference in the player's words: tickets and cost, the guarantees
// only one of the two keeps, and the chance of any win at a draw.
QString ComparisonDialog::verdictText(const Answer& answer) const {
    const wheel::WheelComparison& comparison = answer.comparison;
    const auto mineTickets = static_cast<std::int64_t>(answer.mine.tickets.size());
    const auto otherTickets = static_cast<std::int64_t>(answer.other.tickets.size());
    const wheel::Bani mineCost = wheel::costOf(mineTickets, document_.price(*answer.mine.game));
    const wheel::Bani otherCost = wheel::costOf(otherTickets, document_.price(*answer.other.game));
    QStringList sentences;
    // Within a sentence: "cea din biblioteca", a file's name as it is.
    const QString other = answer.otherName == libraryName ? libraryName.toLower() : answer.otherName;
    if (mineTickets == otherTickets) {
        sentences << QStringLiteral("Amandoua au %1.").arg(quantity(mineTickets, "varianta", "variante"));
    } else {
        const bool fewer = otherTickets < mineTickets;
        sentences << QStringLiteral("%1 are %2 (%3 la o extragere), %4 are %5 (%6): cu %7 %8.")
                         .arg(mineName, quantity(mineTickets, "varianta", "variante"), moneyText(mineCost), other,
                              quantity(otherTickets, "varianta", "variante"), moneyText(otherCost),
                              groupedNumber(std::abs(mineTickets - otherTickets)),
                              fewer ? QStringLiteral("mai putine") : QStringLiteral("mai multe"));
    }
    QStringList both, onlyMine, onlyOther;
    for (std::size_t g = 0; g < comparison.guarantees.size(); ++g) {
        const wheel::GuaranteeVerdict& a = comparison.wheels[0].guarantees[g];
        const wheel::GuaranteeVerdict& b = comparison.wheels[1].guarantees[g];
        const bool heldA = a.checked && a.holes == 0, heldB = b.checked && b.holes == 0;
        const QString name = qText(wheel::shortGuaranteeText(comparison.guarantees[g]));
        if (heldA && heldB) {
            both << name;
        } else if (heldA) {
            onlyMine << name;
        } else if (heldB) {
            onlyOther << name;
        }
    }
    if (!both.isEmpty()) {
        sentences << QStringLiteral("Amandoua respecta %1.").arg(both.join(QStringLiteral(", ")));
    }
    if (!onlyMine.isEmpty()) {
        sentences << QStringLiteral("Doar %1 respecta %2.").arg(mineName.toLower(), onlyMine.join(QStringLiteral(", ")));
    }
    if (!onlyOther.isEmpty()) {
        sentences << QStringLiteral("Doar %1 respecta %2.").arg(other, onlyOther.join(QStringLiteral(", ")));
    }
    if (!comparison.wheels[0].perDraw.empty()) {
        const auto any = [&](std::size_t side) {
            return chanceText(wheel::anyPrizeChance(comparison.wheels[side].perDraw));
        };
        sentences << QStringLiteral("Sansa unui castig oarecare la o extragere: %1 fata de %2.").arg(any(0), any(1));
    }
    return sentences.join(u' ');
}
