// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnok {

// Text bytes that lines of one or more lists view: a loaded file, a line that
// was cut in two, or a list's store of short texts. The bytes live while a
// handle to them does; std::shared_ptr counts the handles atomically, and the
// bytes a handle views never change, so a line may be read or dropped on any
// thread. A block holds less than 4 GiB, so that 32 bits tell where a line
// lies in it.
class SharedText {
public:
    static constexpr std::size_t maximumSize = std::numeric_limits<std::uint32_t>::max();

    SharedText() = default;
    // Takes over bytes as a block of its own.
    explicit SharedText(std::string bytes)
    {
        checkedSize(bytes.size());
        const auto owner = std::make_shared<const std::string>(std::move(bytes));
        start_ = std::shared_ptr<const char>(owner, owner->data());
        size_ = owner->size();
    }
    // The first size bytes from start, which shares the count of their block.
    SharedText(std::shared_ptr<const char> start, std::size_t size) : start_(std::move(start)), size_(size) {}

    // Throws std::length_error for a size a block cannot hold.
    static std::size_t checkedSize(std::size_t size)
    {
        if (size > maximumSize)
            throw std::length_error("A text of 4 GiB or more cannot be held");
        return size;
    }

    std::string_view view() const { return {start_.get(), size_}; }
    // The handle to the block, for lines that keep an offset and a length.
    const std::shared_ptr<const char>& start() const { return start_; }

private:
    std::shared_ptr<const char> start_;
    std::size_t size_ = 0;
};

// Where a list keeps copies of short texts: one after another in blocks of
// their own, so that short texts cost no allocation each. A fresh block, twice
// as large up to a limit, comes when a text does not fit. Bytes once written
// are only read; the store alone writes, and only past them.
class TextStore {
public:
    // A copy of the pieces one after another, as a handle that views them.
    template <class Pieces>
    SharedText keep(const Pieces& pieces)
    {
        std::size_t length = 0;
        for (const std::string_view piece : pieces)
            length += piece.size();
        if (length == 0)
            return {};
        if (capacity_ - used_ < length)
            newBlock(length);
        char* const start = block_.get() + used_;
        for (const std::string_view piece : pieces) {
            piece.copy(block_.get() + used_, piece.size());
            used_ += piece.size();
        }
        return SharedText(std::shared_ptr<const char>(block_, start), length);
    }

    // Forgets the blocks; lines that view them keep them.
    void clear() { *this = TextStore(); }

private:
    void newBlock(std::size_t length)
    {
        const std::size_t size = std::max(nextBlockSize_, SharedText::checkedSize(length));
        block_ = std::make_shared_for_overwrite<char[]>(size);
        used_ = 0;
        capacity_ = size;
        nextBlockSize_ = std::min(nextBlockSize_ * 2, maximumBlockSize);
    }

    static constexpr std::size_t minimumBlockSize = 256;
    static constexpr std::size_t maximumBlockSize = 64 * 1024;
    std::shared_ptr<char[]> block_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::size_t nextBlockSize_ = minimumBlockSize;
};

} // namespace varnok
