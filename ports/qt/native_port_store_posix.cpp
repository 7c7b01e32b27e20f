/*
 * Returns a null store, so callers must check before using it.
 */
#include "ports/qt/native_port_store.h"

namespace tarvel {

std::unique_ptr<PortStore> nativePortStore() {
    return nullptr;
}

} // namespace tarvel
