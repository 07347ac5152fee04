#!/usr/bin/env bash
# The install step of ./run and ./test, with stand-ins for the package tools where a case needs them.
set -uo pipefail
tool=$(cd "$(dirname "$0")/../.." && pwd)/tools/install-packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# A folder of stand-ins: apt-get and sudo note each call; dpkg-query reports every package installed
# except those in $MISSING; id answers $FAKE_UID.
standins() {
  local bin=$work/$1
  mkdir -p "$bin"
  cat > "$bin/apt-get" <<'SH'
#!/bin/bash
echo "apt-get $*" >> "$CALLS"
case " $* " in
  *" install "*)
    if [ -n "${APT_FAIL:-}" ]; then echo "E: $APT_FAIL"; exit 100; fi
    echo "pmstatus:x:50.0:Installing x" >&3
    echo "pmstatus:x:100:Installed x" >&3 ;;
esac
SH
  cat > "$bin/sudo" <<'SH'
#!/bin/bash
echo "sudo $*" >> "$CALLS"
exec "$@"
SH
  printf '#!/bin/bash\necho "${FAKE_UID:-0}"\n' > "$bin/id"
  ln -s "$(command -v rm)" "$bin/rm"
  cat > "$bin/dpkg-query" <<'SH'
#!/bin/bash
shift 2   # -W -f=...
for p in "$@"; do case " $MISSING " in *" $p "*) ;; *) echo "$p install ok installed" ;; esac; done
SH
  chmod +x "$bin"/*
  echo "$bin"
}

# Nothing missing, on this machine's own package database: no package tool runs, nothing is printed.
case="nothing missing"
bin=$(standins nothing)
rm "$bin/dpkg-query" "$bin/id"
export CALLS=$work/calls-nothing
out=$(PATH="$bin:$PATH" "$tool" --tests 2>&1); rc=$?
[ $rc -eq 0 ] || fail "exit $rc: $out"
[ -z "$out" ] || fail "printed: $out"
[ ! -e "$CALLS" ] || fail "ran: $(cat "$CALLS")"

# One package missing, as root: the index is refreshed and only that package is installed.
case="missing as root"
bin=$(standins root)
export CALLS=$work/calls-root
out=$(MISSING="zlib1g-dev" FAKE_UID=0 PATH="$bin" "$BASH" "$tool" 2>&1); rc=$?
[ $rc -eq 0 ] || fail "exit $rc: $out"
[ "$(cat "$CALLS" 2>/dev/null)" = "apt-get update -qq
apt-get install -y -q -o APT::Status-Fd=3 zlib1g-dev" ] || fail "calls: $(cat "$CALLS" 2>/dev/null)"
[[ $out == *"Installing the missing Debian packages: zlib1g-dev"* && $out == *"installing"*"50%"* ]] || fail "output: $out"

# Only the tests' own list adds its packages.
case="tests list"
export CALLS=$work/calls-tests
out=$(MISSING="libgtest-dev qt6-qpa-plugins" FAKE_UID=0 PATH="$bin" "$BASH" "$tool" 2>&1); rc=$?
[[ $rc -eq 0 && "$(tail -1 "$CALLS")" == *" qt6-qpa-plugins" ]] || fail "without --tests: $(cat "$CALLS")"
rm -f "$CALLS"
out=$(MISSING="libgtest-dev qt6-qpa-plugins" FAKE_UID=0 PATH="$bin" "$BASH" "$tool" --tests 2>&1); rc=$?
[[ $rc -eq 0 && "$(tail -1 "$CALLS")" == *" qt6-qpa-plugins libgtest-dev" ]] || fail "with --tests: $(cat "$CALLS")"

# Not root: through sudo when there is one.
case="missing through sudo"
export CALLS=$work/calls-sudo
ln -sf "$(command -v env)" "$bin/env"
out=$(MISSING="cmake" FAKE_UID=1000 PATH="$bin" "$BASH" "$tool" 2>&1); rc=$?
[ $rc -eq 0 ] || fail "exit $rc: $out"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o APT::Status-Fd=3 cmake$" "$CALLS" ||
  fail "calls: $(cat "$CALLS")"

# Not root and no sudo: the packages are named and nothing runs.
case="no root, no sudo"
rm "$bin/sudo"
export CALLS=$work/calls-nosudo
out=$(MISSING="cmake mariadb-server" FAKE_UID=1000 PATH="$bin" "$BASH" "$tool" 2>&1); rc=$?
[ $rc -ne 0 ] || fail "exit 0"
[[ $out == *"missing: cmake mariadb-server"* && $out == *"apt-get install cmake mariadb-server"* ]] || fail "output: $out"
[ ! -e "$CALLS" ] || fail "ran: $(cat "$CALLS")"

# A failed installation says so and shows apt's own words.
case="apt fails"
bin=$(standins failing)
export CALLS=$work/calls-fail
out=$(APT_FAIL="Unable to locate package cmake" MISSING="cmake" FAKE_UID=0 PATH="$bin" "$BASH" "$tool" 2>&1); rc=$?
[ $rc -ne 0 ] || fail "exit 0"
[[ $out == *"E: Unable to locate package cmake"* && $out == *"could not install: cmake"* ]] || fail "output: $out"

[ $failures -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
