#include "base/PagedPool.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Large enough that a parse of a big log asks the general allocator rarely, small
// enough that a small file does not hold much unused.
constexpr std::size_t PageSize = 64 * 1024;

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
        auto* page = static_cast<Page*>(::operator new(pageBytes));
        page->Next = pages;
        pages = page;
        free = reinterpret_cast<char*>(page + 1);
        end = reinterpret_cast<char*>(page) + pageBytes;
        block = aligned(free);
    }
    free = block + size;
    uses.fetch_add(1, std::memory_order_relaxed);
    return block;
}
