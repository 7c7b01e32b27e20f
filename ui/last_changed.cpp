/*
 * Words a field's last change as one translated line, trying the field's own entry first, then the
 * record's start, then the site's last save.
 */
#include "ui/last_changed.h"

#include <QDateTime>

namespace tarvel::ui {

QString LastChanged::localTime(const std::string& utc) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
    // Qt reads "2026-12-20T08:40:00Z" as UTC because of its Z; a text without a zone suffix counts
    // as local time and is not shifted.
    return time.isValid() ? time.toLocalTime().toString("yyyy-MM-dd HH:mm") : QString();
}

QString LastChanged::change(const sites::FieldChange& change) {
    const QString who = QString::fromStdString(change.author.technician);
    const QString computer = QString::fromStdString(change.author.computer);
    const QString when = localTime(change.when);
    // One arg() call fills all markers in a single pass, so a "%1" inside a name stays as typed.
    if (computer.isEmpty())
        return tr("%1, %2").arg(who, when);
    return tr("%1 (%2), %3").arg(who, computer, when);
}

QString LastChanged::of(const sites::ChangeRecord& record, const sites::SiteInfo& info,
                        FieldId field) {
    if (const sites::FieldChange* found = record.of(field))
        return change(*found);
    if (!record.since.empty())
        return tr("not changed since %1").arg(localTime(record.since));
    if (!info.technician.empty())
        return tr("last saved by %1").arg(change({{info.technician, info.computer}, info.saved}));
    return tr("before this record was kept");
}

} // namespace tarvel::ui
