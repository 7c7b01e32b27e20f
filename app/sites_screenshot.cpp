// The screenshot program's scene of the Sites window over a small library,
// and the preview of a template applied to one of its sites.
#include "app/screenshot.h"
#include "history/history_store.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/error_box.h"
#include "ui/sites_window.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace std::chrono;
using namespace tarvel;

// One row of the sample library. In addSamples(), `applied` picks which form of the template the
// site records and takes its values from, and `sentMinutes` whether and when a sent snapshot goes
// into the history.
struct Sample {
    const char* name;
    const char* customer;
    const char* address;
    const char* objectCode;
    int applied;     // 0: no template, 1: in line, 2: applied before the template changed
    int sentMinutes; // after 08:00 UTC; -1: never
};

// The rows mix the cases: the current template and the earlier one are each on a sent and on an
// unsent site, and one sent site has no template. At least one row must have `applied` 2, as
// sitesWindow() opens the first of those for the preview.
const Sample kSamples[] = {
    {"Bakery Hlavna", "Peter Novak", "Hlavna 12, Nova Ves", "0412", 1, 52},
    {"Farm Dolina", "Jana Kovacova", "Dolina 3, Brezno", "0413", 2, 131},
    {"Pharmacy Main Street", "Mgr. Horvath", "Main Street 1, Nova Ves", "0415", 1, -1},
    {"School gym", "Town of Nova Ves", "Skolska 5, Nova Ves", "77", 0, 7},
    {"Warehouse Nova Ves", "Logistics s.r.o.", "Priemyselna 40, Nova Ves", "0420", 2, -1},
};

// A site without a template gets another number in editPCO_1; the others hold 0905111222 as the
// template does. editPCO_2 and the two editServis fields are not set here, so a site has them from
// the template alone.
Configuration siteConfiguration(const Sample& s) {
    Configuration config;
    config.setText("editTCV1_1", "+421905123456");
    config.setText("editPCO_1", s.applied ? "0905111222" : "0905000999");
    config.setText("editPCO_3", s.objectCode);
    config.setText("memoSMSV1", "Alarm zone 1");
    return config;
}

// The template as it is now, and as it was before it changed.
struct Templates {
    sites::Template current;
    sites::Template before;
};

// Both forms have the same name and set the same four fields. They differ in two values: editPCO_2
// is 0905111333 now and was 0905111000, editServisObnova is 3B now and was 30.
Templates companyDefaults() {
    Configuration company;
    company.setText("editPCO_1", "0905111222");
    company.setText("editPCO_2", "0905111333");
    company.setText("editServisVypadok", "3A");
    company.setText("editServisObnova", "3B");
    // Each name must be in the catalogue, as the result of find() is dereferenced at once.
    const std::vector<FieldId> sets = {*catalogue::find("editPCO_1"), *catalogue::find("editPCO_2"),
                                       *catalogue::find("editServisVypadok"),
                                       *catalogue::find("editServisObnova")};
    Configuration older = company;
    older.setText("editServisObnova", "30");
    older.setText("editPCO_2", "0905111000");
    return {sites::makeTemplate("Company defaults", company, sets),
            sites::makeTemplate("Company defaults", older, sets)};
}

// The sample sites in the library, those sent in the history; the sites
// applied before the template changed, chosen to update them together.
std::vector<std::filesystem::path> addSamples(sites::SiteLibrary& library,
                                              history::HistoryStore& history,
                                              const Templates& templates) {
    const sys_seconds morning = sys_days(year(2026) / 12 / 20) + hours(8);
    std::vector<std::filesystem::path> changed;
    for (const Sample& s : kSamples) {
        sites::SiteInfo info;
        info.name = s.name;
        info.customer = s.customer;
        info.address = s.address;
        // Recorded in `info` before create() is given it. The values applied to `config` below
        // must come from the same form, or the site would name one form and hold the values of the
        // other.
        if (s.applied)
            sites::recordTemplate(s.applied == 1 ? templates.current : templates.before, info);
        Configuration config = siteConfiguration(s);
        if (s.applied == 2)
            sites::applyChanges(sites::templateChanges(templates.before, config), config);
        else if (s.applied == 1)
            sites::applyChanges(sites::templateChanges(templates.current, config), config);
        const std::filesystem::path file = library.create(config, info);
        if (s.applied == 2)
            changed.push_back(file);
        if (s.sentMinutes >= 0) {
            history::SnapshotInfo sent;
            // For Farm Dolina 131 minutes give 10:11 UTC, and the text, one hour ahead,
            // 2026-12-20T11:11:00+01:00. The fixed date and offset keep the computer's clock and
            // time zone out of the picture.
            const sys_seconds when = morning + minutes(s.sentMinutes);
            const QDateTime local = QDateTime::fromSecsSinceEpoch(when.time_since_epoch().count(),
                                                                  Qt::OffsetFromUTC, 3600);
            sent.time = {when, local.toString(Qt::ISODate).toStdString()};
            sent.direction = history::Direction::Sent;
            sent.port = "ttyUSB0";
            // Goes through UTF-16 to get UTF-8, since path::string() gives the system's narrow
            // encoding on Windows.
            sent.sourceFile = QString::fromStdU16String(file.u16string()).toStdString();
            sent.verified = true;
            sent.verifyResult = "passed";
            sent.site = s.name;
            history.add(config, sent);
        }
    }
    return changed;
}

} // namespace

namespace tarvel::screenshot {

int sitesWindow(const QStringList& out) {
    // Declared first and so destroyed last: the folder is removed after the window, the history
    // and the library over it are gone.
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    history::HistoryStore history(dir.filePath("history").toStdString());

    const Templates templates = companyDefaults();
    const sites::Template& current = templates.current;
    library.saveTemplate(current);

    const std::vector<std::filesystem::path> changed = addSamples(library, history, templates);

    ui::QtMessageBoxes boxes;
    ui::SitesWindow window(library, &history, boxes);
    window.resize(940, 330);
    window.show();
    window.choose(changed);
    // Lets the pending layout and paint events run, so that grab() takes the finished window.
    QApplication::processEvents();
    if (!window.grab().save(out[0]))
        return 1;

    // Farm Dolina, the first site with the earlier template, read back from its file. Its
    // editPCO_2 and editServisObnova differ from the current template, which gives the preview
    // something to show.
    const Configuration site = sites::SiteFile::open(changed.front()).configuration();
    ui::ApplyTemplateDialog preview(QStringLiteral("Company defaults"),
                                    sites::templateChanges(current, site));
    preview.resize(720, 230);
    preview.show();
    QApplication::processEvents();
    return preview.grab().save(out[1]) ? 0 : 1;
}

} // namespace tarvel::screenshot
