#pragma once
// The configuration sheet: every field of the form, grouped and captioned as
// the form shows it, with the file's name, the date, and room for the site
// and the installer's signature, for the site's records.

#include "model/configuration.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace tarvel::ui {

struct SheetHeading {
    QString fileName; // the configuration's file, its whole path; empty for a form never saved
    QDateTime date;
};

// The sheet as an HTML page (UTF-8), as browsers and QTextDocument show it.
QString sheetHtml(const Configuration& config, const SheetHeading& heading);

// Lays the sheet out on the device's pages (A4 with 15 mm margins fits it
// on two pages at most).
void printSheet(const Configuration& config, const SheetHeading& heading,
                QPagedPaintDevice& device);

// Whether `path` ends in ".pdf", ".html" or ".htm", letter case ignored.
bool isSheetName(const QString& path);

// Writes the sheet to `path`: a PDF when the name ends in ".pdf", else HTML.
// False when the file cannot be written.
bool writeSheet(const Configuration& config, const SheetHeading& heading, const QString& path);

} // namespace tarvel::ui
