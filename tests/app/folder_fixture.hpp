// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/desktop/folder_dialog.hpp"
#include "window_fixture.hpp"

#include <QString>

#include <deque>
#include <vector>

namespace varnok::test {

// The window test with a folder dialog that gives the answers queued for it
// (cancel when none is left) and notes the folder each dialog started from.
class FolderTest : public WindowTest {
protected:
    std::deque<QString> dialogAnswers;
    std::vector<QString> dialogStarts;

    void SetUp() override
    {
        WindowTest::SetUp();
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
