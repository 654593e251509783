#pragma once

#include <QString>

#include <cstdint>

class QApplication;

// Qt's file dialog (the widget one) shows each file's size and date in the
// system locale's words (QLocale::system()), whatever its translation says:
// "308 bytes", "15 Jan 2026 00:00:00" under the C locale, "308 byți" under
// ro_RO. From now on every file dialog of `application` shows them in
// Romanian without diacritics, whatever the locale: "308 octeti",
// "5,41 KiB", "15.01.2026 09:30". Installed once; later calls do nothing.
void showFileDetailsInRomanian(QApplication& application);

// The size as the dialogs show it: "1 octet", "308 octeti", "320 de
// octeti" below 1 KiB, then powers of 1024 with two decimals after a comma ("5,41
// KiB", "1,00 MiB").
QString romanianFileSize(std::int64_t bytes);
