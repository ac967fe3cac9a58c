#pragma once

#include "report/error.hpp"
#include "report/text_list.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::test {

inline std::vector<std::string> linesOf(const TStringList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.emplace_back(list.at(i));
    return lines;
}

inline TStringList listOf(std::initializer_list<std::string_view> lines)
{
    TStringList list;
    for (const std::string_view line : lines)
        list.append(std::string(line));
    return list;
}

// The message of the program's error that operation throws; fails the test
// when it throws none.
inline std::string errorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Error& error) {
        return error.message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

} // namespace varnok::test
