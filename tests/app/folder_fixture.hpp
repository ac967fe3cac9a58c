#pragma once

#include "app/folder_dialog.hpp"
#include "window_fixture.hpp"

#include <QSettings>
#include <QString>

#include <deque>
#include <vector>

namespace varnok::test {

// The window test, with the user's settings in a temporary directory and a
// folder dialog that gives the answers queued for it (cancel when none is
// left) and notes the folder each dialog started from.
class FolderTest : public WindowTest {
protected:
    TempDir settingsDir;
    std::deque<QString> dialogAnswers;
    std::vector<QString> dialogStarts;

    void SetUp() override
    {
        WindowTest::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsDir.path().string()));
        FolderDialog::setTestHook([this](const QString& startFolder) {
            dialogStarts.push_back(startFolder);
            if (dialogAnswers.empty())
                return QString();
            const QString answer = dialogAnswers.front();
            dialogAnswers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        FolderDialog::setTestHook({});
        WindowTest::TearDown();
    }

    static QString text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
};

} // namespace varnok::test
