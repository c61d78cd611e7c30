# expect_report.sh CANARY KIND PATTERN: the canary's fault of KIND must end
# it with an abort (the options of the sanitized run are in force) and a
# report matching PATTERN (the code is instrumented).
set -u
canary=$1 kind=$2 pattern=$3
output=$("$canary" "$kind" 2>&1)
status=$?
if [ "$status" -ne 134 ]; then
    echo "FAIL: exit status $status, expected 134 (abort); output:"; echo "$output"; exit 1
fi
if ! printf '%s\n' "$output" | grep -qE "$pattern"; then
    echo "FAIL: no report matching /$pattern/; output:"; echo "$output"; exit 1
fi
echo "ok: $kind reported and aborted"
