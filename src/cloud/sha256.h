#pragma once

// SHA-256 digests, for checking that a downloaded file is the one the store holds.

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta {

// The digest of bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

// The digest of the file's content; empty when it cannot be read.
std::string FileSha256Hex(const std::filesystem::path& file);

}  // namespace orvanta
