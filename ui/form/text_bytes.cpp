/*
 * Turns field bytes into text and back through the one code page shared by the window, and words
 * the notice about characters that page cannot hold. Each conversion looks the page up when
 * called, so after setPage the same bytes may read differently. encodedText returns the bytes with
 * the list of changes that changesNotice puts into words; toBytes drops that list.
 */
#include "ui/form/text_bytes.h"

#include <QCoreApplication>

namespace tarvel::ui {

TextCodePage& TextCodePage::instance() {
    static TextCodePage* page = new TextCodePage; // lives as long as the window's widgets
    return *page;
}

TextCodePage::TextCodePage() : page_(text::defaultCodePage().page) {}

void TextCodePage::setPage(text::CodePage page) {
    if (page == page_)
        return;
    // Stored before the signal, so slots that call fromBytes already decode with the new page.
    page_ = page;
    emit changed(page);
}

QString fromBytes(std::string_view bytes) {
    const std::u32string characters = text::toUnicode(TextCodePage::instance().page(), bytes);
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

TextBytes encodedText(const QString& text) {
    // Works on whole code points: a character that takes two QChars is encoded, and reported, as
    // one.
    const QList<uint> codes = text.toUcs4();
    const std::u32string characters(codes.begin(), codes.end());
    text::Encoded encoded = text::fromUnicode(TextCodePage::instance().page(), characters);
    return {std::move(encoded.bytes), std::move(encoded.changes)};
}

std::string toBytes(const QString& text) {
    return encodedText(text).bytes;
}

bool isPrintableCharacter(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xE000 && c <= 0xF8FF);
}

namespace {
QString character(char32_t c) {
    return QString::fromUcs4(&c, 1);
}
} // namespace

// Replaced characters come first in their order, and all those left out share one part at the end:
// 中 followed by č gives "č → c, left out: 中".
QString changesNotice(const std::vector<text::Change>& changes) {
    QStringList parts;
    QStringList left;
    for (const text::Change& change : changes) {
        if (change.plain)
            parts << character(change.character) + QString::fromUtf8(" \u2192 ") +
                         character(*change.plain);
        else
            left << character(change.character);
    }
    if (!left.isEmpty())
        parts << QCoreApplication::translate("TextBytes", "left out: %1").arg(left.join(' '));
    if (parts.isEmpty())
        return {};
    const QString page =
        QString::fromUtf8(text::codePageName(TextCodePage::instance().page()).data());
    return QCoreApplication::translate("TextBytes", "Not in %1: %2").arg(page, parts.join(", "));
}

QString codePageTitle(text::CodePage page) {
    const QString name = QString::fromUtf8(text::codePageName(page).data());
    switch (page) {
    case text::CodePage::Windows1250:
        return QCoreApplication::translate("TextBytes", "%1 (Central European)").arg(name);
    case text::CodePage::Windows1251:
        return QCoreApplication::translate("TextBytes", "%1 (Cyrillic)").arg(name);
    case text::CodePage::Windows1252:
        return QCoreApplication::translate("TextBytes", "%1 (Western European)").arg(name);
    case text::CodePage::Windows1257:
        return QCoreApplication::translate("TextBytes", "%1 (Baltic)").arg(name);
    }
    // A page without a case above is titled by its bare name.
    return name;
}

} // namespace tarvel::ui
