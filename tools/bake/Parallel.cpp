/*
 * Hands out indexes through one atomic counter to the calling thread and to as many helpers as the
 * shared semaphore grants.
 */
#include "Parallel.h"

#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace bake {

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    static std::counting_semaphore<> idleCores(std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto workOnNext = [&] {
        const size_t index = next++;
        try {
            if (index < count)
                work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return index < count;
    };
    std::vector<std::jthread> crew;
    do {
        // Never waits for a core: with none idle the caller does the work itself, so nested calls
        // cannot block each other.
        while (next + crew.size() + 1 < count && idleCores.try_acquire()) {
            crew.emplace_back([&] {
                while (workOnNext()) {
                }
                idleCores.release();
            });
        }
    } while (workOnNext());
    // Joins the helpers, so nobody writes to failures while it is read.
    crew.clear();
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace bake
