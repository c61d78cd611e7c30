# A folder the user cannot write: the store runs as the unprivileged user
# 65534 and must report the failure and keep the old file.
source "$(dirname "$0")/store_faults.sh"

[ "$(id -u)" -eq 0 ] || skip "running the store as another user needs root"
readonly nobody=65534

# The unprivileged user may not be able to reach the build folder.
chmod 0755 "$work"
install -m 0755 "$helper" "$work/store_six_keys"

as_nobody() {
    setpriv --reuid=$nobody --regid=$nobody --clear-groups -- "$@"
}

# case name | folder owner | folder mode | file owner | file mode
cases=(
    "folder_of_root|0|0755|$nobody|0644"
    "own_folder_mode_0555|$nobody|0555|$nobody|0644"
    "file_writable_folder_not|0|0755|0|0666"
)

for row in "${cases[@]}"; do
    IFS='|' read -r case_name folder_owner folder_mode file_owner file_mode <<< "$row"
    folder=$(old_folder "$case_name")
    chown "$file_owner:$file_owner" "$folder/RX57.INI"
    chmod "$file_mode" "$folder/RX57.INI"
    chown "$folder_owner:$folder_owner" "$folder"
    chmod "$folder_mode" "$folder"
    as_nobody test -r "$folder/RX57.INI" || fail "$case_name: set-up: user $nobody cannot read the old file"
    ! as_nobody test -w "$folder" || fail "$case_name: set-up: user $nobody can write the folder"
    expect_reported_failure "$case_name" as_nobody "$work/store_six_keys" "$folder/RX57.INI"
    chmod 0755 "$folder"
    expect_old_file_only "$case_name" "$folder"
    echo "ok: $case_name: the store as user $nobody is refused and reported; the old file is intact"
done
