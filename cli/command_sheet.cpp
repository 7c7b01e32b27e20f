// sheet: the configuration sheet for the site's records, as PDF or HTML.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"

#include "ui/form/text_bytes.h"
#include "ui/sheet.h"

#include <QDateTime>
#include <QFileInfo>

namespace tarvel::cli {

// The output name is checked before the configuration is opened, so a wrong extension is reported
// even when FILE does not exist.
int runSheet(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the configuration sheet of a file for the site's records: every field grouped\n"
        "and captioned as in the form, the file's name, the date, and room for the site and\n"
        "the installer's signature. The format follows the output's extension: .pdf for a PDF\n"
        "(A4), .html or .htm for HTML; '--output -' writes HTML to standard output.");
    const QCommandLineOption output("output", "The sheet to write: OUT.pdf, OUT.html or -.", "OUT");
    parser.addOptions({output, codePageOption()});
    if (!parseCommand(parser, args, 1, "FILE", "The configuration file (.tvl)."))
        return kSuccess;
    // sheetHtml and writeSheet take no code page as an argument, so it is set on the shared
    // instance before either is called.
    ui::TextCodePage::instance().setPage(chosenCodePage(parser));
    const QString out = requiredValue(parser, "output");
    // "-" has no extension to judge and is let through separately; it selects HTML below.
    if (out != "-" && !ui::isSheetName(out))
        throw UsageError{"--output takes a name ending in .pdf, .html or .htm, or -."};
    const QString file = parser.positionalArguments().at(0);
    const Configuration config = openFile(file);
    // The time is taken once here, and either output form uses this same heading.
    const ui::SheetHeading heading =
        ui::sheetHeadingOf(file, QDateTime::currentDateTime(), chosenCodePage(parser));
    if (out == "-") {
        writeOut(ui::sheetHtml(config, heading).toUtf8().toStdString());
        return kSuccess;
    }
    // The result is only true or false, so the message can name the file but no reason.
    if (!ui::writeSheet(config, heading, out))
        throw CommandFailure{"Unable to write to " + out.toStdString(), {}};
    return kSuccess;
}

} // namespace tarvel::cli
