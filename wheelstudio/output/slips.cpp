/*
 * Puts a wheel on paper: a summary page, pages of play slips and a closing page with the prize
 * table, drawn on a paged device or kept as PDF bytes. layoutSlips measures once and paintSlips
 * reuses its rectangles on the slip pages and the last one, so slipsHeader must give the same
 * count of lines for measuring and for drawing. renderPdf knows nothing of wheels: it supplies the
 * device and leaves the painting to its callback, which slipsPdf fills with paintSlips.
 */
#include "wheelstudio/output/slips.h"

#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/output/summary.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace {

// What a slip shows: the player's numbers, or the positions when the wheel
// has none yet.
std::vector<int> slipNumbers(const wheel::WheelDocument& wheel, wheel::TicketMask ticket) {
    if (!wheel.numbers.empty()) {
        return wheel::ticketNumbers(ticket, wheel.numbers);
    }
    std::vector<int> positions;
    // Bit i of the mask is position i + 1: with five or more numbers played, mask 0b10101 gives 1,
    // 3 and 5, in rising order.
    for (int i = 0; i < wheel.parameters.played; ++i) {
        if ((ticket >> i) & 1u) {
            positions.push_back(i + 1);
        }
    }
    return positions;
}

// The table of the wheel's tickets, counted here, drawn in `area` with
// `font` (in the painter's device pixels): the PDF's last page.
void paintPrizeTable(QPainter& painter, const QRect& area, const QFont& font, const wheel::WheelDocument& wheel) {
    const wheel::PrizeTable table =
        wheel::prizeTable(*wheel.game, wheel.parameters.played, wheel.tickets, nullptr, {}, wheel.jokers);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDefaultFont(font);
    document.setTextWidth(area.width());
    // Lengths in the HTML (borders, padding) are scaled to the device's dots
    // by the layout, as on screen.
    // The page's whole width, where the window's narrow panel takes what the table needs.
    QString html = prizeTableHtml(*wheel.game, table).replace(QStringLiteral("<table "), QStringLiteral("<table width=\"100%\" "));
    for (const QString& line : slipsClosing(wheel)) {
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    document.setHtml(html);
    painter.save();
    // drawContents draws from the document's own origin, so the painter is moved instead, and the
    // rectangle below is in the document's coordinates. The restore keeps the shift from reaching
    // later drawing.
    painter.translate(area.topLeft());
    document.drawContents(&painter, QRectF(0, 0, area.width(), area.height()));
    painter.restore();
}

// The height `text` takes when wrapped to `width` in `font` on `device`.
int wrappedHeight(const QPaintDevice& device, const QFont& font, int width, const QString& text) {
    const QFontMetrics metrics(font, &device);
    // A height of 1 << 24 is as good as unbounded, so only the width makes the text wrap. The
    // flags must stay those paintSlips draws the header with, or the measured height no longer
    // fits the text.
    return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::AlignLeft | Qt::TextWordWrap, text).height();
}

} // namespace

QStringList slipsHeader(const wheel::WheelDocument& wheel, int page, int pages) {
    QStringList lines;
    lines << QStringLiteral("%1 · %2 · pagina %3 din %4")
                 .arg(gameName(*wheel.game), quantity(static_cast<std::int64_t>(wheel.tickets.size()), "varianta", "variante"))
                 .arg(page)
                 .arg(pages);
    return lines + choicesLines(wheel);
}

