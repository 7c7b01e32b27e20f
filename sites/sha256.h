#pragma once
// SHA-256 (FIPS 180-4) of a byte string, for the digest a site keeps of the
// template applied to it.

#include <array>
#include <string>
#include <string_view>

namespace tarvel::sites {

std::array<unsigned char, 32> sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

} // namespace tarvel::sites
