#pragma once

#include <atomic>
#include <cstddef>

// Memory for the many small nodes of one parsed document, cut from large pages and
// given back all at once. Every block taken keeps the pool alive until it is given
// back, so a node kept after its document is gone stays valid; the pages go when
// the last block and the maker's own handle are gone. A few pages of a pool that goes
// stay with the thread for its next pool. Taking is for one thread at a
// time; giving back may happen on any thread.
class PagedPool {
public:
    PagedPool(const PagedPool&) = delete;
    PagedPool& operator=(const PagedPool&) = delete;

    // A new pool with one use: the maker's, ended by Release. Each block taken adds a
    // use, which the block's Release ends.
    static PagedPool* Create();
    void Release() noexcept;

    // Raises std::bad_alloc when no page can be had.
    void* Take(std::size_t size, std::size_t alignment);

private:
    PagedPool() = default;
    ~PagedPool();

    struct Page {
        Page* Next;
        std::size_t Bytes;
    };

    std::atomic<std::size_t> uses{1};
    Page* pages = nullptr;
    char* free = nullptr;
    char* end = nullptr;
};

// A standard allocator over a pool, for std::allocate_shared: a node and its shared
// count in one block of the pool.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(PagedPool& pool) noexcept : pool(&pool) {}
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool(other.pool)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(pool->Take(count * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) noexcept { pool->Release(); }

    template <typename U>
    bool operator==(const PoolAllocator<U>& other) const noexcept
    {
        return pool == other.pool;
    }

private:
    template <typename U>
    friend class PoolAllocator;
    PagedPool* pool;
};
