/*
 * Replaces malloc and its kin for the whole process, forwarding each call to glibc's own __libc_
 * functions. While following is on, each returned block adds its usable size to held and raises
 * peak, and each freed block subtracts its size. Start zeroes both counters, PeakGrowth reads
 * peak, and Stop ends the counting.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<bool> following{false};
std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void Add(void* p)
{
    if (!p || !following.load(std::memory_order_relaxed))
        return;
    // The usable size is the same on allocation and on free, so a block adds and later subtracts
    // equal amounts.
    const long long now = held += static_cast<long long>(malloc_usable_size(p));
    long long seen = peak.load(std::memory_order_relaxed);
    // Retries until peak is at least now; a failed exchange reloads seen.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void Remove(void* p)
{
    if (p && following.load(std::memory_order_relaxed))
        held -= static_cast<long long>(malloc_usable_size(p));
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    void* p = __libc_malloc(size);
    Add(p);
    return p;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* p = __libc_calloc(count, size);
    Add(p);
    return p;
}

void* realloc(void* old, std::size_t size)
{
    Remove(old);
    void* p = __libc_realloc(old, size);
    // If realloc fails with a nonzero size, old is still held and is counted again.
    Add(p ? p : (size == 0 ? nullptr : old));
    return p;
}

void* memalign(std::size_t alignment, std::size_t size)
{
    void* p = __libc_memalign(alignment, size);
    Add(p);
    return p;
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* p = memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p)
{
    Remove(p);
    __libc_free(p);
}

} // extern "C"

void AllocationMeter::Start()
{
    following = false;
    held = 0;
    peak = 0;
    following = true;
}

std::size_t AllocationMeter::PeakGrowth()
{
    // Blocks made before Start but freed after it push held below zero.
    return static_cast<std::size_t>(std::max<long long>(0, peak.load()));
}

void AllocationMeter::Stop()
{
    following = false;
}
