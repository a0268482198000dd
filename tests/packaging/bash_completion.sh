#!/usr/bin/env bash
# Completes talevorn-cli command lines with bash-completion and the program's
# completion file, in a folder of story files and others, and compares what
# is offered with what each place of the command line expects.
#
# usage: bash_completion.sh COMPLETION_FILE
set -euo pipefail

completion=$1
library=/usr/share/bash-completion/bash_completion
if [ ! -f "$library" ]; then
  echo "SKIP: bash-completion is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=/dev/null
source "$library"
# shellcheck source=/dev/null
source "$completion"

cd "$work"
touch las.prj LAS2.PRJ las.gra -- -dash.gra page.html notes.txt
mkdir folder

# What bash offers for the line, the cursor at its end, sorted.
offered() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line != *' ' ]] || COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _talevorn_cli 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

projects="LAS2.PRJ folder las.prj"
games="-dash.gra folder las.gra"
rows=(
  "the commands|talevorn-cli |check map path play publish stats"
  "a command's beginning|talevorn-cli p|path play publish"
  "the program's options|talevorn-cli --|--help --version"
  "check's formats|talevorn-cli check |--game --project --states"
  "check's project|talevorn-cli check --project |$projects"
  "check's game|talevorn-cli check --game |$games"
  "check after its file|talevorn-cli check --project las.prj |"
  "check's options|talevorn-cli check -|--game --help --project --states"
  "publish's project|talevorn-cli publish |$projects"
  "publish's game|talevorn-cli publish las.prj |$games"
  "publish's story for a page|talevorn-cli publish --html |-dash.gra LAS2.PRJ folder las.gra las.prj"
  "publish's page|talevorn-cli publish --html las.prj |folder page.html"
  "publish's page, option last|talevorn-cli publish las.prj --html |folder page.html"
  "publish after both files|talevorn-cli publish las.prj las.gra |"
  "publish's options|talevorn-cli publish -|--help --html"
  "play's game|talevorn-cli play |$games"
  "play after its game|talevorn-cli play las.gra |"
  "play's options|talevorn-cli play -|--from --help --states"
  "play's start event|talevorn-cli play --from |"
  "play's game after its start event|talevorn-cli play --from 12 |$games"
  "path's story|talevorn-cli path |-dash.gra LAS2.PRJ folder las.gra las.prj"
  "path's project|talevorn-cli path --project |$projects"
  "path's event|talevorn-cli path las.prj |"
  "stats' story|talevorn-cli stats |-dash.gra LAS2.PRJ folder las.gra las.prj"
  "stats' options|talevorn-cli stats -|--game --help --project --states"
  "path's budget|talevorn-cli path --states |"
  "a file after the end of options|talevorn-cli play -- -|-dash.gra"
  "map's format|talevorn-cli map |--no-labels --project"
  "map's project|talevorn-cli map --project |$projects"
  "nothing after --help|talevorn-cli check --help |"
  "nothing after --version|talevorn-cli --version |"
)
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r name line want <<<"$row"
  got=$(offered "$line")
  if [ "$got" != "$want" ]; then
    echo "FAIL: $name: \"$line\" offers \"$got\", not \"$want\"" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo PASS
