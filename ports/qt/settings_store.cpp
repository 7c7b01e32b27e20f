/*
 * Forwards the remembered port's reads and writes to one of two backends, picked at construction:
 * a native store or a QSettings object. When the native one exists, calls go straight to it and
 * settings_ stays null. Otherwise open() must succeed first: until then has() is false, reads come
 * back empty, and writes and close() return false. close() flushes the values and drops the
 * QSettings object, so later use needs open() again.
 */
#include "ports/qt/settings_store.h"

#include "ports/qt/native_port_store.h"

#include "platform/program_place.h"

namespace tarvel {

namespace {

// The settings file of a portable copy; empty for an installed one.
QString portableSettings() {
    const auto& portable = platform::portablePlace();
    return portable ? QString::fromStdU16String(portable->settings.u16string()) : QString();
}

} // namespace

SettingsPortStore::SettingsPortStore() : iniPath_(portableSettings()) {
    // A portable copy's file rules the native store out. A null result from nativePortStore()
    // leaves the work to QSettings.
    if (iniPath_.isEmpty())
        native_ = nativePortStore();
}

SettingsPortStore::SettingsPortStore(QString iniPath)
    : iniPath_(iniPath.isEmpty() ? portableSettings() : std::move(iniPath)) {}

SettingsPortStore::~SettingsPortStore() = default;

std::unique_ptr<QSettings> SettingsPortStore::make() const {
    if (!iniPath_.isEmpty())
        return std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kelvara"));
}

bool SettingsPortStore::open() {
    if (native_)
        return native_->open();
    auto settings = make();
    // Without the right to write (a registry key under HKEY_LOCAL_MACHINE for a
    // plain user, a settings folder that cannot be made) the store is not there.
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    // Kept in a local until both checks have passed, so a failed open() leaves settings_ as it
    // was.
    settings_ = std::move(settings);
    return true;
}

bool SettingsPortStore::has(const std::string& value) const {
    if (native_)
        return native_->has(value);
    return settings_ && settings_->contains(QString::fromStdString(value));
}

std::string SettingsPortStore::readString(const std::string& value) const {
    if (native_)
        return native_->readString(value);
    if (!settings_)
        return {};
    return settings_->value(QString::fromStdString(value)).toString().toStdString();
}

std::optional<std::int32_t> SettingsPortStore::readInt(const std::string& value) const {
    if (native_)
        return native_->readInt(value);
    if (!settings_)
        return std::nullopt;
    // An INI file hands numbers back as text, which toInt parses: "7" gives 7, while "COM7" sets
    // ok to false and yields nothing.
    const QVariant stored = settings_->value(QString::fromStdString(value));
    bool ok = false;
    const int number = stored.toInt(&ok);
    if (!stored.isValid() || !ok)
        return std::nullopt;
    return number;
}

bool SettingsPortStore::writeString(const std::string& value, const std::string& text) {
    if (native_)
        return native_->writeString(value, text);
    if (!settings_)
        return false;
    settings_->setValue(QString::fromStdString(value), QString::fromStdString(text));
    // setValue may only change QSettings' memory for now, so true means no error so far; a failure
    // to reach the file can still show in close().
    return settings_->status() == QSettings::NoError;
}

bool SettingsPortStore::writeInt(const std::string& value, std::int32_t number) {
    if (native_)
        return native_->writeInt(value, number);
    if (!settings_)
        return false;
    settings_->setValue(QString::fromStdString(value), static_cast<int>(number));
    return settings_->status() == QSettings::NoError;
}

bool SettingsPortStore::close() {
    if (native_)
        return native_->close();
    if (!settings_)
        return false;
    // sync() writes pending changes at once. The status has to be read after it and before the
    // reset, which destroys the object.
    settings_->sync();
    const bool kept = settings_->status() == QSettings::NoError;
    settings_.reset();
    return kept;
}

} // namespace tarvel
