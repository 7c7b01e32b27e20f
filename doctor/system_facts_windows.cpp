// Windows: the USB devices and COM ports as SetupAPI and the configuration
// manager tell them: each device's problem code, its driver's service name
// and version, and the COM port below it.
#include "doctor/system_facts.h"
#include "ports/port_device.h"
#include "ports/port_names.h"
#include "ports/usb_serial_chips.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <cwctype>

namespace tarvel::doctor {
namespace {

constexpr std::string_view kDevicePrefix = R"(\\.\)";

// How far a COM port may sit below its USB device (FTDI: a bus device between).
constexpr int kMostLevels = 3;

// Converts to UTF-8 in two calls, the first only to learn the size. Empty text returns early
// because the API treats a length of 0 as an error.
std::string narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                          nullptr, nullptr);
    return out;
}

std::wstring upper(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// Upper case makes ids comparable as text, both with the VID_ and PID_ tags and between a port's
// parent and a listed device. Empty on failure.
std::wstring instanceId(DEVINST node) {
    wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
    if (::CM_Get_Device_IDW(node, id, MAX_DEVICE_ID_LEN, 0) != CR_SUCCESS)
        return {};
    return upper(id);
}

std::wstring registryText(HDEVINFO set, SP_DEVINFO_DATA& data, DWORD property) {
    // The buffer starts zeroed and its last character is withheld from the call, so the text
    // always ends in a null.
    wchar_t buffer[512] = {};
    if (!::SetupDiGetDeviceRegistryPropertyW(set, &data, property, nullptr,
                                             reinterpret_cast<BYTE*>(buffer),
                                             sizeof buffer - sizeof(wchar_t), nullptr))
        return {};
    return buffer;
}

std::wstring keyText(HKEY key, const wchar_t* name) {
    wchar_t buffer[512] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    // A value that is missing, too long for the buffer or not a plain string gives empty text.
    if (::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return buffer;
}

std::wstring deviceKeyText(HDEVINFO set, SP_DEVINFO_DATA& data, DWORD which, const wchar_t* name) {
    const HKEY key = ::SetupDiOpenDevRegKey(set, &data, DICS_FLAG_GLOBAL, 0, which, KEY_READ);
    if (key == INVALID_HANDLE_VALUE)
        return {};
    std::wstring text = keyText(key, name);
    ::RegCloseKey(key);
    return text;
}

// `tag` must be four characters long, as the digits are read from at + 4. In
// "USB\VID_1A86&PID_7523" VID_ is found at 4, so "1A86" is read from 8 and gives 0x1a86. Text that
// is no hex number makes std::stoul throw, which becomes no id.
std::optional<std::uint16_t> idAfter(const std::wstring& id, const wchar_t* tag) {
    const auto at = id.find(tag);
    if (at == std::wstring::npos)
        return std::nullopt;
    try {
        return static_cast<std::uint16_t>(std::stoul(id.substr(at + 4, 4), nullptr, 16));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Calls `each` for every present device of the class, or of all classes when `type` is null;
// `enumerator` narrows the set further. The set is destroyed afterwards, so `each` must not keep
// the handle.
template <typename Each> void eachDevice(const GUID* type, const wchar_t* enumerator, Each each) {
    const HDEVINFO set = ::SetupDiGetClassDevsW(type, enumerator, nullptr,
                                                DIGCF_PRESENT | (type ? 0 : DIGCF_ALLCLASSES));
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA data{};
    // SetupAPI refuses the structure unless its size is filled in first.
    data.cbSize = sizeof data;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &data); ++i)
        each(set, data);
    ::SetupDiDestroyDeviceInfoList(set);
}

// `path`: a device path, "\\.\COM3".
bool heldByAnother(const std::string& path) {
    const std::wstring wide(path.begin(), path.end());
    // Tries to open the port with no sharing and closes it at once on success. Errors other than
    // the two below, such as a missing port, do not count as held.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A COM port another program has open is refused as access denied;
        // what a port name leads to in a remote session or Wine, as a sharing
        // violation. Either is a holder, as the serial line tells them.
        const DWORD error = ::GetLastError();
        return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    }
    ::CloseHandle(handle);
    return false;
}

} // namespace

