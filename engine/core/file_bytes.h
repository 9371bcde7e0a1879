#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora::engine {

// The whole content of a file, read at once; false when it cannot be opened or read.
bool ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes);
bool ReadFileBytes(const std::filesystem::path& file, std::string& text);

}  // namespace lumora::engine
