#!/usr/bin/env bash
# Validates the desktop entries and the metainfo, builds the Debian packages
# as `make package` does (packaging/build-package.sh: hardened, reproducible)
# into BUILD_DIR/package-check, unpacks them and checks what each holds and
# depends on, what installing the command line alone brings on an empty
# system, the icons and the wheel document's type as a desktop finds them,
# lintian, and that packing again gives the same bytes. A missing tool skips
# its check with a message; without dpkg's tools the packages are skipped.
set -u
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
fail=0
ran=0

problem() {
    echo "$*"
    fail=1
}

if command -v desktop-file-validate >/dev/null; then
    for entry in "$source_dir"/packaging/*.desktop; do
        desktop-file-validate "$entry" || problem "invalid: $entry"
    done
    ran=1
else
    echo "desktop-file-validate not installed: desktop entries not checked"
fi

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --strict "$source_dir"/packaging/*.metainfo.xml || fail=1
    ran=1
else
    echo "appstreamcli not installed: metainfo not checked"
fi

for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags; do
    if ! command -v $tool >/dev/null; then
        echo "$tool not installed: packages not checked"
        [ $ran -eq 1 ] || exit 77
        exit $fail
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package_build=$build_dir/package-check
bash "$source_dir/packaging/build-package.sh" "$package_build" 2 >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; exit 1; }
mkdir "$work/first"
cp "$package_build"/*.deb "$work/first/"
ls "$work/first"

# Which package holds which files; with the wheel windows' and the
# demonstrations' desktop files and icons added below.
declare -A holds=(
    [lotosuite-cli]="usr/bin/wheeltool usr/share/man/man1/wheeltool.1.gz"
    [lotosuite-qt]="usr/bin/wheelcalc usr/bin/wheelstudio usr/share/man/man1/wheelcalc.1.gz
                    usr/share/man/man1/wheelstudio.1.gz usr/share/mime/packages/ro.lotosuite.wheelstudio.xml
                    usr/share/icons/hicolor/scalable/mimetypes/application-x-lotosuite-roata.svg"
    [lotosuite-demos]="usr/bin/cointoss usr/bin/lottodraws usr/share/man/man6/cointoss.6.gz
                       usr/share/man/man6/lottodraws.6.gz"
    [lotosuite-data]="usr/share/lotosuite/wheels/6-30-6-5.txt usr/share/lintian/overrides/lotosuite-data"
    [lotosuite]=""
)
declare -A window_package=([wheelcalc]=lotosuite-qt [wheelstudio]=lotosuite-qt
                           [cointoss]=lotosuite-demos [lottodraws]=lotosuite-demos)
for program in "${!window_package[@]}"; do
    id=ro.lotosuite.$program
    files="usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
           usr/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 32 48 64 128 256; do
        files+=" usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    holds[${window_package[$program]}]+=" $files"
done
# Every package its own copyright and changelog; each file in one package.
root=$work/root
mkdir "$root"
for name in "${!holds[@]}"; do
    deb=$(ls "$work"/first/"${name}"_*.deb 2>/dev/null)
    [ -n "$deb" ] || { problem "no package $name"; continue; }
    dpkg-deb -x "$deb" "$work/$name"
    dpkg-deb -x "$deb" "$root"
    for file in ${holds[$name]} usr/share/doc/$name/copyright usr/share/doc/$name/changelog.gz; do
        [ -f "$work/$name/$file" ] || problem "missing from $name: $file"
    done
    (cd "$work/$name" && find . -type f) >>"$work/all-files"
done
duplicates=$(sort "$work/all-files" | uniq -d)
[ -z "$duplicates" ] || problem "in more than one package: $duplicates"
[ "$(ls "$root"/usr/share/lotosuite/wheels | wc -l)" -eq "$(ls "$source_dir"/wheels/player/library/*.txt | wc -l)" ] ||
    problem "lotosuite-data does not hold every ready-made wheel"

# Depends, one row per package: what it must name, and what it must not
# (the command line needs no window system; the windows no SDL; the
# demonstrations no Qt). The data and the suite are for any architecture.
check_depends() {
    local name=$1 architecture=$2 needed=$3 refused=$4
    local deb depends names
    deb=$(ls "$work"/first/"${name}"_*.deb 2>/dev/null) || return
    depends=$(dpkg-deb -f "$deb" Depends)
    names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
    echo "$name ($architecture): Depends: $depends"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || problem "$name: not Architecture: $architecture"
    for package in $needed; do
        grep -qx "$package" <<<"$names" || problem "$name does not depend on $package"
    done
    if [ -n "$refused" ] && grep -Eq "$refused" <<<"$depends"; then
        problem "$name depends on what it does not need: $(grep -Eo "$refused[^,]*" <<<"$depends" | tr '\n' ' ')"
    fi
}
check_depends lotosuite-cli amd64 "lotosuite-data libc6 libstdc++6" "qt|sdl|x11|xcb|wayland|freetype|fontconfig|png|fonts-"
check_depends lotosuite-qt amd64 "lotosuite-data libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-wayland" "sdl|fonts-"
check_depends lotosuite-demos amd64 "fonts-liberation libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16" "qt|lotosuite-data"
check_depends lotosuite-data all "" "."
check_depends lotosuite all "lotosuite-cli lotosuite-qt lotosuite-demos" ""
for name in lotosuite-cli lotosuite-qt lotosuite-demos lotosuite-data; do
    [ "$(dpkg-deb -f "$work"/first/"${name}"_*.deb Replaces)" = "lotosuite (<< 1.1.0~)" ] ||
        problem "$name does not take its files over from the old single package"
done

# What installing the command line brings on a system with nothing
# installed (apt's simulation over an empty package status); the windows'
# package, as a control, does bring Qt.
if apt-cache show libc6 >/dev/null 2>&1; then
    simulate() {
        apt-get -s -o Dir::State::status=/dev/null install "$@" 2>&1 | sed -n 's/^Inst \([^ ]*\) .*/\1/p'
    }
    cli_set=$(simulate "$work"/first/lotosuite-cli_*.deb "$work"/first/lotosuite-data_*.deb)
    echo "installing lotosuite-cli on an empty system brings:" $cli_set
    [[ "$cli_set" == *lotosuite-cli* ]] || problem "apt cannot install lotosuite-cli"
    pulled=$(grep -Ei "qt|sdl|libx|xcb|wayland|freetype|fontconfig|libgl|font" <<<"$cli_set")
    [ -z "$pulled" ] || problem "lotosuite-cli brings:" $pulled
    simulate "$work"/first/lotosuite-qt_*.deb "$work"/first/lotosuite-data_*.deb | grep -q '^libqt6widgets6$' ||
        problem "the install simulation does not see the windows' Qt"
