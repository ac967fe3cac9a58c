// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace varnok {

// Asks the C library to keep memory the program frees for its next
// allocations instead of handing it back to the system at once. A comparison
// of large reports frees lists of many megabytes; the next comparison then
// reuses them rather than having the system supply (and zero) every page
// again; the program's threads share that one heap. On Linux the heap's next
// 512 MB are also marked for large pages, so that the first comparison takes
// one page fault where it took 512. Call it once at start-up, before any
// thread is started; it does nothing where the C library has no such setting.
void keepFreedMemoryForReuse();

} // namespace varnok
