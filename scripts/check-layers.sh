#!/usr/bin/env bash
# Checks that the layers of the source tree hold one way: every #include of
# the project's own headers names a folder that the including file's folder
# may use, only the toolkit's Qt implementation and its test library include
# or name Qt, and the toolkit's face names no Qt type. Prints one line per
# breach and fails when there is any.
#
#   shell -> editor, player, testplay, help, history, overview -> engine -> files -> model
#   testplay -> check
#   editor, overview, history, shell -> editing -> files, model (editing has no window)
#   shell -> backups -> keeping, toolkit (the window "Kopie zapasowe")
#   overview -> check; shell -> keeping -> editing, files, model (keeping has no window)
#   editor, shell -> spelling -> files (spelling needs no window system)
#   check -> engine, files, model
#   cli -> check, engine, files, model (and toolkit/error_text.h, which needs no Qt)
#   the windows -> toolkit -> toolkit/qt -> Qt; toolkit/testing -> toolkit/qt
#
# usage: check-layers.sh SOURCE_DIR   (the folder that holds model/, files/, ...)
set -euo pipefail

src=${1:?usage: check-layers.sh SOURCE_DIR}
cd "$src"

# The folders a folder's files may include from, itself among them.
allowed() {
  case $1 in
    model) echo "model" ;;
    files) echo "files model" ;;
    engine) echo "engine files model" ;;
    player | help) echo "$1 engine files model toolkit" ;;
    editing) echo "editing files model" ;;
    editor) echo "editor editing engine files model spelling toolkit" ;;
    history) echo "history editing files model toolkit" ;;
    overview) echo "overview check editing engine files model toolkit" ;;
    keeping) echo "keeping editing files model" ;;
    backups) echo "backups keeping editing files model toolkit" ;;
    spelling) echo "spelling files model" ;;
    testplay) echo "testplay check engine files model toolkit" ;;
    shell) echo "shell editor editing player testplay help history overview keeping backups check engine files model spelling toolkit version" ;;
    check) echo "check engine files model" ;;
    cli) echo "cli check engine files model version" ;;
    toolkit) echo "toolkit" ;;
    toolkit/qt) echo "toolkit toolkit/qt" ;;
    toolkit/testing) echo "toolkit toolkit/qt toolkit/testing" ;;
    *) echo "" ;;
  esac
}

# The project folder a header of an #include "..." belongs to; empty for a
# header that is no folder's of the source tree (a generated one, data).
folder_of_header() {
  case $1 in
    toolkit/qt/*) echo "toolkit/qt" ;;
    toolkit/testing/*) echo "toolkit/testing" ;;
    */*)
      local top=${1%%/*}
      [[ -d $top ]] && echo "$top"
      ;;
  esac
  return 0
}

qt_allowed() { [[ $1 == toolkit/qt || $1 == toolkit/testing ]]; }

breaches=0
report() {
  echo "$1"
  breaches=$((breaches + 1))
}

while IFS= read -r file; do
  folder=$(dirname "$file")
  folder=${folder#./}
  may=" $(allowed "$folder") "
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      used=$(folder_of_header "$header")
      [[ -z $used ]] && continue
      [[ $may == *" $used "* ]] && continue
      [[ $folder == cli && $header == toolkit/error_text.h ]] && continue
      report "$file:$line: $folder/ may not include $header"
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<((Q|xcb/)[^>]*)\> ]]; then
      qt_allowed "$folder" || report "$file:$line: only toolkit/qt includes Qt or X: ${BASH_REMATCH[1]}"
    fi
  done < <(grep -n '#[[:space:]]*include' "$file" || true)

  qt_allowed "$folder" && continue
  # A Qt class named outside the implementation: a forward declaration
  # anywhere, any Qt type in the toolkit's face. Comments do not count.
  while IFS=: read -r line text; do
    code=${text%%//*}
    if [[ $code =~ ^[[:space:]]*class[[:space:]]+Q[A-Z][A-Za-z]*[[:space:]]*\; ]]; then
      report "$file:$line: only toolkit/qt declares Qt classes: ${code//[[:space:]]/ }"
    elif [[ $folder == toolkit && $file == *.h && $code =~ (^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z]+) ]]; then
      report "$file:$line: the toolkit's face names the Qt type ${BASH_REMATCH[2]}"
    fi
  done < <(grep -n 'Q[A-Z]' "$file" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) | sed 's#^\./##' | sort)

if ((breaches > 0)); then
  echo "$breaches breach(es) of the layers" >&2
  exit 1
fi
echo "the layers hold"
