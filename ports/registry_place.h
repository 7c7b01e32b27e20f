#pragma once
// A registry key as a place for the remembered port (Windows only). The key
// is opened in the 32-bit view of the registry, where 32-bit programs that
// kept the port before this one left their choice.

#include "ports/port_memory.h"

#include <string>

namespace tarvel {

class RegistryPlace final : public PortPlace {
public:
    enum class Root { LocalMachine, CurrentUser };

    // `key` below the root, such as "Software\\Kelvara".
    RegistryPlace(Root root, std::string key);
    ~RegistryPlace() override;
    RegistryPlace(const RegistryPlace&) = delete;
    RegistryPlace& operator=(const RegistryPlace&) = delete;

    bool open() override;
    bool openForReading() override;
    bool has(const std::string& value) const override;
    // The text of a string value; empty when it is missing or not a string.
    std::string readString(const std::string& value) const override;
    // The number of a 32-bit integer value; nothing for any other kind.
    std::optional<std::int32_t> readInt(const std::string& value) const override;
    bool writeString(const std::string& value, const std::string& text) override;
    bool writeInt(const std::string& value, std::int32_t number) override;
    bool close() override;

private:
    Root root_;
    std::string key_;
    void* handle_ = nullptr; // HKEY
};

} // namespace tarvel
