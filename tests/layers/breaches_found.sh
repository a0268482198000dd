#!/usr/bin/env bash
# The layer check on a made-up tree: it must fail and report exactly the
# breaches that expected.txt lists, and none of the allowed includes.
#
# usage: breaches_found.sh CHECK BREACHES_DIR
set -uo pipefail

check=$1
breaches=$2
output=$(bash "$check" "$breaches/src" 2>/dev/null)
status=$?
if ((status == 0)); then
  echo "FAIL: the check passed a tree full of breaches" >&2
  exit 1
fi
if ! diff <(echo "$output") "$breaches/expected.txt"; then
  echo "FAIL: the check did not report exactly the breaches listed (< reported, > expected)" >&2
  exit 1
fi
echo "the check reports each breach"