QStringList choicesLines(const wheel::WheelDocument& wheel) {
    QStringList lines;
    const int played = wheel.parameters.played;
    if (wheel.numbers.empty()) {
        lines << QStringLiteral("Numerele tale: inca nealese; pe bilete sunt pozitiile 1-%1.").arg(played);
    } else {
        lines << QStringLiteral("Numerele tale (%1): %2")
                     .arg(played)
                     .arg(qText(wheel::joinNumbers(wheel.numbers, " ")));
    }
    // Bit i of `keys` is the same position as bit i of a ticket: numbers 4 9 17 with keys 0b101
    // print as 4 17. The lookup needs `numbers` to be empty or to hold an entry for each position
    // played.
    if (wheel.keys != 0) {
        std::vector<int> keys;
        for (int i = 0; i < played; ++i) {
            if ((wheel.keys >> i) & 1u) {
                keys.push_back(wheel.numbers.empty() ? i + 1 : wheel.numbers[static_cast<std::size_t>(i)]);
            }
        }
        lines << QStringLiteral("Chei, pe fiecare varianta: %1").arg(qText(wheel::joinNumbers(keys, " ")));
    }
    if (!wheel.jokers.empty()) {
        lines << (wheel.jokers.size() == 1
                      ? QStringLiteral("Numarul Joker, pe fiecare varianta: %1").arg(wheel.jokers.front())
                      : QStringLiteral("Numerele Joker, pe rand pe variante: %1")
                            .arg(qText(wheel::joinNumbers(wheel.jokers, " "))));
    }
    for (const wheel::Guarantee guarantee : wheel::guaranteesOf(wheel.parameters)) {
        lines << QStringLiteral("Garantie: %1").arg(qText(wheel::guaranteeText(
                     wheel::withOnly(wheel.parameters, guarantee), wheel::GuaranteeWords::playersNumbers)));
    }
    return lines;
}

QStringList slipsClosing(const wheel::WheelDocument& wheel) {
    const auto guarantees = wheel::guaranteesOf(wheel.parameters);
    QStringList lines;
    lines << QStringLiteral("%1: %2.").arg(guarantees.size() == 1 ? QStringLiteral("Garantia") : QStringLiteral("Garantiile"),
                                           qText(wheel::guaranteesText(wheel.parameters, wheel::GuaranteeWords::playersNumbers)));
    const auto tickets = static_cast<std::int64_t>(wheel.tickets.size());
    // A missing price is said to be missing here and only the tickets are counted; summaryLines
    // falls back to the default price instead.
    lines << (wheel.price ? QStringLiteral("Costul unei extrageri: %1 x %2 = %3.")
                                .arg(quantity(tickets, "varianta", "variante"), moneyText(*wheel.price),
                                     moneyText(wheel::costOf(tickets, *wheel.price)))
                          : QStringLiteral("Costul unei extrageri: %1; pretul unei variante nu este trecut.")
                                .arg(quantity(tickets, "varianta", "variante")));
    QStringList categories;
    for (std::size_t c = 0; c < wheel.game->categories.size(); ++c) {
        categories << qText(wheel::categoryText(*wheel.game, static_cast<int>(c)));
    }
    lines << QStringLiteral("Categoriile %1: %2.").arg(gameName(*wheel.game), categories.join(QStringLiteral(", ")));
    return lines;
}

int SlipsLayout::pages(std::size_t tickets) const {
    // Rounds up: 25 tickets at 12 a page give (25 + 11) / 12 = 3. No tickets would give 0, so the
    // maximum keeps one page. The division needs at least one box, which layoutSlips sees to.
    return std::max(1, static_cast<int>((tickets + perPage() - 1) / perPage()));
}

QRect slipsArea(const QRect& page) {
    const int margin = page.width() / 20;
    return page.adjusted(margin, margin, -margin, -margin);
}

