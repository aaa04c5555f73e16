// A stand-in for a limit on threads (as `ulimit -u` sets one for users other than root), loaded
// with LD_PRELOAD: pthread_create fails with EAGAIN while QUIB_TEST_MAX_THREADS threads started
// through it still run.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<int> running{0};

struct Start {
    void *(*routine)(void *);
    void *argument;
};

void *Counted(void *start) {
    const Start s = *static_cast<Start *>(start);
    delete static_cast<Start *>(start);
    void *result = s.routine(s.argument);
    running.fetch_sub(1);
    return result;
}

}   // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                              void *argument) {
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const Create create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    static const int most =
        std::getenv("QUIB_TEST_MAX_THREADS") ? std::atoi(std::getenv("QUIB_TEST_MAX_THREADS")) : 1 << 20;
    if (running.fetch_add(1) >= most) {
        running.fetch_sub(1);
        return EAGAIN;
    }
    Start *start = new Start{routine, argument};
    const int started = create(thread, attributes, Counted, start);
    if (started != 0) {
        running.fetch_sub(1);
        delete start;
    }
    return started;
}
