#pragma once
// Which transfer of the history was a site's last: the newest snapshot whose
// file is the site's file.

#include "history/history_store.h"

#include <QString>

#include <filesystem>
#include <map>

namespace tarvel::sites {

// One spelling of a path for matching: absolute, clean, with "/".
QString comparablePath(const QString& path);
QString comparablePath(const std::filesystem::path& path);

// The newest snapshot of each file the snapshots name, by comparablePath().
std::map<QString, history::SnapshotInfo>
lastTransfers(const std::vector<history::SnapshotInfo>& newestFirst);

} // namespace tarvel::sites
