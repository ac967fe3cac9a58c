// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace varnok {

// A vector with a movable gap, so that a run of inserts near one place costs
// constant time each: the report pass inserts cut-off remainders right after
// the line it visits and then moves on to them. Indexes are those of the
// elements, the gap is invisible.
template <class T>
class GapVector {
public:
    std::size_t size() const { return items_.size() - gapLength(); }

    T& operator[](std::size_t index) { return items_[storageIndex(index)]; }
    const T& operator[](std::size_t index) const { return items_[storageIndex(index)]; }

    void push_back(T value)
    {
        if (gapLength() > 0 && gapEnd_ == items_.size()) {
            items_[gapBegin_++] = std::move(value);
            return;
        }
        items_.push_back(std::move(value));
    }

    void insert(std::size_t index, T value)
    {
        if (gapLength() == 0)
            openGap(index);
        else
            moveGapTo(index);
        items_[gapBegin_++] = std::move(value);
    }

    void erase(std::size_t index)
    {
        moveGapTo(index);
        items_[gapEnd_++] = T{};
    }

    void reserve(std::size_t count) { items_.reserve(count + gapLength()); }

    void clear()
    {
        items_.clear();
        gapBegin_ = gapEnd_ = 0;
    }

    // The elements as one contiguous vector, gap closed.
    std::vector<T>& contiguous()
    {
        moveGapTo(size());
        items_.resize(gapBegin_);
        gapEnd_ = gapBegin_;
        return items_;
    }

private:
    std::size_t gapLength() const { return gapEnd_ - gapBegin_; }
    std::size_t storageIndex(std::size_t index) const { return index < gapBegin_ ? index : index + gapLength(); }

    void moveGapTo(std::size_t index)
    {
        if (index < gapBegin_) {
            std::move_backward(items_.begin() + static_cast<std::ptrdiff_t>(index),
                               items_.begin() + static_cast<std::ptrdiff_t>(gapBegin_),
                               items_.begin() + static_cast<std::ptrdiff_t>(gapEnd_));
            gapEnd_ -= gapBegin_ - index;
            gapBegin_ = index;
        } else if (index > gapBegin_) {
            const std::size_t shift = index - gapBegin_;
            std::move(items_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                      items_.begin() + static_cast<std::ptrdiff_t>(gapEnd_ + shift),
                      items_.begin() + static_cast<std::ptrdiff_t>(gapBegin_));
            gapBegin_ += shift;
            gapEnd_ += shift;
        }
    }

    // Makes a gap at index that grows with the vector, so inserts stay cheap
    // on average however many there are.
    void openGap(std::size_t index)
    {
        gapBegin_ = gapEnd_ = index; // an empty gap moves for free
        const std::size_t length = std::max<std::size_t>(16, size() / 2);
        const std::size_t oldSize = items_.size();
        items_.resize(oldSize + length);
        std::move_backward(items_.begin() + static_cast<std::ptrdiff_t>(gapBegin_),
                           items_.begin() + static_cast<std::ptrdiff_t>(oldSize), items_.end());
        gapEnd_ = gapBegin_ + length;
    }

    std::vector<T> items_;
    std::size_t gapBegin_ = 0;
    std::size_t gapEnd_ = 0;
};

} // namespace varnok
