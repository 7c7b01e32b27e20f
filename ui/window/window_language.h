#pragma once
// The languages the window speaks. English is the source; the others come
// from translations/ (built into the program) and Qt's own translations of
// its standard dialogs. The language follows the user's preferred languages
// unless one is chosen in the Settings menu; the command line stays English.

#include <QList>
#include <QString>

#include <memory>
#include <span>

class QSettings;
class QTranslator;

namespace tarvel::ui {

struct WindowLanguage {
    const char* code; // "sk"
    const char* name; // in its own language: "Slovenčina"
};

// English first, then the translations by their own name.
std::span<const WindowLanguage> windowLanguages();

// The language chosen in the Settings menu: a code of windowLanguages(), or
// empty for the user's preferred languages.
inline constexpr const char* kLanguageKey = "window/language";
QString chosenLanguage(const QSettings* settings);

// The language `code` stands for: itself when the window speaks it, else
// (empty) the first of QLocale::uiLanguages() that has a translation; English
// when none has.
QString resolvedLanguage(const QString& code);

// `source` of `context` in the language `code` of windowLanguages(), whatever
// language is installed; the source itself for English or a missing translation.
QString translatedInto(const QString& code, const char* context, const char* source);

// Loads and installs the program's and Qt's translations for `code` (empty:
// the first of QLocale::uiLanguages() that has one; English when none has).
// Returns the code of the language installed. The translators stay installed
// as long as the returned object lives.
struct InstalledLanguage {
    QString code;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    InstalledLanguage();
    ~InstalledLanguage();
    InstalledLanguage(InstalledLanguage&&) noexcept;
    InstalledLanguage& operator=(InstalledLanguage&&) noexcept;
};
InstalledLanguage installLanguage(const QString& code);
// The code installLanguage() installed last; "en" before.
QString installedLanguage();

// The folder Qt's own translations are read from: translations/ beside the
// program when it is there (the Windows package), else Qt's.
QString qtTranslationsFolder();

} // namespace tarvel::ui
