// Linked into fuzz_settings only: fsync returns at once without touching
// the disk. Waiting for the disk cost nine tenths of every execution, and
// what this target checks (which bytes a store writes) does not depend on
// it; the fault-injection tests in tests/settings/faults/ cover the syncs
// and their failures.
#include <unistd.h>

extern "C" int fsync(int)
{
    return 0;
}
