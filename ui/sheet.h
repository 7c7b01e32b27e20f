#pragma once
// The configuration sheet: every field of the form, grouped and captioned as
// the form shows it, with the file's name, the date, and room for the site
// and the installer's signature, for the site's records.

#include "batch/plan_job.h"
#include "model/configuration.h"
#include "text/code_page.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace tarvel::ui {

struct SheetHeading {
    QString fileName; // the configuration's file, its whole path; empty for a form never saved
    QDateTime date;
    // The site's name and address, written into the installation's site box;
    // empty for a file of no site.
    QString siteName;
    QString siteAddress;
};

// The heading of the sheet of `file`: its whole path, and when it is a site
// file its site's name and address ([Site] texts of an earlier version read
// in `legacy`).
SheetHeading sheetHeadingOf(const QString& file, const QDateTime& date, text::CodePage legacy);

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

// The sheet of a dialer a batch programmed, dated now.
bool writeRowSheet(const batch::RowSheet& sheet);

} // namespace tarvel::ui
