/*
 * Presents two places as one store by keeping one pointer for reads and one for writes, which
 * open() may aim at different places. Both point into the places owned here and are set only
 * between open() and close(); outside a session reads give empty results and writes give false.
 * The two flags record which places close() has to end.
 */
#include "ports/port_memory.h"

namespace tarvel {

FallbackPortStore::FallbackPortStore(std::unique_ptr<PortPlace> machine,
                                     std::unique_ptr<PortPlace> user)
    : machine_(std::move(machine)), user_(std::move(user)) {}

bool FallbackPortStore::open() {
    // Ends any earlier session, so that the pointers and flags tested below start out cleared.
    close();
    if (machine_->open()) {
        machineOpen_ = true;
        reading_ = writing_ = machine_.get();
        // Nothing machine-wide yet: the choice made in a run without the right
        // to write there is still the installer's.
        if (!machine_->has(kName) && user_->openForReading()) {
            // Set even if the user's place turns out to hold no name, because close() must still
            // end it.
            userOpen_ = true;
            if (user_->has(kName))
                reading_ = user_.get();
        }
        return true;
    }
    userOpen_ = user_->open();
    if (userOpen_) {
        writing_ = user_.get();
        if (user_->has(kName))
            reading_ = user_.get();
    }
    // Reads have no source yet when the user's place did not open or holds no name.
    if (!reading_) {
        machineOpen_ = machine_->openForReading();
        reading_ = machineOpen_ ? machine_.get() : writing_;
    }
    return reading_ != nullptr;
}

bool FallbackPortStore::has(const std::string& value) const {
    return reading_ && reading_->has(value);
}

std::string FallbackPortStore::readString(const std::string& value) const {
    return reading_ ? reading_->readString(value) : std::string();
}

std::optional<std::int32_t> FallbackPortStore::readInt(const std::string& value) const {
    return reading_ ? reading_->readInt(value) : std::nullopt;
}

bool FallbackPortStore::writeString(const std::string& value, const std::string& text) {
    return writing_ && writing_->writeString(value, text);
}

bool FallbackPortStore::writeInt(const std::string& value, std::int32_t number) {
    return writing_ && writing_->writeInt(value, number);
}

bool FallbackPortStore::close() {
    const bool wasOpen = reading_ || writing_;
    bool kept = true;
    if (machineOpen_)
        kept = machine_->close() && kept;
    // close() stands to the left of && so that this place is ended even when the machine-wide one
    // reported a failure.
    if (userOpen_)
        kept = user_->close() && kept;
    machineOpen_ = userOpen_ = false;
    reading_ = writing_ = nullptr;
    return wasOpen && kept;
}

} // namespace tarvel
