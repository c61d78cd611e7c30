# A full disk during a store: first a write that fails with ENOSPC (strace),
# then a real full file system (a 64 KiB tmpfs) where the temporary file
# cannot get the space the new content needs. Either way the store must
# report the failure, keep the old file and leave no temporary file.
source "$(dirname "$0")/store_faults.sh"

trace="$work/store.trace"
record_store "$(old_folder baseline)/RX57.INI" "$trace"
fd=$(temp_descriptor "$trace")
pattern="^write\\($fd,"
line=$(first_line_matching "$trace" "$(temp_open_line "$trace")" "$pattern")
when=$(invocation_at "$trace" "$line")
folder=$(old_folder injected_enospc)
expect_reported_failure injected_enospc traced_helper "$folder/RX57.INI" -e "inject=write:error=ENOSPC:when=$when"
expect_injected injected_enospc "$pattern"
expect_old_file_only injected_enospc "$folder"
echo "ok: write (call $when) failing with ENOSPC is reported; the old file is intact, no temporary file left"

# 40 KB of other sections: the old file and a new copy cannot both fit.
big_file="$work/big.ref"
{
    printf '%s' "$old_content"
    printf '[Padding]\r\n'
    for i in $(seq 1 1000); do printf 'line%04d=%s\r\n' "$i" "0123456789abcdefghijklmnopqrstu"; done
} > "$big_file"
small="$work/small"
mkdir -p "$small"
if ! mount -t tmpfs -o size=64k,mode=0755 rx57-full "$small" 2>"$work/mount.err"; then
    echo "skipped: a real full disk needs mounting a 64 KiB tmpfs, which is not permitted here: $(cat "$work/mount.err")"
    exit 0
fi
cp "$big_file" "$small/RX57.INI" || fail "tmpfs: the old file does not fit"
cmp -s "$small/RX57.INI" "$big_file" || fail "tmpfs: could not set up the old file"
expect_reported_failure full_tmpfs "$helper" "$small/RX57.INI"
expect_old_file_only full_tmpfs "$small" "$big_file"
echo "ok: a store on a full 64 KiB tmpfs is reported; the old file is intact, no temporary file left"
