# Shared by the fault-injection tests of the settings store (sourced). The
# test scripts are run as `bash SCRIPT HELPER`, HELPER being store_six_keys.
set -euo pipefail

readonly helper=$1
readonly message="Unable to write to RX57.INI"
readonly skip_status=77  # ctest's SKIP_RETURN_CODE for these tests

# Other sections, CRLF endings and a DATA section with old values: every byte
# of it must survive a failed store, and a store must change it.
readonly old_content=$'; RX57 settings\r\n[Window]\r\nLeft=361\r\n[DATA]\r\n1=4000.5\r\n2=4001.5\r\n3=4001.0\r\n4=1.2\r\n5=9\r\n6=2\r\n[Tail]\r\nz=1\r\n'

work=$(mktemp -d "${TMPDIR:-/tmp}/rx57-faults.XXXXXX")
cleanup() {
    # A test may leave a mount or a read-only folder behind on failure.
    mountpoint -q "$work/small" 2>/dev/null && umount "$work/small"
    chmod -R u+rwx "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# LeakSanitizer cannot run under ptrace and would fail every traced run of a
# sanitized helper; the untraced runs of the same helper still check leaks.
traced_asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Faults are placed by counting calls from the start of the process, so
# every traced run must make the same calls. Address-space randomisation
# changes how many reads AddressSanitizer needs for /proc/self/maps; the
# traced runs go without it.
same_calls() {
    setarch "$(uname -m)" --addr-no-randomize "$@"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIPPED: $*"
    exit "$skip_status"
}

old_file="$work/old.ref"
printf '%s' "$old_content" > "$old_file"

# A fresh folder named after the case, holding a copy of the old file (or of
# REFERENCE).
old_folder() {
    local folder="$work/$1" reference=${2:-$old_file}
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$reference" "$folder/RX57.INI"
    cmp -s "$folder/RX57.INI" "$reference" || fail "$1: could not set up the old file"
    echo "$folder"
}

# The file still holds exactly the old bytes (or REFERENCE's) and nothing
# else is in the folder.
expect_old_file_only() {
    local case_name=$1 folder=$2 reference=${3:-$old_file}
    cmp -s "$folder/RX57.INI" "$reference" || fail "$case_name: the old file changed"
    local names
    names=$(ls -A "$folder")
    [ "$names" = "RX57.INI" ] || fail "$case_name: the folder holds: $names"
}

# Runs a command that must end in the store's reported failure: exit status
# 1 and the message on standard error.
expect_reported_failure() {
    local case_name=$1
    shift
    local status=0
    "$@" 2> "$work/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "$case_name: exit status $status, expected 1; stderr: $(cat "$work/stderr")"
    grep -qxF "$message" "$work/stderr" || fail "$case_name: no \"$message\" on stderr: $(cat "$work/stderr")"
}

# Runs the helper on INI under strace with the extra strace options; the
# trace goes to $work/injected.trace for expect_injected.
traced_helper() {
    local ini=$1
    shift
    ASAN_OPTIONS=$traced_asan_options same_calls strace -f -qq -e signal=none -o "$work/injected.trace" "$@" -- "$helper" "$ini"
}

# The last traced run did tamper with a syscall matching PATTERN, so a test
# cannot pass because its fault landed elsewhere.
expect_injected() {
    local case_name=$1 pattern=$2
    sed -E 's/^[0-9]+ +//' "$work/injected.trace" | grep -E "$pattern" | grep -qF "(INJECTED)" \
        || fail "$case_name: the fault did not hit /$pattern/"
}

# Records every syscall of one undisturbed store into FILE, one per line,
# without strace's pid prefix.
record_store() {
    local ini=$1 trace=$2
    ASAN_OPTIONS=$traced_asan_options same_calls strace -f -qq -e signal=none -o "$trace.raw" -- "$helper" "$ini" \
        || fail "the undisturbed traced store failed"
    local processes
    processes=$(awk '{ print $1 }' "$trace.raw" | sort -u | wc -l)
    [ "$processes" -eq 1 ] || fail "the helper ran as $processes tasks; the per-task syscall counts would not apply"
    sed -E 's/^[0-9]+ +//' "$trace.raw" > "$trace"
}

# The syscall name of a trace line.
syscall_of() {
    sed -E 's/^([a-z0-9_]+)\(.*/\1/'
}

# The invocation number, counted per syscall from the start of the trace as
# strace's when= counts, of line LINE (1-based) of TRACE.
invocation_at() {
    local trace=$1 line=$2
    local name
    name=$(sed -n "${line}p" "$trace" | syscall_of)
    head -n "$line" "$trace" | grep -c -E "^${name}\("
}

# The number of the first line of TRACE, from line FROM on, that matches the
# extended regular expression PATTERN; fails when there is none.
first_line_matching() {
    local trace=$1 from=$2 pattern=$3
    local found
    found=$(tail -n "+$from" "$trace" | grep -n -m 1 -E -e "$pattern" | cut -d: -f1) || true
    [ -n "$found" ] || fail "no syscall matching /$pattern/ in the store's trace"
    echo $((from + found - 1))
}

# The line that opens the temporary file, and the descriptor it got.
temp_open_line() {
    first_line_matching "$1" 1 '^openat\(.*/\.RX57\.INI\.[A-Za-z0-9]{6}", O_RDWR\|O_CREAT\|O_EXCL'
}

temp_descriptor() {
    sed -n "$(temp_open_line "$1")p" "$1" | sed -E 's/.* = ([0-9]+)$/\1/'
}

# The line where the store begins: the open that reads the old file.
store_start_line() {
    local trace=$1 ini=$2
    first_line_matching "$trace" 1 "^openat\\(AT_FDCWD, \"${ini//./\\.}\", O_RDONLY"
}
