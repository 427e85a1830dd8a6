// Releasing a tree must not allocate: it runs in destructors, also after an
// allocation has already failed while the tree was built.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "base/QdXmlNode.h"

namespace {

std::atomic<long> allocations{0};

} // namespace

// Every plain form is replaced, so that each block is allocated and released by
// the same pair (sanitizers check that).
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

TEST(QdXmlNodeRelease, ReleasingDeepWideAndSharedTreesAllocatesNothing)
{
    auto top = std::make_unique<TQdXmlNode>();
    // A deep chain whose every level also has a few leaves.
    TQdXmlNode* node = top.get();
    for (int level = 0; level < 20000; ++level) {
        node->AddChild("leaf");
        TQdXmlNode* next = node->AddChild("a");
        node->AddChild("leaf");
        node = next;
    }
    // A subtree that another tree shares stays whole.
    TQdXmlNode keeper;
    TQdXmlNode* kept = top->AddChild("kept");
    kept->AddChild("b")->AddChild("c");
    keeper = *top;

    const long before = allocations.load();
    top.reset();
    EXPECT_EQ(allocations.load(), before);

    TQdXmlNode* survivor = keeper.FindFirstChild("kept");
    ASSERT_NE(survivor, nullptr);
    ASSERT_EQ(survivor->Children.size(), 1u);
    EXPECT_EQ(survivor->Children[0]->Children.size(), 1u);

    const long beforeKeeper = allocations.load();
    keeper = TQdXmlNode();
    EXPECT_EQ(allocations.load(), beforeKeeper);
}

} // namespace
