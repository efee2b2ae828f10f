/// Whole files of the machine that a tool or a test runs on. A failure throws a std::runtime_error that names the file.
#pragma once

#include "Tools/Common/Bytes.h"

#include <filesystem>

Bytes ReadHostFile(const std::filesystem::path& path);

/// Makes the file's folder if need be.
void WriteHostFile(const std::filesystem::path& path, std::span<const std::uint8_t> contents);
