#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace varnok {

// A block of text bytes that lines of one or more lists view: a loaded file,
// a line that was cut in two, or a list's store of short texts. The block
// lives while a handle to it does. The count is plain, not atomic: lists and
// the texts they share are used from one thread (the window's).
class SharedText {
public:
    SharedText() = default;
    // Takes over bytes as a block of its own.
    explicit SharedText(std::string bytes) : block_(new Block{1, std::move(bytes)}) {}

    // An empty block that can take capacity bytes without moving.
    static SharedText withCapacity(std::size_t capacity)
    {
        SharedText text{std::string()};
        text.block_->bytes.reserve(capacity);
        return text;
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

    // Appends text, which must fit in room(); gives the offset it starts at.
    // Bytes already viewed stay where they are.
    std::size_t appendInPlace(std::string_view text)
    {
        const std::size_t offset = block_->bytes.size();
        block_->bytes.append(text);
        return offset;
    }

private:
    struct Block {
        std::size_t references;
        std::string bytes;
    };
    Block* block_ = nullptr;
};

} // namespace varnok
