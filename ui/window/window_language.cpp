/*
 * Picks the window's language and installs its translators. A requested code goes through
 * resolvedLanguage(), which falls back to the system's preferred languages and then to English;
 * installLanguage() loads the files for the result, records the code for installedLanguage() and
 * returns the object that keeps the translators installed. The caller must hold that object for as
 * long as the translations are needed.
 */
#include "ui/window/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <array>

namespace tarvel::ui {
namespace {

constexpr std::array<WindowLanguage, 6> kLanguages = {{
    {"en", "English"},
    {"cs", "Čeština"},
    {"de", "Deutsch"},
    {"hu", "Magyar"},
    {"pl", "Polski"},
    {"sk", "Slovenčina"},
}};

bool known(const QString& code) {
    for (const WindowLanguage& language : kLanguages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

// "sk-SK", "sk_SK" or "sk" gives "sk"; nothing for a language without a translation.
QString translatedLanguage(const QString& preferred) {
    const QString code =
        preferred.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return known(code) ? code : QString();
}

} // namespace

// These members are defined here because the header only forward-declares QTranslator, and
// unique_ptr needs the complete type to delete it.
InstalledLanguage::InstalledLanguage() = default;
InstalledLanguage::~InstalledLanguage() {
    if (program)
        QCoreApplication::removeTranslator(program.get());
    if (qt)
        QCoreApplication::removeTranslator(qt.get());
}
// A move leaves the source's pointers null, so its destructor removes nothing.
InstalledLanguage::InstalledLanguage(InstalledLanguage&&) noexcept = default;
InstalledLanguage& InstalledLanguage::operator=(InstalledLanguage&&) noexcept = default;

std::span<const WindowLanguage> windowLanguages() {
    return kLanguages;
}

QString chosenLanguage(const QSettings* settings) {
    if (!settings)
        return {};
    // A stored code outside kLanguages counts as no choice, so resolvedLanguage() then goes by the
    // system.
    const QString code = settings->value(QLatin1String(kLanguageKey)).toString();
    return known(code) ? code : QString();
}

QString qtTranslationsFolder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    // The German file stands for the whole folder: without it, the folder beside the program is
    // ignored.
    if (QFile::exists(beside + QStringLiteral("/qtbase_de.qm")))
        return beside;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString resolvedLanguage(const QString& code) {
    if (known(code))
        return code;
    // With "fr-FR" before "de-AT", the first gives an empty string and is passed over, and "de" is
    // returned.
    for (const QString& preferred : QLocale::system().uiLanguages()) {
        const QString language = translatedLanguage(preferred);
        if (!language.isEmpty())
            return language;
    }
    return QStringLiteral("en");
}

QString translatedInto(const QString& code, const char* context, const char* source) {
    // This translator is local and never installed, so the running window's language stays as it
    // is.
    QTranslator translation;
    if (code != QLatin1String("en") && translation.load(QStringLiteral(":/i18n/tarvel_") + code)) {
        const QString text = translation.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

namespace {
QString& installedCode() {
    static QString code = QStringLiteral("en");
    return code;
}
} // namespace

QString installedLanguage() {
    return installedCode();
}

InstalledLanguage installLanguage(const QString& code) {
    const QString language = resolvedLanguage(code);
    // Recorded before loading, so installedLanguage() gives this code even when no translation
    // file loads.
    installedCode() = language;

    InstalledLanguage installed;
    installed.code = language;
    installed.program = std::make_unique<QTranslator>();
    // A translator that fails to load is dropped, so a non-null pointer means an installed one.
    if (installed.program->load(QStringLiteral(":/i18n/tarvel_") + language))
        QCoreApplication::installTranslator(installed.program.get());
    else
        installed.program.reset();
    if (language != QLatin1String("en")) {
        installed.qt = std::make_unique<QTranslator>();
        if (installed.qt->load(QStringLiteral("qtbase_") + language, qtTranslationsFolder()))
            QCoreApplication::installTranslator(installed.qt.get());
        else
            installed.qt.reset();
    }
    return installed;
}

} // namespace tarvel::ui
