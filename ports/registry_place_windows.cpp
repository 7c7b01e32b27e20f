/*
 * Reads and writes values of one registry key through a handle kept between calls. Either open
 * method first drops the previous handle, and without one reads give nothing and writes return
 * false. Names and texts are UTF-8 outside and UTF-16 towards Windows, converted by wide() and
 * narrow(). The object owns the handle, which close() or the destructor releases.
 */
#include "ports/registry_place.h"

#include <windows.h>

#include <cwchar>

namespace tarvel {

namespace {

// The first call measures, the second converts. Passing the size instead of -1 keeps the
// terminator out of the count, so the result has exactly the text's length: the two bytes of "é"
// become one unit. Empty text returns early because the API fails on a length of 0.
std::wstring wide(const std::string& text) {
    if (text.empty())
        return {};
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length);
    return result;
}

// The reverse of wide(), with the same two passes and the same early return for empty text.
std::string narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length, nullptr, nullptr);
    return result;
}

HKEY rootKey(RegistryPlace::Root root) {
    return root == RegistryPlace::Root::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

HKEY keyOf(void* handle) {
    return static_cast<HKEY>(handle);
}

} // namespace

RegistryPlace::RegistryPlace(Root root, std::string key) : root_(root), key_(std::move(key)) {}

RegistryPlace::~RegistryPlace() {
    close();
}

// Creates the key when it does not exist and asks for write access, so it can fail for a user who
// may only read.
bool RegistryPlace::open() {
    close();
    HKEY key = nullptr;
    if (::RegCreateKeyExW(rootKey(root_), wide(key_).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_READ | KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return false;
    handle_ = key;
    return true;
}

// Does not create a missing key, but returns false. The handle lacks write access, so the write
// methods fail on it.
bool RegistryPlace::openForReading() {
    close();
    HKEY key = nullptr;
    if (::RegOpenKeyExW(rootKey(root_), wide(key_).c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) !=
        ERROR_SUCCESS)
        return false;
    handle_ = key;
    return true;
}

// Null for type, data and size asks merely whether the value exists, whatever its kind.
bool RegistryPlace::has(const std::string& value) const {
    return handle_ && ::RegQueryValueExW(keyOf(handle_), wide(value).c_str(), nullptr, nullptr,
                                         nullptr, nullptr) == ERROR_SUCCESS;
}

std::string RegistryPlace::readString(const std::string& value) const {
    if (!handle_)
        return {};
    const std::wstring name = wide(value);
    DWORD type = 0;
    DWORD size = 0;
    // The first query fetches type and size in bytes, so other kinds are turned away before a
    // buffer is made.
    if (::RegQueryValueExW(keyOf(handle_), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    // The extra unit leaves a zero behind text stored without one, which wcslen() below needs.
    // "COM3" stored without a null takes 8 bytes, giving 8 / 2 + 1 = 5 units.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(keyOf(handle_), name.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return {};
    // Stored strings may or may not end in a null.
    text.resize(std::wcslen(text.c_str()));
    return narrow(text);
}

std::optional<std::int32_t> RegistryPlace::readInt(const std::string& value) const {
    if (!handle_)
        return std::nullopt;
    DWORD type = 0;
    DWORD number = 0;
    // Goes in as the room available and comes back as the bytes stored; a value larger than four
    // bytes makes the query fail.
    DWORD size = sizeof number;
    if (::RegQueryValueExW(keyOf(handle_), wide(value).c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof number)
        return std::nullopt;
    // Keeps the bit pattern, the reverse of the cast in writeInt(): -1 is stored as 0xFFFFFFFF and
    // read back as -1.
    return static_cast<std::int32_t>(number);
}

bool RegistryPlace::writeString(const std::string& value, const std::string& text) {
    if (!handle_)
        return false;
    const std::wstring data = wide(text);
    // The size is in bytes and includes the terminating null: "COM3" gives (4 + 1) * 2 = 10.
    return ::RegSetValueExW(keyOf(handle_), wide(value).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

bool RegistryPlace::writeInt(const std::string& value, std::int32_t number) {
    if (!handle_)
        return false;
    const auto data = static_cast<DWORD>(number);
    return ::RegSetValueExW(keyOf(handle_), wide(value).c_str(), 0, REG_DWORD,
                            reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

// Returns false when nothing was open, which the open methods and the destructor ignore. Resetting
// the handle lets it be called repeatedly without closing a key twice.
bool RegistryPlace::close() {
    if (!handle_)
        return false;
    const bool kept = ::RegCloseKey(keyOf(handle_)) == ERROR_SUCCESS;
    handle_ = nullptr;
    return kept;
}

} // namespace tarvel
