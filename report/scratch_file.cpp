// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/scratch_file.hpp"

#include "storage/per_thread.hpp"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace varnok {
namespace {

// Opens a new file for writing, failing when any entry of that name exists
// (the C library's exclusive mode "x").
std::FILE* createExclusively(const std::filesystem::path& path)
{
#ifdef _WIN32
    // The system C library (msvcrt) knows no "x" mode: create the file
    // exclusively by its descriptor, then give it a stream.
    const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr)
        _close(descriptor);
    return file;
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

// A hidden name beside target, as "." target ".<16 hex digits>.varnok-new".
std::filesystem::path candidateName(const std::filesystem::path& target, std::uint64_t random)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (char& digit : digits) {
        digit = hex[random & 15];
        random >>= 4;
    }
    std::filesystem::path name = target.parent_path();
    name /= std::filesystem::path(".") += target.filename();
    name += "." + digits + ".varnok-new";
    return name;
}

// Each thread draws from a generator of its own: two comparisons may save
// their result files at once (the window's and one in the background).
struct ScratchNames {
    std::mt19937_64 generator{std::random_device{}()};
};

std::uint64_t randomNumber() { return perThread<ScratchNames>().generator(); }

constexpr int attempts = 100;

} // namespace

std::optional<ScratchFile> ScratchFile::besides(const std::filesystem::path& target)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::filesystem::path path = candidateName(target, randomNumber());
        errno = 0;
        if (std::FILE* file = createExclusively(path))
            return ScratchFile(std::move(path), target, file);
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

ScratchFile::ScratchFile(std::filesystem::path path, std::filesystem::path target, std::FILE* file)
    : path_(std::move(path)), target_(std::move(target)), file_(file)
{
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)), file_(other.file_), placed_(other.placed_)
{
    other.file_ = nullptr;
    other.placed_ = true; // the moved-from object owns no file any more
}

ScratchFile::~ScratchFile()
{
    if (!placed_)
        discard();
}

bool ScratchFile::writeAll(std::string_view bytes)
{
    if (file_ == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return written && closed;
}

bool ScratchFile::replaceTarget()
{
    if (file_ != nullptr || placed_)
        return false;
    std::error_code error;
    std::filesystem::rename(path_, target_, error);
    placed_ = !error;
    return placed_;
}

void ScratchFile::discard()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace varnok
