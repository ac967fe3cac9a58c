#pragma once

#include "app/message_boxes.hpp"
#include "app/t_lista.hpp"
#include "support/temp_dir.hpp"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Lets test failures print QStrings readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace varnok::test {

// A report folder in a temporary directory, the real TLista on it, and the
// message boxes it would have shown.
class WindowTest : public testing::Test {
protected:
    using Shown = std::pair<MessageBoxes::Kind, QString>;

    TempDir dir;
    std::vector<Shown> shown;
    std::unique_ptr<TLista> window;

    void SetUp() override
    {
        MessageBoxes::setTestHook(
            [this](MessageBoxes::Kind kind, const QString& text) { shown.emplace_back(kind, text); });
    }
    void TearDown() override { MessageBoxes::setTestHook({}); }

    void writeReports(std::initializer_list<const char*> names, std::string_view content = "1 x\r\n")
    {
        for (const char* name : names)
            dir.write(name, content);
    }

    TLista& open()
    {
        window = std::make_unique<TLista>(ReportFolder(dir.path()));
        window->show();
        return *window;
    }

    static Shown plain(const char* utf8) { return {MessageBoxes::Kind::plain, QString::fromUtf8(utf8)}; }
    static Shown error(const char* utf8) { return {MessageBoxes::Kind::error, QString::fromUtf8(utf8)}; }
};

} // namespace varnok::test
