# Each syscall of the store that can fail fails in turn with EIO: the store
# must report the failure, keep the old file and leave no temporary file.
source "$(dirname "$0")/store_faults.sh"

trace="$work/store.trace"
record_store "$(old_folder baseline)/RX57.INI" "$trace"
fd=$(temp_descriptor "$trace")
from=$(temp_open_line "$trace")

# case name | a pattern for the first such call from the temporary file's open on
cases=(
    "open_temp|^openat\\(.*/\\.RX57\\.INI\\.[A-Za-z0-9]{6}\", O_RDWR\\|O_CREAT\\|O_EXCL"
    "write|^write\\($fd,"
    "fchmod|^fchmod\\($fd,"
    "fsync|^fsync\\($fd\\)"
    "close|^close\\($fd\\)"
    "rename|^rename(at2?)?\\("
)

for row in "${cases[@]}"; do
    case_name=${row%%|*}
    pattern=${row#*|}
    line=$(first_line_matching "$trace" "$from" "$pattern")
    name=$(sed -n "${line}p" "$trace" | syscall_of)
    when=$(invocation_at "$trace" "$line")
    folder=$(old_folder "$case_name")
    expect_reported_failure "$case_name" traced_helper "$folder/RX57.INI" -e "inject=$name:error=EIO:when=$when"
    expect_injected "$case_name" "$pattern"
    expect_old_file_only "$case_name" "$folder"
    echo "ok: $name (call $when) failing with EIO is reported; the old file is intact, no temporary file left"
done
