/*
 * Turns a dialer configuration into one HTML page and writes that page as HTML or PDF. The helpers
 * each return a finished piece of markup: the catalogue says which fields a group has, the
 * configuration gives their values, and sheetHtml places the groups and joins the pieces. text()
 * and value() escape what they are given, so their results are joined as they are. The PDF is the
 * same HTML laid out by QTextDocument, so a change to the markup or style shows in both forms.
 */
#include "ui/sheet.h"

#include "model/field_catalogue.h"
#include "sites/site_file.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <set>
#include <vector>

namespace tarvel::ui {
namespace {

// Qt's rich text, which draws the PDF, knows only part of CSS, so a rule that works in a browser
// may do nothing there. The "value" and "text" classes are picked by row(): the first keeps a
// value on one line, the second lets it wrap.
const char* const kStyle = R"(
body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 8pt; color: #000; }
p.title { font-size: 14pt; font-weight: bold; margin: 0; }
p.group { font-size: 10pt; font-weight: bold; margin-top: 9px; margin-bottom: 2px; }
p.page { font-size: 8pt; font-weight: bold; color: #333; margin-top: 3px; margin-bottom: 1px; }
table.fields { border-collapse: collapse; }
table.fields td, table.fields th { border: 1px solid #999; padding: 1px 3px; }
table.fields th { background-color: #e6e6e6; font-weight: bold; text-align: left; }
td.label { color: #333; }
td.index { color: #333; white-space: nowrap; }
td.value { font-family: 'DejaVu Sans Mono', 'Courier New', monospace; white-space: nowrap; }
td.text { font-family: 'DejaVu Sans Mono', 'Courier New', monospace; }
.small { font-size: 7pt; color: #444; }
table.sign td { border: 1px solid #444; padding: 3px; vertical-align: top; }
)";

// The result is already HTML; escaping it again would print "&amp;amp;" for an ampersand.
QString text(const std::string& utf8) {
    return catalogueText(utf8).trimmed().toHtmlEscaped();
}

// The text arrives in a variable, which Qt's translation tools can't collect, so callers wrap each
// literal in QT_TRANSLATE_NOOP with this same "Sheet" context. The result is not escaped.
QString sheetText(const char* text) {
    return QCoreApplication::translate("Sheet", text);
}

// A value as the page shows it: a line break breaks the line, any other
// control byte is written as 'tarvel diff' writes it (\t, \r, \xHH), never raw.
QString value(const std::string& bytes) {
    QString shown;
    for (const QChar c : fromBytes(bytes)) {
        // Byte 0x1B becomes \x1B: two digits padded with zero, and only the digits are put in
        // upper case, so the x stays small.
        const char16_t code = c.unicode();
        if (code == '\n')
            shown += QLatin1Char('\n');
        else if (code == '\t')
            shown += QStringLiteral("\\t");
        else if (code == '\r')
            shown += QStringLiteral("\\r");
        else if (code < 0x20 || code == 0x7F)
            shown += QStringLiteral("\\x") +
                     QStringLiteral("%1").arg(int(code), 2, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    // Escaping must come before the line breaks are replaced, or the <br> tags would be escaped
    // too and printed as text.
    return shown.toHtmlEscaped().replace('\n', "<br>");
}

// Ids come back in catalogue order, and listGrid and fieldRows rely on it: both notice a new list
// or page by comparing with the one just before.
std::vector<FieldId> fieldsOf(const GroupLook& group, bool hidden) {
    std::vector<FieldId> ids;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& spec = catalogue::spec(id);
        if (spec.group == group.name && spec.hidden == hidden)
            ids.push_back(id);
    }
    return ids;
}

// Also the guard for dereferencing numberList, which is empty for a field outside the lists.
bool isListEntry(FieldId id) {
    return catalogue::spec(id).numberList.has_value();
}

// The group's number lists side by side, one column per list, entries 1 to 8 down.
QString listGrid(const Configuration& config, const std::vector<FieldId>& ids) {
    // Collects each list once by looking at the last one added, so the entries of a list must not
    // be interleaved with those of another; ids of lists 0, 0, 1, 1 give two columns.
    std::vector<std::size_t> lists;
    for (FieldId id : ids)
        if (isListEntry(id) && (lists.empty() || lists.back() != *catalogue::spec(id).numberList))
            lists.push_back(*catalogue::spec(id).numberList);
    if (lists.empty())
        return {};
    QString html = "<table class='fields' cellspacing='0' width='100%'>";
    QString heads;
    for (std::size_t list : lists)
        heads += "<th>" + text(catalogue::spec(catalogue::numberLists()[list].entries[0]).page) +
                 "</th>";
    // A single list gets no heading row. With more, the empty first cell keeps the headings over
    // their own columns, past the entry numbers.
    if (lists.size() > 1)
        html += "<tr><th width='4%'></th>" + heads + "</tr>";
    for (int entry = 0; entry < catalogue::kListLength; ++entry) {
        html += "<tr><td class='index' width='4%'>" + QString::number(entry + 1) + ".</td>";
        for (std::size_t list : lists)
            html += "<td class='value'>" +
                    value(config.text(catalogue::numberLists()[list].entries[entry])) + "</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

// `shown` and `label` go in as markup, so the caller must have escaped them. `kind` is both the
// cell's CSS class and the choice of width.
QString row(const QString& label, const QString& shown, const char* kind = "value") {
    // Texts get the room of the line; short values keep their captions wide.
    const QString width = std::string_view(kind) == "text" ? "25%" : "40%";
    return "<tr><td class='label' width='" + width + "'>" + label + "</td><td class='" + kind +
           "'>" + shown + "</td></tr>";
}

// Every field outside the lists as caption and value, under its page's caption;
// a radio pair as one line naming the member that is chosen.
QString fieldRows(const Configuration& config, const std::vector<FieldId>& ids) {
    QString html;
    std::string page = "\x01";
    bool open = false;
    auto close = [&] {
        if (open)
            html += "</table>";
        open = false;
    };
    for (FieldId id : ids) {
        const FieldSpec& spec = catalogue::spec(id);
        // List entries are left to listGrid. Of a radio pair only the member with entry 1 goes on,
        // and its row speaks for both.
        if (isListEntry(id) || (spec.kind == FieldKind::RadioMember && spec.entry != 1))
            continue;
        // A new page closes the running table and starts another; an empty page name gets a table
        // without a caption. Closing first matters, since the caption would otherwise land inside
        // the old table.
        if (spec.page != page || !open) {
            close();
            if (spec.page != page && !spec.page.empty())
                html += "<p class='page'>" + text(spec.page) + "</p>";
            page = spec.page;
            html += "<table class='fields' cellspacing='0' width='100%'>";
            open = true;
        }
        if (spec.kind == FieldKind::RadioMember) {
            // Every radio member with entry 1 must name a partner, as it is dereferenced
            // unchecked. If both are checked the first wins; if neither is, the line reads
            // "(none)".
            const FieldSpec& partner = catalogue::spec(*spec.partner);
            const QString chosen = config.isChecked(id) ? text(spec.label)
                                   : config.isChecked(*spec.partner)
                                       ? text(partner.label)
                                       : sheetText(QT_TRANSLATE_NOOP("Sheet", "(none)"));
            html += row(text(spec.innerPage), chosen);
            continue;
        }
        QString label = text(spec.label);
        if (!spec.label2.empty())
            label += " " + text(spec.label2);
        QString shown = value(config.text(id));
        if (!spec.unit.empty())
            shown += " <span class='small'>" + text(spec.unit) + "</span>";
        html += row(label, shown, spec.kind == FieldKind::SmsText ? "text" : "value");
    }
    close();
    return html;
}

// Only visible fields are taken here; hiddenFields gathers the others. listGrid and fieldRows get
// the same ids and split them by isListEntry, so a field is not shown twice.
QString groupHtml(const Configuration& config, const GroupLook& group) {
    const std::vector<FieldId> ids = fieldsOf(group, false);
    return "<p class='group'>" + lookText(group.caption).trimmed().toHtmlEscaped() + "</p>" +
           listGrid(config, ids) + fieldRows(config, ids);
}

bool holdsTexts(const GroupLook& group) {
    for (FieldId id : fieldsOf(group, false))
        if (catalogue::spec(id).kind == FieldKind::SmsText)
            return true;
    return false;
}

// Texts, and lists of one number for each of the four inputs, take the page's width.
bool isWide(const GroupLook& group) {
    if (holdsTexts(group))
        return true;
    // The set counts distinct lists, not entries: two lists of eight still fit a column, a third
    // makes the group wide.
    std::set<std::size_t> lists;
    for (FieldId id : fieldsOf(group, false)) {
        if (isListEntry(id))
            lists.insert(*catalogue::spec(id).numberList);
    }
    return lists.size() > 2;
}

// Rows a group takes on the page, to balance the two columns.
int height(const GroupLook& group) {
    const auto ids = fieldsOf(group, false);
    int lists = 0, rows = 0;
    for (FieldId id : ids) {
        // Assigned, not added, because the lists stand side by side: with eight entries, two lists
        // and five plain fields count 9 + 5 + 2 = 16.
        if (isListEntry(id))
            lists = catalogue::kListLength + 1;
        else if (catalogue::spec(id).kind != FieldKind::RadioMember ||
                 catalogue::spec(id).entry == 1)
            ++rows;
    }
    return lists + rows + 2;
}

// Hidden list entries and radio members get a plain row each with their stored text, without the
// grid or pairing of the visible part. The field's catalogue name follows the caption in brackets.
QString hiddenFields(const Configuration& config) {
    QString html;
    for (const GroupLook& group : look::groups())
        for (FieldId id : fieldsOf(group, true)) {
            const FieldSpec& spec = catalogue::spec(id);
            QString label =
                spec.page.empty() ? text(spec.label) : text(spec.page) + " " + text(spec.label);
            if (!spec.label2.empty())
                label += " " + text(spec.label2);
            html += row(label + " <span class='small'>(" + QString::fromStdString(spec.name) +
                            ")</span>",
                        value(config.text(id)), "text");
        }
    return "<p class='group'>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Stored in the dialer, not shown in the form")) +
           "</p><table class='fields' cellspacing='0' width='100%'>" + html + "</table>";
}

QString signatureBlock(const SheetHeading& heading) {
    const QString space = "<br><br><br>";
    QString site;
    // Blank lines are skipped; when both are blank the cell keeps empty lines to be filled in by
    // hand.
    for (const QString& line : {heading.siteName, heading.siteAddress})
        if (!line.trimmed().isEmpty())
            site += "<br><b>" + line.trimmed().toHtmlEscaped() + "</b>";
    return "<p class='group'>" + sheetText(QT_TRANSLATE_NOOP("Sheet", "Installation")) +
           "</p><table class='sign' cellspacing='0' width='100%'><tr><td width='50%'>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Site (name and address):")) +
           (site.isEmpty() ? space : site + "<br>") + "</td><td width='50%'>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Dialer serial number / SIM card:")) + space +
           "</td></tr><tr><td>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Installer (name, company):")) + space +
           "</td><td>" + sheetText(QT_TRANSLATE_NOOP("Sheet", "Date and signature:")) + space +
           "</td></tr></table>";
}

} // namespace

QString sheetHtml(const Configuration& config, const SheetHeading& heading) {
    const QFileInfo file(heading.fileName);
    const QString fileLine =
        heading.fileName.isEmpty()
            ? sheetText(QT_TRANSLATE_NOOP("Sheet", "(not saved to a file)"))
            : "<b>" + file.fileName().toHtmlEscaped() + "</b><br><span class='small'>" +
                  QDir::toNativeSeparators(file.absoluteFilePath()).toHtmlEscaped() + "</span>";

    // The four-input lists first at full width, the smaller groups in two
    // columns, the texts below at full width.
    QString columns[2];
    // Each narrow group goes to the shorter column, the left one on a tie. Heights 16, 10 and 8 go
    // left, right, right, ending at 16 and 18.
    int heights[2] = {0, 0};
    QString lists, texts;
    for (const GroupLook& group : look::groups()) {
        // A group with texts is always wide, so the inner test only decides between below and
        // above the columns.
        if (isWide(group)) {
            (holdsTexts(group) ? texts : lists) += groupHtml(config, group);
            continue;
        }
        const int column = heights[1] < heights[0] ? 1 : 0;
        columns[column] += groupHtml(config, group);
        heights[column] += height(group);
    }

    return "<!DOCTYPE html>\n<html><head><meta charset='utf-8'><title>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Configuration sheet")) + " " +
           file.fileName().toHtmlEscaped() + "</title><style>" + kStyle +
           "</style></head><body>"
           "<table width='100%' cellspacing='0'><tr><td><p class='title'>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Tarvel GSM dialer")) + "</p>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Configuration sheet")) +
           "</td><td align='right'>" + fileLine + "<br>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Date:")) + " " +
           heading.date.toString("yyyy-MM-dd HH:mm").toHtmlEscaped() + "</td></tr></table>" +
           lists +
           "<table width='100%' cellspacing='0' cellpadding='0'><tr>"
           "<td width='50%' valign='top' style='padding-right: 6px'>" +
           columns[0] + "</td><td width='50%' valign='top' style='padding-left: 6px'>" +
           columns[1] + "</td></tr></table>" + texts + hiddenFields(config) +
           signatureBlock(heading) + "<p class='small'>" +
           sheetText(QT_TRANSLATE_NOOP("Sheet", "Written by Programmer for Tarvel.")) +
           "</p></body></html>\n";
}

