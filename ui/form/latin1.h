#pragma once
// Field values are byte strings; the form shows each byte as the Latin-1
// character of the same code, so every byte survives the trip through a widget.

#include <QString>

#include <string>
#include <string_view>

namespace tarvel::ui {

inline QString fromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Characters above 255 (only pasting can bring them in) become "?".
inline std::string toBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace tarvel::ui
