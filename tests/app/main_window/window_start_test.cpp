// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/remembered_settings.hpp"
#include "app/folder_fixture.hpp"
#include "app/main_window/window_start.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <unistd.h>

#include <optional>

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Outcome = std::variant<std::filesystem::path, int>;

// Checks which folder the program opens at start, or with which exit code it ends instead. Each
// test prepares folders and the remembered setting, calls windowFolder() with the command line's
// arguments, and compares the returned variant: a path to open, or an int to end with. The
// fixture's lists carry the rest: dialogAnswers feeds the folder dialog and must be filled before
// the call, while dialogStarts and shown record the dialogs and messages that came up. A folder
// given as an argument fails with a message and 1; the launcher start asks instead, and ends with
// 0 on cancel.
class WindowStart : public test::FolderTest {};

TEST_F(WindowStart, NoArgumentOpensTheWorkingDirectoryAndNeverReadsTheSetting)
{
    writeReports({"ABCD_1.htm"});
    // The remembered path differs from "." as a path, so an outcome taken from the setting would
    // fail the comparison below.
    rememberFolder(text(dir.path()));
    EXPECT_EQ(windowFolder({}), Outcome(std::filesystem::path(".")));
    EXPECT_THAT(dialogStarts, IsEmpty());
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(WindowStart, FolderArgumentOpensThatFolder)
{
    writeReports({"ABCD_1.htm"});
    test::TempDir other;
    // The setting names another folder, so the result shows that the argument wins over it.
    rememberFolder(text(other.path()));
    EXPECT_EQ(windowFolder({text(dir.path())}), Outcome(dir.path()));
    EXPECT_THAT(dialogStarts, IsEmpty());
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(WindowStart, FolderArgumentWithoutReportsIsNamedAndEndsTheProgramWithOne)
{
    dir.write("notes.txt", "x");
    dir.write("ABCD_1a.htm", "x"); // a stray name is no report
    EXPECT_EQ(windowFolder({text(dir.path())}), Outcome(1));
    EXPECT_THAT(shown, ElementsAre(noTurnsIn(dir.path())));
    // Spells the message out once, as the line above only compares it with what the helper
    // noTurnsIn() builds.
    EXPECT_EQ(shown.front().second, QString::fromUtf8("Ebben a mappában nincs fordulójelentés: ") + text(dir.path()));
}

TEST_F(WindowStart, MissingFolderIsNamedAndEndsTheProgramWithOne)
{
    dir.write("notes.txt", "x");
    // A path that exists but is a regular file gets the same answer as one that does not exist.
    for (const QString& missing : {QStringLiteral("/nonexistent/varnok"), text(dir / "notes.txt")}) {
        // ElementsAre wants exactly one message, so the one from the previous round has to go
        // first.
        shown.clear();
        EXPECT_EQ(windowFolder({missing}), Outcome(1));
        EXPECT_THAT(shown, ElementsAre(Shown(MessageBoxes::Kind::plain, "Nincs ilyen mappa: " + missing)));
    }
}

TEST_F(WindowStart, UnreadableFolderIsNamedAndEndsTheProgramWithOne)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    // The folder still exists here, so this must give the "not readable" message and not the one
    // for a missing folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::none);
    EXPECT_EQ(windowFolder({text(dir.path())}), Outcome(1));
    EXPECT_THAT(shown, ElementsAre(Shown(MessageBoxes::Kind::plain,
                                         QString::fromUtf8("A mappa nem olvasható: ") + text(dir.path()))));
}

// Folders the launcher start meets.
enum class Place { none, gone, empty, reports };

struct LauncherCase {
    const char* what;
    Place remembered;
    // An empty list means that no dialog is expected, as in the case where the remembered folder
    // opens at once.
    std::vector<Place> answers; // the folder dialog's, in turn; none is cancel
    std::optional<Place> opens; // nothing: the program ends with 0
    int dialogs;
    // How often the "no reports" message for the empty folder is expected; a folder that is gone
    // adds nothing to it.
    int messages;
    friend void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.what; }
};

class LauncherStart : public test::FolderTest, public testing::WithParamInterface<LauncherCase> {
protected:
    test::TempDir emptyDir;

    // Turns a place into the text used for the setting, the dialog's answers and the expected
    // results alike. Place::none gives an empty string, which as an answer stands for cancel.
    QString folder(Place place) const
    {
        switch (place) {
        case Place::none:
            return {};
        case Place::gone:
            return QStringLiteral("/nonexistent/varnok");
        case Place::empty:
            return text(emptyDir.path());
        case Place::reports:
            return text(dir.path());
        }
        return {};
    }
};

TEST_P(LauncherStart, OpensTheFolderChosenLastElseAsks)
{
    writeReports({"ABCD_1.htm"});
    // For Place::none nothing is stored at all, which is what a first start meets.
    if (GetParam().remembered != Place::none)
        rememberFolder(folder(GetParam().remembered));
    for (Place answer : GetParam().answers)
        dialogAnswers.push_back(folder(answer));

    const Outcome outcome = windowFolder({QStringLiteral("--launcher")});

    if (GetParam().opens)
        EXPECT_EQ(outcome, Outcome(std::filesystem::path(folder(*GetParam().opens).toStdString())));
    else
        EXPECT_EQ(outcome, Outcome(0));
    EXPECT_EQ(dialogStarts.size(), static_cast<std::size_t>(GetParam().dialogs));
    // The dialog starts in the home directory each time, even when a folder was remembered.
    for (const QString& start : dialogStarts)
        EXPECT_EQ(start, QDir::homePath());
    // Builds the expected list as that many copies of one message, so a message about any other
    // folder fails too.
    EXPECT_EQ(shown, std::vector<Shown>(static_cast<std::size_t>(GetParam().messages), noTurnsIn(emptyDir.path())));
    // The setting changes only when a folder picked in the dialog opens. After a cancel it keeps
    // its old value: in the last case the folder that is gone is still the remembered one.
    const bool chosenInTheDialog = GetParam().opens && GetParam().dialogs > 0;
    EXPECT_EQ(rememberedFolder(), chosenInTheDialog ? folder(*GetParam().opens) : folder(GetParam().remembered));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherStart,
    testing::Values(
        LauncherCase{"the first start asks", Place::none, {Place::reports}, Place::reports, 1, 0},
        LauncherCase{"the folder chosen last opens", Place::reports, {}, Place::reports, 0, 0},
        LauncherCase{"a folder gone asks", Place::gone, {Place::reports}, Place::reports, 1, 0},
        LauncherCase{"a folder emptied says so and asks", Place::empty, {Place::reports}, Place::reports, 1, 1},
        LauncherCase{
            "a folder without reports asks again", Place::none, {Place::empty, Place::reports}, Place::reports, 2, 1},
        LauncherCase{"cancel ends the program", Place::none, {Place::none}, std::nullopt, 1, 0},
        LauncherCase{"cancel after a folder gone", Place::gone, {Place::none}, std::nullopt, 1, 0}));

} // namespace
} // namespace varnok
