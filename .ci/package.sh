#!/usr/bin/env bash
# Lints the manual page, installs into a scratch prefix, builds the Debian
# package from build/ (made by the test stage) and installs it for real: the
# installed program must give example 1's results. The package is removed
# again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
command -v mandoc >/dev/null || need+=(mandoc)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v file >/dev/null || need+=(file)
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${need[@]}"
fi

mandoc -T lint -W warning doc/loadcoil.1

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix"
for installed in bin/loadcoil share/man/man1/loadcoil.1 share/doc/loadcoil/README.md; do
  [ -f "$prefix/$installed" ] || { echo "not installed: $installed" >&2; exit 1; }
done

(cd build && cpack -G DEB)
package=$(ls build/loadcoil_*.deb)
dpkg -i "$package"
trap 'dpkg -r loadcoil >/dev/null; rm -rf "$prefix"' EXIT
result=$(printf '10\n2\n3.6\n50\n10\n5\nn' | /usr/bin/loadcoil | grep -e Induktiv -e Windungen -e Abgriff)
expected='Induktivität L =        24  uH
Windungen               35
Abgriff für Kabel       11'
[ "$result" = "$expected" ] || { echo "the installed program gives:" >&2; echo "$result" >&2; exit 1; }
echo "package: $(basename "$package") installs and computes example 1"
