// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_drop.hpp"
#include "app/desktop/folder_names.hpp"
#include "support/temp_dir.hpp"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// Checks how folders are shown and which folder a drop stands for. Short names are compared as
// plain text for a given home folder, so those cases need no folder on the disk; the drop is tried
// with a real folder and a report in it.
struct ShortNameCase {
    QString folder;
    QString home;
    QString shown;
};

class ShortFolderName : public testing::TestWithParam<ShortNameCase> {};

TEST_P(ShortFolderName, ShortensTheHomeFolderToATilde)
{
    EXPECT_EQ(shortFolderName(GetParam().folder, GetParam().home), GetParam().shown);
}

// The home folder counts only as whole path parts: "/home/belak" begins with the letters of
// "/home/bela" but is not inside it. A slash at the end makes no difference, and a home of "/" or
// an empty one shortens nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ShortFolderName,
                         testing::Values(ShortNameCase{"/home/bela/riportok", "/home/bela", "~/riportok"},
                                         ShortNameCase{"/home/bela", "/home/bela", "~"},
                                         ShortNameCase{"/home/bela/", "/home/bela/", "~"},
                                         ShortNameCase{"/home/belak/riportok", "/home/bela", "/home/belak/riportok"},
                                         ShortNameCase{"/srv/riportok", "/home/bela", "/srv/riportok"},
                                         ShortNameCase{"/riportok", "/", "/riportok"},
                                         ShortNameCase{"/riportok", "", "/riportok"}));

TEST(FolderNames, WorkingDirectoryIsShownAbsolute)
{
    EXPECT_EQ(folderText("."), QString::fromStdString(std::filesystem::current_path().string()));
    EXPECT_EQ(folderPath(QStringLiteral("/srv/riportok")), std::filesystem::path("/srv/riportok"));
}

TEST(FolderDrop, FolderOfWhatIsDropped)
{
    test::TempDir dir;
    dir.write("ABCD_1.htm", "x");
    const QString folder = QString::fromStdString(dir.path().string());
    // Packs the addresses as a drop carries them, so no mouse drag is needed.
    const auto folderOf = [](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        return FolderDrop::folderOf(data);
    };
    EXPECT_EQ(folderOf({QUrl::fromLocalFile(folder)}), folder);
    EXPECT_EQ(folderOf({QUrl::fromLocalFile(folder + "/ABCD_1.htm")}), folder);
    // An address that is no local file is passed over and the next one decides; with no local one
    // at all the answer is an empty string.
    EXPECT_EQ(folderOf({QUrl("https://example.org/x"), QUrl::fromLocalFile(folder + "/ABCD_1.htm")}), folder);
    EXPECT_EQ(folderOf({QUrl("https://example.org/x")}), QString());
    EXPECT_EQ(folderOf({}), QString());
}

} // namespace
} // namespace varnok
