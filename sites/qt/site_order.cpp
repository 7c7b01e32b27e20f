/*
 * Sorts site entries by name through a Qt collator and finds the language to sort by. The two
 * functions are independent: the caller decides which language the sort gets.
 */
#include "sites/qt/site_order.h"

#include <QCollator>
#include <QString>

#include <algorithm>

namespace tarvel::sites {

void sortForPeople(std::vector<SiteEntry>& sites, const QLocale& language) {
    QCollator collator(language);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true); // "Shop 2" before "Shop 10"
    std::ranges::stable_sort(sites, [&](const SiteEntry& a, const SiteEntry& b) {
        return collator.compare(QString::fromStdString(a.info.name),
                                QString::fromStdString(b.info.name)) < 0;
    });
}

QLocale preferredLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    // A system that names no interface language falls back to its locale.
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.front());
}

} // namespace tarvel::sites
