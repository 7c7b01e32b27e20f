// The screenshot program's scene of the merge preview: a site of the library
// and the copy a sync service left beside it when two technicians changed it
// offline.
#include "app/screenshot.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/last_changed.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tarvel::screenshot {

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
            QCoreApplication::translate("tarvel::ui::SitesWindow", "saved by %1 on %2, %3")
                .arg(QString::fromStdString(info.technician), QString::fromStdString(info.computer),
                     ui::LastChanged::localTime(info.saved)),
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
    preview.resize(1280, 280);
    // The installer takes the technician's new number and text from the site visit.
    preview.table()->item(0, 0)->setCheckState(Qt::Checked);
    preview.table()->item(1, 0)->setCheckState(Qt::Checked);
    preview.show();
    QApplication::processEvents();
    return preview.grab().save(out[0]) ? 0 : 1;
}

} // namespace tarvel::screenshot
