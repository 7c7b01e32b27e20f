// The screenshot program's scene of the merge preview: a site of the library
// and the copy a sync service left beside it when two technicians changed it
// offline; then Compare with site's list of the merged site against a dialer.
#include "app/screenshot.h"
#include "sites/conflict_copies.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/differences_window.h"
#include "ui/last_changed.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tarvel::screenshot {

namespace {

// The merge saved, and then a read's dialer compared with the site: the
// Differences window naming who last changed each field in the library.
int compareAfterMerge(sites::SiteLibrary& library, sites::SiteFile site,
                      const sites::SiteFile& copy, const std::vector<FieldDifference>& taken,
                      const QString& out) {
    using namespace std::chrono;
    sites::mergeConflictCopy(library, site, copy, taken, {"Jana Kovacova", "OFFICE-PC"},
                             sys_days(year(2026) / 12 / 20) + hours(10) + minutes(30));
    const sites::SiteFile merged = sites::SiteFile::open(site.path());
    Configuration read = merged.configuration();
    read.setText("editTCV1_1", "+421905000111");
    read.setText("editPCO_3", "0412");
    read.setText("memoSMSV2", "Window");
    std::map<FieldId, QString> changedBy;
    const auto found = differences(read, merged.configuration());
    for (const FieldDifference& d : found)
        changedBy[d.field] = ui::LastChanged::of(merged.changes(), merged.info(), d.field);
    // As Compare with site... names the site.
    const QString caption =
        QCoreApplication::translate("tarvel::ui::SiteCommands", "site %1, saved by %2 on %3")
            .arg(QString::fromStdString(merged.info().name),
                 QString::fromStdString(merged.info().technician),
                 QString::fromStdString(merged.info().computer));
    ui::DifferencesWindow list;
    list.resize(list.width(), 260);
    list.showDifferences(found, caption, changedBy);
    list.show();
    QApplication::processEvents();
    return list.grab().save(out) ? 0 : 1;
}

} // namespace

int mergePreview(const QStringList& out) {
    using namespace std::chrono;
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    Configuration office;
    office.setText("editTCV1_1", "+421905123456");
    office.setText("editPCO_1", "0905111222");
    office.setText("editPCO_3", "0412");
    office.setText("memoSMSV1", "Alarm zone 1");
    sites::SiteInfo mine;
    mine.name = "Bakery Hlavna";
    mine.customer = "Peter Novak";
    sites::stampSave(mine, {"Jana Kovacova", "OFFICE-PC"},
                     sys_days(year(2026) / 12 / 20) + hours(8) + minutes(12));
    const std::filesystem::path site = library.create(office, mine);
    // The copy the sync service kept of the technician's laptop: his save on
    // the site visit, while the office changed the object code.
    const std::filesystem::path copy =
        site.parent_path() / "Bakery Hlavna (Peter's conflicted copy 2026-12-20).tvl";
    std::filesystem::copy_file(site, copy);
    sites::SiteFile theirs = sites::SiteFile::open(copy);
    Configuration onSite = office;
    onSite.setText("editTCV1_1", "+421905654321");
    onSite.setText("memoSMSV1", "Alarm zone 1 - back door");
    onSite.setText("editPCO_3", "0413");
    sites::SiteInfo peter = theirs.info();
    sites::stampSave(peter, {"Peter Horvath", "LAPTOP-7"},
                     sys_days(year(2026) / 12 / 20) + hours(9) + minutes(40));
    theirs.save(onSite, peter);
    sites::SiteFile ours = sites::SiteFile::open(site);
    Configuration inOffice = office;
    inOffice.setText("editPCO_3", "0414");
    sites::SiteInfo jana = ours.info();
    sites::stampSave(jana, {"Jana Kovacova", "OFFICE-PC"},
                     sys_days(year(2026) / 12 / 20) + hours(10) + minutes(5));
    ours.save(inOffice, jana);

    const auto version = [](const sites::SiteFile& side, const std::vector<FieldDifference>& rows) {
        // As the Sites window names them.
        const sites::SiteInfo& info = side.info();
        ui::MergeVersionsDialog::Version shown{
            QCoreApplication::translate("tarvel::ui::SitesWindow", "saved by %1 on %2")
                    .arg(QString::fromStdString(info.technician),
                         QString::fromStdString(info.computer)) +
                "\n" + ui::LastChanged::localTime(info.saved),
            {}};
        for (const FieldDifference& d : rows)
            shown.changed << ui::LastChanged::of(side.changes(), info, d.field);
        return shown;
    };
    const sites::SiteFile a = sites::SiteFile::open(site);
    const sites::SiteFile b = sites::SiteFile::open(copy);
    const auto rows = differences(a.configuration(), b.configuration());
    ui::MergeVersionsDialog preview(QString::fromStdString(a.info().name), version(a, rows),
                                    version(b, rows), rows);
    // As wide as it opens, a little lower: it has only a few rows.
    preview.resize(preview.width(), 300);
    // The installer takes the technician's new number and text from the site visit.
    preview.table()->item(0, 0)->setCheckState(Qt::Checked);
    preview.table()->item(1, 0)->setCheckState(Qt::Checked);
    preview.show();
    QApplication::processEvents();
    if (!preview.grab().save(out[0]))
        return 1;
    return compareAfterMerge(library, sites::SiteFile::open(site), b, preview.taken(), out[1]);
}

} // namespace tarvel::screenshot
