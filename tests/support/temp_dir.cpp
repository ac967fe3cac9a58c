// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_dir.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace varnok::test {

TempDir::TempDir()
{
    // A random name, made by this call alone (create_directory is false when
    // the directory was already there), in the standard library's terms so
    // that the tests build wherever it does.
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "varnok-test-%016llx", static_cast<unsigned long long>(random()));
        if (std::filesystem::create_directory(parent / name)) {
            path_ = parent / name;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir()
{
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

void TempDir::write(std::string_view name, std::string_view bytes) const { writeFile(*this / name, bytes); }

std::string TempDir::read(std::string_view name) const { return readFile(*this / name); }

bool TempDir::exists(std::string_view name) const { return std::filesystem::exists(*this / name); }

std::filesystem::path namePath(std::string_view utf8Name)
{
    return std::filesystem::path(std::u8string(utf8Name.begin(), utf8Name.end()));
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace varnok::test