// The device's page layout must be set before this call, since the document is laid out to its
// page.
void printSheet(const Configuration& config, const SheetHeading& heading,
                QPagedPaintDevice& device) {
    QTextDocument document;
    document.setHtml(sheetHtml(config, heading));
    document.print(&device);
}

// Only the last suffix counts, in any case: "a.PDF" passes, "a.pdf.bak" does not. writeSheet does
// not ask this and writes HTML to any path not ending in ".pdf".
bool isSheetName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "pdf" || suffix == "html" || suffix == "htm";
}

SheetHeading sheetHeadingOf(const QString& file, const QDateTime& date, text::CodePage legacy) {
    SheetHeading heading{file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath(), date};
    if (file.isEmpty())
        return heading;
    try {
        const sites::SiteFile site = sites::SiteFile::open(file.toStdU16String(), legacy);
        const QString name = QString::fromStdString(
            sites::siteNameOf(std::filesystem::path(file.toStdU16String()), legacy));
        // An address without a site name is left out as well, so the signature block keeps its
        // space for handwriting.
        if (!name.isEmpty()) {
            heading.siteName = name;
            heading.siteAddress = QString::fromStdString(site.info().address);
        }
    } catch (const std::exception&) {
        // A file that cannot be read names no site; its sheet says so elsewhere.
    }
    return heading;
}

