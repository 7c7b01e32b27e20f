#pragma once
// The remembered port on a system with a place for everyone and a place for
// each user (the registry's HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER): the
// machine-wide place is the one used; where this user may not write there,
// the user's own place takes the choices, starting from the machine-wide one.

#include "ports/port_selection.h"

#include <memory>

namespace tarvel {

// One place that can hold the remembered port's values.
class PortPlace : public PortStore {
public:
    // Opens the place as it is, without the right to write; false when it is
    // missing or cannot be read.
    virtual bool openForReading() = 0;
};

class FallbackPortStore final : public PortStore {
public:
    FallbackPortStore(std::unique_ptr<PortPlace> machine, std::unique_ptr<PortPlace> user);

    // The machine-wide place when it opens for writing; reads come from the
    // user's place while the machine-wide one holds no choice yet. Otherwise
    // the user's place takes the writes, and reads come from it once it holds
    // a choice, until then from the machine-wide place where that can be read
    // (an earlier choice is kept). False when neither place opens.
    bool open() override;
    bool has(const std::string& value) const override;
    std::string readString(const std::string& value) const override;
    std::optional<std::int32_t> readInt(const std::string& value) const override;
    bool writeString(const std::string& value, const std::string& text) override;
    bool writeInt(const std::string& value, std::int32_t number) override;
    bool close() override;

private:
    std::unique_ptr<PortPlace> machine_;
    std::unique_ptr<PortPlace> user_;
    bool machineOpen_ = false;
    bool userOpen_ = false;
    PortPlace* reading_ = nullptr;
    PortPlace* writing_ = nullptr;
};

} // namespace tarvel
