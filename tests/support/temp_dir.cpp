// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace varnok::test {

// Each object owns one uniquely named directory from construction to destruction. Its members
// resolve names against that path and leave the byte-for-byte file access to the two free
// functions, which throw when a stream fails.
TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in place, so the pattern must be a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "varnok-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code error;
    // Removing entries needs write permission on their directory, which a test may have taken
    // away. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

// An absolute name would replace path_ in the join.
void TempDir::write(std::string_view name, std::string_view bytes) const { writeFile(path_ / name, bytes); }

std::string TempDir::read(std::string_view name) const { return readFile(path_ / name); }

bool TempDir::exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    // Binary mode keeps "\r\n" and "\n" as given.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace varnok::test
