#pragma once
// A path as the file layer takes it, in the system's own encoding of names.

#include <QFile>
#include <QString>

#include <filesystem>

namespace tarvel::ui {

inline std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace tarvel::ui
