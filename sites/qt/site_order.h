#pragma once
// The order of sites for people: their names by the collation of a language
// (Slovak puts "Ľubica" after "Kováč" and before "Pošta"), letter case
// ignored; names that collate alike stay in the library's order.

#include "sites/site_library.h"

#include <QLocale>

#include <vector>

namespace tarvel::sites {

void sortForPeople(std::vector<SiteEntry>& sites, const QLocale& language);

// The user's first preferred language (LANGUAGE, then the locale, on Linux).
QLocale preferredLanguage();

} // namespace tarvel::sites
