#include "qtapp/filedetails.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include <iterator>

namespace {

// The columns of QFileSystemModel.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

// Between the dialog's views and its file system model: the size and date
// cells in Romanian; everything else as the model says.
class RomanianDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant shown = QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || shown.toString().isEmpty() ||
            (index.column() != sizeColumn && index.column() != dateColumn)) {
            return shown; // folders have no size shown, nor drives a date
        }
        const QModelIndex source = mapToSource(index);
        if (index.column() == sizeColumn) {
            return romanianFileSize(files->size(source));
        }
        return QLocale::c().toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
    }
};

// Each file dialog gets the details once, before it is first shown.
class FileDetails final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog != nullptr && dialog->proxyModel() == nullptr) {
                dialog->setProxyModel(new RomanianDetails(dialog));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString romanianFileSize(std::int64_t bytes) {
    if (bytes < 1024) {
        if (bytes == 1) {
            return QStringLiteral("1 octet");
        }
        // Romanian puts "de" before the noun from 20 on, but not after a last
        // two digits of 01..19: "12 octeti", "308 octeti", "320 de octeti".
        const std::int64_t tail = bytes % 100;
        const bool de = bytes >= 20 && (tail == 0 || tail >= 20);
        return QStringLiteral("%1 %2octeti").arg(bytes).arg(de ? QStringLiteral("de ") : QString());
    }
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    while (value >= 1024 && unit + 1 < static_cast<int>(std::size(units))) {
        value /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(QString::number(value, 'f', 2).replace(u'.', u','), QLatin1String(units[unit]));
}

void showFileDetailsInRomanian(QApplication& application) {
    const QString name = QStringLiteral("romanianFileDetails");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* details = new FileDetails(&application);
        details->setObjectName(name);
        application.installEventFilter(details);
    }
}
