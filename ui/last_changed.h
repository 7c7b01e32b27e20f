#pragma once
// Who last changed a field of a library's site, as the windows say it: the
// technician, computer and local time the site's record names; for a field it
// does not name, since when the record has been kept, or who saved the site
// last when its file is older than the record.

#include "model/field_catalogue.h"
#include "sites/field_changes.h"
#include "sites/site_info.h"

#include <QCoreApplication>
#include <QString>

namespace tarvel::ui {

class LastChanged {
    Q_DECLARE_TR_FUNCTIONS(tarvel::ui::LastChanged)

public:
    // "Jana (OFFICE-PC), 2026-12-20 09:40"; "not changed since 2026-12-20 08:12";
    // "last saved by Jana (OFFICE-PC), 2026-12-01 07:00"; "before this record was kept".
    static QString of(const sites::ChangeRecord& record, const sites::SiteInfo& info,
                      FieldId field);
    // "Jana (OFFICE-PC), 2026-12-20 09:40" for one change.
    static QString change(const sites::FieldChange& change);
    // A UTC time as the history writes it, in local time to the minute;
    // empty when it is no such time.
    static QString localTime(const std::string& utc);
};

} // namespace tarvel::ui
