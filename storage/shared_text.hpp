#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace varnok {

// A block of text bytes that lines of one or more lists view: a loaded file,
// a line that was cut in two, or a list's store of short texts. The block
// lives while a handle to it does. The count is plain, not atomic: a list and
// the texts it shares are used by one thread at a time (a thread may take
// lists over, with every list that shares text with them, and hand them back
// when it is joined). A block
// holds less than 4 GiB, so that 32 bits tell where a line lies in it.
class SharedText {
public:
    static constexpr std::size_t maximumSize = std::numeric_limits<std::uint32_t>::max();

    SharedText() = default;
    // Takes over bytes as a block of its own.
    explicit SharedText(std::string bytes)
    {
        checkedSize(bytes.size());
        block_ = new Block{1, std::move(bytes)};
    }

    // An empty block that can take capacity bytes without moving.
    static SharedText withCapacity(std::size_t capacity)
    {
        SharedText text{std::string()};
        text.block_->bytes.reserve(checkedSize(capacity));
        return text;
    }

    // Throws std::length_error for a size a block cannot hold.
    static std::size_t checkedSize(std::size_t size)
    {
        if (size > maximumSize)
            throw std::length_error("A text of 4 GiB or more cannot be held");
        return size;
    }

    SharedText(const SharedText& other) noexcept : block_(other.block_)
    {
        if (block_ != nullptr)
            ++block_->references;
    }
    SharedText(SharedText&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SharedText& operator=(SharedText other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedText()
    {
        if (block_ != nullptr && --block_->references == 0)
            delete block_;
    }

    std::string_view view() const { return block_ != nullptr ? std::string_view(block_->bytes) : std::string_view{}; }

    // Bytes the block can still take without moving the bytes it holds.
    std::size_t room() const { return block_ != nullptr ? block_->bytes.capacity() - block_->bytes.size() : 0; }

    // Appends text, which must fit in room(). Bytes already viewed stay
    // where they are.
    void appendInPlace(std::string_view text) { block_->bytes.append(text); }

private:
    struct Block {
        std::size_t references;
        std::string bytes;
    };
    Block* block_ = nullptr;
};

} // namespace varnok
