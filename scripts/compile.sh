#!/usr/bin/env bash
# The compiler launcher of scripts/build.sh: runs a compile through ccache so that checkouts of
# this tree in other folders find each other's objects.
#   compile.sh <compiler> <arguments>...   (CMake puts it before every compile)
#
# ccache makes the paths it knows relative to the checkout; two things it cannot:
# - the precompiled header CMake names after -Xclang -include: made relative here;
# - the precompiled header itself: clang writes the absolute paths of what it read into it, so its
#   bytes differ between checkouts. It is made without the cache, and beside it a checksum of what
#   decides its content (the compiler, the arguments and every header it read, named relative to
#   the checkout) that ccache takes in its place (pch_external_checksum).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# One configuration wherever a build is started from (build.sh or ninja in a build folder).
# Paths below the checkout are hashed relative to it. The precompiled headers are made in the same
# build that uses them, so their time stamps and the definitions they were made with cannot differ
# from what the cache saw. The cache learns an object's headers from the compiler's own dependency
# list instead of a preprocessor run of its own, which read each precompiled header a second time
# per object.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}" CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"

# A path below the checkout as seen from the build folder (the compile's working folder); others
# as they are.
relative() {
  local path="$1" up="" rest="${PWD#"$root"}"
  if [ "$rest" = "$PWD" ] || [ "${path#"$root"/}" = "$path" ]; then
    printf '%s' "$path"
    return
  fi
  rest="${rest#/}"
  while [ -n "$rest" ]; do
    up="../$up"
    case "$rest" in */*) rest="${rest#*/}" ;; *) rest="" ;; esac
  done
  printf '%s' "$up${path#"$root"/}"
}

args=()
pch="" output="" depfile="" previous="" passed=""
for arg in "$@"; do
  # What follows -Xclang goes to the compiler itself; "passed" is the last such argument.
  if [ "$previous" = -Xclang ]; then
    if [ "$passed" = -include ]; then arg="$(relative "$arg")"; fi
    passed="$arg"
  fi
  case "$previous" in
    -o) output="$arg" ;;
    -MF) depfile="$arg" ;;
  esac
  [ "$arg" = -emit-pch ] && pch=yes
  previous="$arg"
  args+=("$arg")
done

if [ -z "$pch" ]; then
  exec ccache "${args[@]}"
fi
# Removed first: a checksum that outlived its header would give the objects of another one.
rm -f "$output.sum"
"${args[@]}" || exit
# Without the compiler's list of what it read there is nothing to sum: ccache then reads the
# header itself.
[ -n "$output" ] && [ -n "$depfile" ] && [ -s "$depfile" ] || exit 0
{
  "${args[0]}" --version
  printf '%s\n' "${args[@]:1}"
  # The dependency list: "target: header header \" lines.
  sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' \t' '\n\n' | grep -v '^$' | xargs -d '\n' sha256sum
} | sed "s|$root/|@/|g" | sha256sum | cut -d' ' -f1 >"$output.sum.new" && mv "$output.sum.new" "$output.sum"
