# The store killed (SIGKILL) on entering each of its syscalls in turn, from
# the read of the old file to the exit: afterwards the file must hold
# exactly the old or exactly the new bytes, never a mix and never nothing.
source "$(dirname "$0")/store_faults.sh"

trace="$work/store.trace"
baseline=$(old_folder baseline)
record_store "$baseline/RX57.INI" "$trace"
new_file="$work/new.ref"
cp "$baseline/RX57.INI" "$new_file"
! cmp -s "$new_file" "$old_file" || fail "the store did not change the file, so a kill could not be told apart"

start=$(store_start_line "$trace" "$baseline/RX57.INI")
last=$(wc -l < "$trace")
old_count=0 new_count=0 leftover=0
for line in $(seq "$start" "$last"); do
    name=$(sed -n "${line}p" "$trace" | syscall_of)
    [[ $name =~ ^[a-z0-9_]+$ ]] || continue
    # mkostemp draws a second random value now and then (glibc rejects a
    # biased one), from getrandom: a call that some runs lack. A kill there
    # is a kill on entering the temporary file's open, which comes next.
    [ "$name" != getrandom ] || continue
    when=$(invocation_at "$trace" "$line")
    folder=$(old_folder killed)
    status=0
    traced_helper "$folder/RX57.INI" -e "inject=$name:signal=KILL:when=$when" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "kill at $name call $when: exit status $status, not killed; the syscalls differ from the recorded ones"
    if cmp -s "$folder/RX57.INI" "$old_file"; then
        old_count=$((old_count + 1))
    elif cmp -s "$folder/RX57.INI" "$new_file"; then
        new_count=$((new_count + 1))
    else
        fail "kill at $name call $when (trace line $line) left a file that is neither old nor new: $(od -c "$folder/RX57.INI" | head -5)"
    fi
    [ "$(ls -A "$folder" | wc -l)" -eq 1 ] || leftover=$((leftover + 1))
done
[ "$old_count" -gt 0 ] && [ "$new_count" -gt 0 ] || fail "kills gave $old_count old and $new_count new files; both were expected"
echo "ok: $((old_count + new_count)) kills, one at each syscall of the store: $old_count left the old file, $new_count the new one, none a mix; $leftover left a temporary file beside it"
