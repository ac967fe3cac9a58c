#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// The working directory as the program sees it: entry names in code page
// 1250 (names on disk are UTF-8; a character code page 1250 cannot hold reads
// as "?"), taken in one fixed order: by their bytes with ASCII letters
// upper-cased, so what the program offers never depends on the file system.
class ReportFolder {
public:
    explicit ReportFolder(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }

    // Names of the entries of every kind that have the form of a turn report:
    // four characters, "_", one to three characters, ".htm" in any letter
    // case. Empty when the directory cannot be listed.
    std::vector<std::string> turnReportNames() const;

    // The regular file that a built name denotes: the entry of exactly that
    // name, else the first entry whose name equals it ignoring letter case.
    // Nothing when that entry is missing or is not a regular file.
    std::optional<std::filesystem::path> findRegularFile(std::string_view cp1250Name) const;

    // Where a file of this name is written.
    std::filesystem::path pathFor(std::string_view cp1250Name) const;

private:
    struct Entry {
        std::string diskName; // UTF-8
        std::string name;     // code page 1250
    };
    std::vector<Entry> listing() const;

    std::filesystem::path directory_;
};

} // namespace varnok
