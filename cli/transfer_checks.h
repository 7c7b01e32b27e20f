#pragma once
// What send and read check before the dialer is woken, and how read keeps what
// it took from the dialer when its file cannot be written.

#include "link/read_note.h"
#include "model/configuration.h"

#include <QCommandLineOption>
#include <QString>

#include <vector>

namespace tarvel::cli {

// send --allow-cut: send fields the dialer cannot take whole as the records carry them.
const QCommandLineOption& allowCutOption();

// Throws CommandFailure naming, key by key, every value the dialer could not
// give back as a valid value (no option sends those), else every field it
// cannot take whole, unless `allowCut`.
void refuseFieldsNotSentWhole(const Configuration& config, bool allowCut);

// Throws CommandFailure with the reason when `path` cannot be created or replaced.
void checkOutputFile(const QString& path);

// Names on stderr, field by field, what a read could not take exactly.
void reportReadNotes(const std::vector<ReadNote>& notes);

// Saves what a read gave. When the file cannot be written after all, the
// configuration goes under a new name beside it and CommandFailure names both.
void saveReadConfiguration(const Configuration& config, const QString& path);

} // namespace tarvel::cli
