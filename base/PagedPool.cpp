#include "base/PagedPool.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Large enough that a parse of a big log asks the general allocator rarely, small
// enough that a small file does not hold much unused.
constexpr std::size_t PageSize = 64 * 1024;

// Pages that pools of this thread gave back, kept for its next pools: one load after
// another then finds its pages at hand, instead of the heap growing for them and being
// cut back after each. A megabyte at most stays.
class SparePages {
public:
    SparePages() = default;
    SparePages(const SparePages&) = delete;
    SparePages& operator=(const SparePages&) = delete;
    ~SparePages();

    // A kept page, or null.
    void* Take() noexcept { return count > 0 ? pages[--count] : nullptr; }
    // False when no more are kept.
    bool Keep(void* page) noexcept
    {
        if (count == Limit)
            return false;
        pages[count++] = page;
        return true;
    }

private:
    static constexpr int Limit = 16;
    void* pages[Limit] = {};
    int count = 0;
};

// Set when this thread's spare pages are gone: a pool that goes after them, late in
// the thread's end, frees its pages directly.
thread_local bool sparePagesGone = false;
thread_local SparePages sparePages;

SparePages::~SparePages()
{
    sparePagesGone = true;
    while (count > 0)
        ::operator delete(pages[--count]);
}

} // namespace

PagedPool* PagedPool::Create()
{
    return new PagedPool;
}

void PagedPool::Release() noexcept
{
    if (uses.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

PagedPool::~PagedPool()
{
    while (pages) {
        Page* next = pages->Next;
        if (pages->Bytes != PageSize || sparePagesGone || !sparePages.Keep(pages))
            ::operator delete(pages);
        pages = next;
    }
}

void* PagedPool::Take(std::size_t size, std::size_t alignment)
{
    const auto aligned = [&](char* at) {
        const auto address = reinterpret_cast<std::uintptr_t>(at);
        return at + (alignment - address % alignment) % alignment;
    };
    char* block = free ? aligned(free) : nullptr;
    if (!block || block + size > end) {
        const std::size_t pageBytes = std::max(PageSize, sizeof(Page) + alignment + size);
        void* spare = pageBytes == PageSize && !sparePagesGone ? sparePages.Take() : nullptr;
        auto* page = static_cast<Page*>(spare ? spare : ::operator new(pageBytes));
        page->Next = pages;
        page->Bytes = pageBytes;
        pages = page;
        free = reinterpret_cast<char*>(page + 1);
        end = reinterpret_cast<char*>(page) + pageBytes;
        block = aligned(free);
    }
    free = block + size;
    uses.fetch_add(1, std::memory_order_relaxed);
    return block;
}
