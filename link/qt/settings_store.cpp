/*
 * Keeps named values in QSettings, either in a given ini file or in the platform's own store. The
 * calls go in the order open(), reads and writes, close(). Outside that span there is no settings
 * object, so reads give nothing and writes report failure. Whether the values were really kept is
 * known only from close().
 */
#include "link/qt/settings_store.h"

namespace tarvel {

SettingsPortStore::SettingsPortStore() = default;

SettingsPortStore::SettingsPortStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

SettingsPortStore::~SettingsPortStore() = default;

std::unique_ptr<QSettings> SettingsPortStore::make() const {
    if (!iniPath_.isEmpty())
        return std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Kelvara"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kelvara"));
#endif
}

bool SettingsPortStore::open() {
    // The new object stays local until it has passed the check, so a failed open() leaves
    // settings_ as it was.
    auto settings = make();
    // Without the right to write (a registry key under HKEY_LOCAL_MACHINE for a
    // plain user, a settings folder that cannot be made) the store is not there.
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings_ = std::move(settings);
    return true;
}

bool SettingsPortStore::has(const std::string& value) const {
    return settings_ && settings_->contains(QString::fromStdString(value));
}

std::string SettingsPortStore::readString(const std::string& value) const {
    if (!settings_)
        return {};
    return settings_->value(QString::fromStdString(value)).toString().toStdString();
}

std::optional<std::int32_t> SettingsPortStore::readInt(const std::string& value) const {
    if (!settings_)
        return std::nullopt;
    const QVariant stored = settings_->value(QString::fromStdString(value));
    bool ok = false;
    const int number = stored.toInt(&ok);
    // Text such as "3", which is how an ini file gives numbers back, converts; a missing value or
    // "abc" gives nullopt, so the caller can tell them from a stored 0.
    if (!stored.isValid() || !ok)
        return std::nullopt;
    return number;
}

bool SettingsPortStore::writeString(const std::string& value, const std::string& text) {
    if (!settings_)
        return false;
    settings_->setValue(QString::fromStdString(value), QString::fromStdString(text));
    // QSettings may hold a change back until it syncs, so true here means only that no error has
    // shown yet.
    return settings_->status() == QSettings::NoError;
}

bool SettingsPortStore::writeInt(const std::string& value, std::int32_t number) {
    if (!settings_)
        return false;
    // An int becomes a REG_DWORD in the registry.
    settings_->setValue(QString::fromStdString(value), static_cast<int>(number));
    return settings_->status() == QSettings::NoError;
}

bool SettingsPortStore::close() {
    if (!settings_)
        return false;
    // The order matters: sync() writes what is pending and updates the status, which must be read
    // before reset() destroys the object.
    settings_->sync();
    const bool kept = settings_->status() == QSettings::NoError;
    settings_.reset();
    return kept;
}

} // namespace tarvel
