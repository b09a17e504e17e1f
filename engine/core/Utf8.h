#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Appends one code point as UTF-8 (1 to 4 bytes). Code points above 0x10FFFF are the
// caller's to refuse; they are written with the four-byte pattern.
void AppendUtf8(std::string& out, std::uint32_t codepoint);

}  // namespace engine
