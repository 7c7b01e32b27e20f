/*
 * Joins the machine-wide and the per-user registry key into one FallbackPortStore, whose
 * constructor takes the machine's place first.
 */
#include "ports/qt/native_port_store.h"

#include "ports/registry_place.h"

namespace tarvel {

namespace {

constexpr const char* kKey = "Software\\Kelvara";

} // namespace

std::unique_ptr<PortStore> nativePortStore() {
    return std::make_unique<FallbackPortStore>(
        std::make_unique<RegistryPlace>(RegistryPlace::Root::LocalMachine, kKey),
        std::make_unique<RegistryPlace>(RegistryPlace::Root::CurrentUser, kKey));
}

} // namespace tarvel