else
    echo "apt has no package lists: installing on an empty system not simulated"
fi

for program in wheelcalc cointoss lottodraws wheeltool wheelstudio; do
    if ldd "$root/usr/bin/$program" | grep "not found"; then
        problem "unresolved libraries: $program"
    fi
done

# Each desktop entry names its window's class and its icon by the
# application id, and that icon is installed, scalable and at every size.
for program in wheelcalc cointoss lottodraws wheelstudio; do
    entry=$root/usr/share/applications/ro.lotosuite.$program.desktop
    grep -qx "StartupWMClass=ro.lotosuite.$program" "$entry" || problem "no StartupWMClass: $program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon" = "ro.lotosuite.$program" ] || problem "$program: Icon=$icon is not the application id"
    for folder in scalable 16x16 32x32 48x48 64x64 128x128 256x256; do
        ls "$root/usr/share/icons/hicolor/$folder/apps/$icon".* >/dev/null 2>&1 ||
            problem "$program: no $folder icon named $icon"
    done
done
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net --strict "$root" >"$work/tree.log" 2>&1 || { cat "$work/tree.log"; fail=1; }
fi

# A double click on a wheel document opens wheelstudio; the document is
# known by its name and by its first line, and shown with the icon the
# desktop asks for.
grep -qx "MimeType=application/x-lotosuite-roata;" "$root/usr/share/applications/ro.lotosuite.wheelstudio.desktop" ||
    problem "wheelstudio's desktop entry does not take wheel documents"
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
    mkdir -p "$work/desktop/share" "$work/documents"
    cp -r "$root/usr/share/mime" "$work/desktop/share/"
    update-mime-database "$work/desktop/share/mime" 2>/dev/null
    printf 'plain text\n' >"$work/documents/named.roata"
    printf 'desfasurata lotosuite 1\n' >"$work/documents/unnamed"
    for document in named.roata unnamed; do
        info=$(XDG_DATA_DIRS="$work/desktop/share:/usr/share" XDG_DATA_HOME="$work/desktop/home" \
               gio info -a standard::content-type,standard::icon "$work/documents/$document")
        grep -q "standard::content-type: application/x-lotosuite-roata$" <<<"$info" ||
            problem "$document is not seen as a wheel document: $info"
        wanted=$(sed -n 's/.*standard::icon: \([^,]*\),.*/\1/p' <<<"$info")
        ls "$root"/usr/share/icons/hicolor/scalable/mimetypes/"$wanted".svg >/dev/null 2>&1 ||
            problem "no icon $wanted for wheel documents"
        echo "$document: icon $wanted"
    done