// `sheet.config` must not be null. The site's name and address come from the batch row, so the
// site file is not opened here as sheetHeadingOf does.
bool writeRowSheet(const batch::RowSheet& sheet) {
    const QString file = QString::fromStdU16String(sheet.siteFile.u16string());
    const SheetHeading heading{file, QDateTime::currentDateTime(),
                               QString::fromStdString(sheet.siteName),
                               QString::fromStdString(sheet.siteAddress)};
    return writeSheet(*sheet.config, heading, QString::fromStdU16String(sheet.path.u16string()));
}

bool writeSheet(const Configuration& config, const SheetHeading& heading, const QString& path) {
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray html = sheetHtml(config, heading).toUtf8();
        // QFile buffers, so a full count from write() does not yet mean the bytes left the
        // program; flush() brings out a late failure such as a full disk.
        return file.write(html) == html.size() && file.flush();
    }
    {
        // The inner block closes the probe before the writer opens the same path. It also empties
        // an existing file, so the size test at the end can't be met by old content.
        QFile probe(path); // QPdfWriter says nothing of a file it cannot make
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    }
    QPdfWriter writer(path);
    // QTextDocument::print puts its own margin around a document without a page size, as here;
    // margins set on the writer would add to it.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(sheetText(QT_TRANSLATE_NOOP("Sheet", "Configuration sheet")) + " " +
                    QFileInfo(heading.fileName).fileName());
    writer.setCreator("Programmer for Tarvel");
    printSheet(config, heading, writer);
    return QFileInfo(path).size() > 0;
}

} // namespace tarvel::ui