// Devices are gathered before ports, because the second pass looks up each port's parents in
// facts.devices and adds the port's name there.
SystemFacts systemFacts(const std::string& extraPort) {
    SystemFacts facts;
    facts.system = SystemKind::Windows;
    eachDevice(nullptr, L"USB", [&](HDEVINFO set, SP_DEVINFO_DATA& data) {
        const std::wstring id = instanceId(data.DevInst);
        const auto vendor = idAfter(id, L"VID_");
        const auto product = idAfter(id, L"PID_");
        if (!vendor || !product || id.find(L"&MI_") != std::wstring::npos)
            return; // no device of its own, or one interface of a composite device
        if (!usbSerialChip(*vendor, *product))
            return;
        UsbDevice device;
        device.device = narrow(id);
        device.usb = {*vendor, *product, {}};
        device.product = narrow(registryText(set, data, SPDRP_DEVICEDESC));
        device.driver = narrow(registryText(set, data, SPDRP_SERVICE));
        device.driverVersion = narrow(deviceKeyText(set, data, DIREG_DRV, L"DriverVersion"));
        ULONG status = 0;
        ULONG problem = 0;
        // The problem number only means something while DN_HAS_PROBLEM is set; otherwise
        // problemCode stays empty.
        if (::CM_Get_DevNode_Status(&status, &problem, data.DevInst, 0) == CR_SUCCESS &&
            (status & DN_HAS_PROBLEM))
            device.problemCode = static_cast<int>(problem);
        facts.devices.push_back(std::move(device));
    });
    eachDevice(&GUID_DEVCLASS_PORTS, nullptr, [&](HDEVINFO set, SP_DEVINFO_DATA& data) {
        PortFacts port;
        port.name = narrow(deviceKeyText(set, data, DIREG_DEV, L"PortName"));
        if (port.name.empty())
            return;
        port.path = "\\\\.\\" + port.name;
        DEVINST node = data.DevInst;
        // Climbs from the port towards the root until a parent is one of the listed devices. A
        // composite device's interface was left out above, so the climb passes it and reaches the
        // device itself. With no match in three levels, port.device stays empty.
        for (int level = 0; level < kMostLevels && port.device.empty(); ++level) {
            DEVINST parent = 0;
            if (::CM_Get_Parent(&parent, node, 0) != CR_SUCCESS)
                break;
            node = parent;
            const std::string parentId = narrow(instanceId(node));
            for (UsbDevice& device : facts.devices)
                if (device.device == parentId) {
                    port.device = parentId;
                    device.ports.push_back(port.name);
                }
        }
        // Windows fills only `held`, which tells that the port is in use but not by whom;
        // `holders` keeps its default.
        port.held = heldByAnother(port.path);
        facts.ports.push_back(std::move(port));
    });
    if (!extraPort.empty() &&
        std::none_of(facts.ports.begin(), facts.ports.end(), [&](const PortFacts& p) {
            return p.name == extraPort || p.path == extraPort;
        })) {
        // A port no class of devices lists (Wine's, a virtual one) is still
        // there when the system has its device.
        PortFacts port;
        port.name = extraPort;
        // A path that already has the prefix is kept, so it is not put on twice.
        port.path = extraPort.starts_with(kDevicePrefix)
                        ? extraPort
                        : std::string(kDevicePrefix) + windowsPortName(extraPort);
        port.held = heldByAnother(port.path);
        // Being refused as in use already shows that the port exists, so systemHasDevice is asked
        // only when it is not held. A port that fails both is not added.
        if (port.held || systemHasDevice(extraPort))
            facts.ports.push_back(std::move(port));
    }
    return facts;
}

} // namespace tarvel::doctor