else
    echo "update-mime-database or gio not installed: the document type not checked as a desktop sees it"
fi

# The man pages render without warnings; the copyright file is machine-readable.
for page in "$root"/usr/share/man/man*/*.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || problem "man page $page: $warnings"
done
head -1 "$root/usr/share/doc/lotosuite-cli/copyright" |
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    problem "copyright: not in the machine-readable format"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/ro.lotosuite.wheelcalc.metainfo.xml" ||
    problem "metainfo: no project_license"
# The description and the changelog's latest entry name every program.
for program in wheeltool wheelcalc wheelstudio cointoss lottodraws; do
    dpkg-deb -f "$work"/first/lotosuite_*.deb Description | grep -qw "$program" ||
        problem "the suite's description does not name $program"
    zcat "$root/usr/share/doc/lotosuite/changelog.gz" | sed '/^ -- /q' | grep -qw "$program" ||
        problem "the changelog's latest entry does not name $program"
done

# Hardened as Debian's own programs: lintian finds no error, no warning,
# and no hardening flag missing (an information tag).
if command -v lintian >/dev/null; then
    lintian --display-info "$work"/first/*.deb >"$work/lintian.log" 2>/dev/null
    if grep -Eq '^(E|W): |hardening' "$work/lintian.log"; then
        problem "lintian: $(grep -E '^(E|W): |hardening' "$work/lintian.log")"
    fi
    grep -E '^[EWI]: ' "$work/lintian.log"
else
    echo "lintian not installed: packages not linted"
fi
for program in "$root"/usr/bin/*; do
    readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW\|(BIND_NOW)' || problem "$program: not bound at start"
    readelf -lW "$program" | grep -q GNU_RELRO || problem "$program: no read-only relocations"
    readelf -W --dyn-syms "$program" | grep -q __stack_chk_fail || problem "$program: no stack protector"
done

# Made again a little later, the programs dated anew: the same bytes.
sleep 1
find "$package_build" -path "$package_build/_CPack_Packages" -prune -o -type f \
     \( -name '*.gz' -o -perm -u+x \) -exec touch {} +
bash "$source_dir/packaging/build-package.sh" "$package_build" 2 >"$work/again.log" 2>&1 ||
    { tail -40 "$work/again.log"; exit 1; }
for deb in "$work"/first/*.deb; do
    cmp "$deb" "$package_build/$(basename "$deb")" || problem "made again, $(basename "$deb") differs"
done

ran=1
[ $ran -eq 1 ] || exit 77
exit $fail
