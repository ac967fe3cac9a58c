// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace varnok {

// A new file beside a target file, under a fresh name that no entry of the
// folder had: it is created exclusively, so no existing file, folder or link
// is ever opened, changed or replaced by it. Once written it replaces the
// target (the target's name is taken over; a link there is replaced, never
// followed); until then, and whenever that fails, it is removed again, so
// the folder keeps exactly what it held.
class ScratchFile {
public:
    // Creates the file; nothing when no fresh name could be created.
    static std::optional<ScratchFile> besides(const std::filesystem::path& target);

    ScratchFile(ScratchFile&& other) noexcept;
    ScratchFile& operator=(ScratchFile&&) = delete;
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    // Writes all bytes and closes the file; false when any byte failed.
    bool writeAll(std::string_view bytes);
    // Puts the written file in the target's place; false when that failed.
    bool replaceTarget();

    const std::filesystem::path& path() const { return path_; }

private:
    ScratchFile(std::filesystem::path path, std::filesystem::path target, std::FILE* file);
    void discard();

    std::filesystem::path path_;
    std::filesystem::path target_;
    std::FILE* file_ = nullptr;
    bool placed_ = false;
};

} // namespace varnok