// The header is measured with the widest page number a wheel of this size
// can have (one ticket a page), so one layout fits every page.
SlipsLayout layoutSlips(const QPaintDevice& device, const QRect& area, const wheel::WheelDocument& wheel) {
    SlipsLayout layout;
    // Sizes in the device's pixels, from the page's width: the same paper
    // looks the same at any resolution.
    const QFont base;
    layout.titleFont = base;
    layout.titleFont.setBold(true);
    // For an area 9000 wide: title 200, text 150, numbers 187. The floors matter on a tiny area,
    // where the division could reach 0, a pixel size Qt refuses.
    layout.titleFont.setPixelSize(std::max(10, area.width() / 45));
    layout.font = base;
    layout.font.setPixelSize(std::max(8, area.width() / 60));
    layout.numbersFont = base;
    layout.numbersFont.setBold(true);
    layout.numbersFont.setPixelSize(layout.font.pixelSize() * 5 / 4);

    // The real count of pages is never above this: 40 tickets are measured as page 42 of 42, so
    // the first line has room for the digits of any page.
    const int widest = static_cast<int>(std::max<std::size_t>(wheel.tickets.size(), 1)) + 2; // and the summary and the table
    const QStringList header = slipsHeader(wheel, widest, widest);
    const int lineGap = layout.font.pixelSize() / 3;
    int y = area.top();
    for (qsizetype i = 0; i < header.size(); ++i) {
        // paintHeader chooses the font by the same test on the index; were the two to differ,
        // lines would be drawn in rectangles measured for another font.
        const QFont& font = i == 0 ? layout.titleFont : layout.font;
        const int height = wrappedHeight(device, font, area.width(), header[i]);
        layout.headerLines.emplace_back(area.left(), y, area.width(), height);
        y += height + lineGap;
    }
    y += layout.font.pixelSize(); // a blank line between the header and the slips

    constexpr int columns = 3;
    const int gap = layout.font.pixelSize();         // between slips
    const int padding = layout.font.pixelSize() / 2; // inside a slip
    // Three boxes have two gaps between them: 9000 wide with a gap of 150 gives (9000 - 300) / 3 =
    // 2900, of which 2750 is left inside the padding.
    const int boxWidth = (area.width() - (columns - 1) * gap) / columns;
    const int inner = boxWidth - 2 * padding;
    const int labelHeight = QFontMetrics(layout.font, &device).height();
    // The numbers in cells of the widest two digits and a space, so that
    // single digits stand apart as much as double ones and line up from slip
    // to slip; a ticket's numbers fit a third of a page, in rows if a font
    // were that wide.
    const QFontMetrics numbersMetrics(layout.numbersFont, &device);
    layout.numberCell = QSize(numbersMetrics.horizontalAdvance(QStringLiteral("88")) + numbersMetrics.horizontalAdvance(u' ') * 2,
                              numbersMetrics.height());
    const int ticketSize = wheel.game->ticketSize;
    // Never zero, as it divides below and in paintSlips, and never more than the ticket has. For
    // six numbers, room for nine cells is cut to 6 and takes one row; room for four gives (6 + 3)
    // / 4 = 2 rows.
    layout.cellsPerRow = std::clamp(inner / layout.numberCell.width(), 1, ticketSize);
    const int numberRows = (ticketSize + layout.cellsPerRow - 1) / layout.cellsPerRow;
    layout.labelArea = QRect(padding, padding, inner, labelHeight);
    layout.numbersArea = QRect(padding, padding + labelHeight + padding / 2, inner, numberRows * layout.numberCell.height());
    // QRect::bottom() is top + height - 1, the last row still inside, hence the + 1.
    const int boxHeight = layout.numbersArea.bottom() + 1 + padding;
    // The last row needs no gap after it, so a gap is added to the free height: 1000 with boxes of
    // 300 and gaps of 50 gives 1050 / 350 = 3 rows, which fill it exactly. One row is kept in any
    // case, so perPage is never 0.
    const int rows = std::max(1, (area.bottom() + 1 - y + gap) / (boxHeight + gap));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            layout.boxes.emplace_back(area.left() + column * (boxWidth + gap), y + row * (boxHeight + gap), boxWidth,
                                      boxHeight);
        }
    }
    return layout;
}

