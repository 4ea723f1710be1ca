#!/bin/sh
# Makes the Windows release from a cross-build:
#   make_release.sh BUILD_DIR QT_PREFIX OUT_DIR
# OUT_DIR receives vexotool-<version>-windows-x64.zip (a portable folder: the
# programs, exactly the DLLs and Qt plugins they load, the default word lists
# beside them and a read-me) and vexotool-<version>-setup.exe (an installer
# for the current user, made with NSIS). The folder itself stays in
# OUT_DIR/stage for the tests.
set -eu
build=$1
qt_prefix=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
manifest="$build/windows-release.txt"

version=$(sed -n 's/^version //p' "$manifest")
name="vexotool-$version"
stage="$out/stage/$name"
rm -rf "$out/stage"
mkdir -p "$stage/platforms" "$stage/styles"

sed -n 's/^program //p' "$manifest" | while IFS= read -r file; do cp "$file" "$stage/"; done
sed -n 's/^list //p' "$manifest" | while IFS= read -r file; do cp "$file" "$stage/"; done
# The read-me in Windows' line ends.
sed -n 's/^readme //p' "$manifest" | while IFS= read -r file; do
  sed 's/\r*$/\r/' "$file" > "$stage/readme.txt"
done
# The platform plugin every Qt program needs, and the style that gives the
# controls the look of the Windows they run on.
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# The DLLs the programs and plugins load, and the ones those load in turn,
# from the Windows Qt and the compiler's runtime; the rest are the system's.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
search="$qt_prefix/bin $gcc_runtime /usr/x86_64-w64-mingw32/lib"
imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
pending=$(find "$stage" -name '*.exe' -o -name '*.com' -o -name '*.dll')
while [ -n "$pending" ]; do
  next=""
  for file in $pending; do
    for dll in $(imports "$file"); do
      [ -e "$stage/$dll" ] && continue
      for dir in $search; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage/"
          next="$next $stage/$dll"
          break
        fi
      done
    done
  done
  pending=$next
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
find "$stage" -name '*.com' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The installer's lists of the files it puts in and takes out, folder by folder.
windows_name() {
  printf '%s' "${1#./}" | tr / '\\'
}
(
  cd "$stage"
  echo 'SetOutPath "$INSTDIR"'
  find . -maxdepth 1 -type f | sort | while IFS= read -r file; do printf "%s\n" "File \"$stage/${file#./}\""; done
  find . -mindepth 1 -type d | sort | while IFS= read -r dir; do
    printf "%s\n" "SetOutPath \"\$INSTDIR\\$(windows_name "$dir")\""
    find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r file; do printf "%s\n" "File \"$stage/${file#./}\""; done
  done
) > "$stage.files.nsh"
(
  cd "$stage"
  find . -type f | sort | while IFS= read -r file; do printf "%s\n" "Delete \"\$INSTDIR\\$(windows_name "$file")\""; done
  find . -mindepth 1 -type d | sort -r | while IFS= read -r dir; do printf "%s\n" "RMDir \"\$INSTDIR\\$(windows_name "$dir")\""; done
) > "$stage.unfiles.nsh"

rm -f "$out/$name-windows-x64.zip" "$out/$name-setup.exe"
(cd "$out/stage" && zip -qrX "../$name-windows-x64.zip" "$name")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
  -DICON="$here/../../assets/icons/castle.ico" "$here/installer.nsi"
echo "$out/$name-windows-x64.zip"
echo "$out/$name-setup.exe"
