// Commits one fault of the named kind, so that the sanitized test run can
// show that it is instrumented and that a report ends the process.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Volatile keeps the optimiser from proving the faults away.
volatile int sink;

int HeapOverflow()
{
    int* block = new int[4];
    volatile int index = 4;
    sink = block[index];
    delete[] block;
    return 0;
}

int SignedOverflow()
{
    volatile int large = std::numeric_limits<int>::max();
    sink = large + 1;
    return 0;
}

int Leak()
{
    int* volatile lost = new int[100];
    lost[0] = 1;
    lost = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sanitizer_canary heap-overflow|signed-overflow|leak\n", stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "heap-overflow") == 0)
        return HeapOverflow();
    if (std::strcmp(argv[1], "signed-overflow") == 0)
        return SignedOverflow();
    if (std::strcmp(argv[1], "leak") == 0)
        return Leak();
    return 2;
}
