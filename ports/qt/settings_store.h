#pragma once
// The remembered port: on Windows the registry key \Software\Kelvara (see
// native_port_store.h), elsewhere through QSettings in the user's settings
// file of the organisation "Kelvara" (~/.config/Kelvara.conf on Linux); for a
// portable copy (platform/program_place.h) its .ini file beside the programs,
// on every system. The values are "COM" and "COMI" in all of them.

#include "ports/port_selection.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace tarvel {

class SettingsPortStore final : public PortStore {
public:
    // The system's place, or a portable copy's .ini file.
    SettingsPortStore();
    // An INI file of one's own, for tests; empty: the system's place or the
    // portable copy's file, without the registry's HKEY_LOCAL_MACHINE.
    explicit SettingsPortStore(QString iniPath);
    ~SettingsPortStore() override;

    bool open() override;
    bool has(const std::string& value) const override;
    std::string readString(const std::string& value) const override;
    std::optional<std::int32_t> readInt(const std::string& value) const override;
    bool writeString(const std::string& value, const std::string& text) override;
    bool writeInt(const std::string& value, std::int32_t number) override;
    bool close() override;

private:
    std::unique_ptr<QSettings> make() const;

    QString iniPath_;                   // empty for the system's place
    std::unique_ptr<PortStore> native_; // the system's place where it is not QSettings
    std::unique_ptr<QSettings> settings_;
};

} // namespace tarvel