bool paintSlips(QPagedPaintDevice& device, const wheel::WheelDocument& wheel) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    const SlipsLayout layout = layoutSlips(device, slipsArea(painter.viewport()), wheel);
    const auto& tickets = wheel.tickets;
    const int slipPages = layout.pages(tickets.size());
    // The first page: the summary to keep; the last: what the whole wheel wins.
    const int pages = 1 + slipPages + 1;
    paintSummary(painter, slipsArea(painter.viewport()), wheel);
    const auto paintHeader = [&](int page) {
        const QStringList header = slipsHeader(wheel, page, pages);
        for (qsizetype i = 0; i < header.size(); ++i) {
            painter.setFont(i == 0 ? layout.titleFont : layout.font);
            painter.drawText(layout.headerLines[static_cast<std::size_t>(i)], Qt::AlignLeft | Qt::TextWordWrap, header[i]);
        }
    };
    for (int pageIndex = 0; pageIndex < slipPages; ++pageIndex) {
        // Starting the painter already opened the first page, taken by the summary, so each new
        // page is asked for just before it is drawn on; asking afterwards would leave a blank
        // sheet.
        device.newPage();
        // The summary counts as page 1 though it carries no header: 25 tickets at 12 a page make 5
        // pages, with slips on 2 to 4 and the table on 5.
        paintHeader(pageIndex + 2);
        const std::size_t first = static_cast<std::size_t>(pageIndex) * layout.perPage();
        // Ends at the last ticket, so the last slip page may be partly filled, and a wheel without
        // tickets gets a header and no boxes.
        for (std::size_t i = first; i < std::min(tickets.size(), first + layout.perPage()); ++i) {
            const QRect& box = layout.boxes[i - first];
            painter.drawRect(box);
            painter.setFont(layout.font);
            painter.drawText(layout.labelArea.translated(box.topLeft()), Qt::AlignLeft | Qt::AlignTop,
                             wheel.jokers.empty() ? QStringLiteral("Varianta %1").arg(i + 1)
                                                  : QStringLiteral("Varianta %1 · Joker %2")
                                                        .arg(i + 1)
                                                        .arg(wheel::ticketJoker(wheel.jokers, i)));
            painter.setFont(layout.numbersFont);
            const QPoint numbersAt = layout.numbersArea.translated(box.topLeft()).topLeft();
            const std::vector<int> numbers = slipNumbers(wheel, tickets[i]);
            for (std::size_t k = 0; k < numbers.size(); ++k) {
                const int column = static_cast<int>(k) % layout.cellsPerRow, row = static_cast<int>(k) / layout.cellsPerRow;
                const QRect cell(numbersAt + QPoint(column * layout.numberCell.width(), row * layout.numberCell.height()),
                                 layout.numberCell);
                painter.drawText(cell, Qt::AlignRight | Qt::AlignTop, QString::number(numbers[k]));
            }
        }
    }
    device.newPage();
    paintHeader(pages);
    const QRect area = slipsArea(painter.viewport());
    const int top = layout.headerLines.back().bottom() + 1 + layout.font.pixelSize();
    paintPrizeTable(painter, QRect(area.left(), top, area.width(), area.bottom() + 1 - top), layout.font, wheel);
    // Ended by hand because the result says whether the output was finished; the destructor would
    // end it too, but silently.
    return painter.end();
}

std::optional<QByteArray> renderPdf(const QPageLayout& layout, int resolution,
                                    const std::function<bool(QPagedPaintDevice&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block so that it is gone before the buffer is read. Layout
        // and resolution come before `paint`, since the viewport the painting is measured from
        // depends on them.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(programTitle);
        writer.setCreator(programTitle);
        if (!paint(writer)) {
            return std::nullopt;
        }
    }
    return buffer.data();
}

std::optional<QByteArray> slipsPdf(const wheel::WheelDocument& wheel) {
    // No margins here, because slipsArea takes its own from the page: at 1200 dots an inch A4 is
    // some 9,900 wide, so about 495 on each side.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return renderPdf(a4, 1200, [&wheel](QPagedPaintDevice& device) { return paintSlips(device, wheel); });
}
