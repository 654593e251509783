#!/usr/bin/env bash
# Validates the desktop entries and the metainfo, checks that every file
# giving the version gives the project's, builds the Debian source package
# and the binary packages from it in an empty folder as `make package` does
# (packaging/build-package.sh: hardened, reproducible), into
# BUILD_DIR/package-check, under umask 002, unpacks them and checks what
# each holds and depends on, what installing the command line alone brings
# on an empty system, the icons and the wheel document's type as a desktop
# finds them, lintian on the source and the binaries (every tag), and that
# packing again under umask 022 gives the same bytes. The tests are not run
# inside that build (nocheck): the suite runs them. A missing tool skips its
# check with a message; without dpkg's tools the packages are skipped.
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

# One version everywhere: the project's (CMake's project VERSION), in the
# Debian version's upstream part, the man pages and the metainfo's latest
# release.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
debian_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ "${debian_version%-*}" = "$version" ] ||
    problem "debian/changelog's version $debian_version is not of the project's version $version"
for page in "$build_dir"/packaging/man/*.[16]; do
    grep -q "^\.TH [A-Z]* [16] \"[^\"]*\" \"lotosuite $version\"" "$page" ||
        problem "$(basename "$page") does not say version $version: $(head -1 "$page")"
done
for metainfo in "$source_dir"/packaging/*.metainfo.xml; do
    latest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
    [ "$latest" = "$version" ] || problem "$(basename "$metainfo"): latest release $latest, not $version"
done
ran=1

for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags dpkg-buildpackage dpkg-source dh; do
    if ! command -v $tool >/dev/null; then
        echo "$tool not installed: packages not checked"
        [ $ran -eq 1 ] || exit 77
        exit $fail
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package_build=$build_dir/package-check
(umask 002 && DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck \
     bash "$source_dir/packaging/build-package.sh" "$package_build" 2) >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; exit 1; }
mkdir "$work/first"
cp "$package_build"/*.deb "$work/first/"
ls "$work/first"
# The five packages of debian/control, and the debug symbols of the three
# with programs.
wanted="lotosuite lotosuite-cli lotosuite-cli-dbgsym lotosuite-data lotosuite-demos lotosuite-demos-dbgsym
        lotosuite-qt lotosuite-qt-dbgsym"
made=$(cd "$work/first" && ls | sed 's/_.*//' | sort | paste -sd' ')
[ "$made" = "$(echo $wanted)" ] || problem "packages made: $made, not $(echo $wanted)"

# Which package holds which files; with the wheel windows' and the
# demonstrations' desktop files and icons added below.
declare -A holds=(
    [lotosuite-cli]="usr/bin/wheeltool usr/share/man/man1/wheeltool.1.gz
                     usr/share/bash-completion/completions/wheeltool usr/share/lintian/overrides/lotosuite-cli"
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
# Every package its own copyright and Debian changelog; each file in one
# package.
root=$work/root
mkdir "$root"
for name in "${!holds[@]}"; do
    deb=$(ls "$work"/first/"${name}"_*.deb 2>/dev/null)
    [ -n "$deb" ] || { problem "no package $name"; continue; }
    dpkg-deb -x "$deb" "$work/$name"
    dpkg-deb -x "$deb" "$root"
    for file in ${holds[$name]} usr/share/doc/$name/copyright usr/share/doc/$name/changelog.Debian.gz; do
        [ -f "$work/$name/$file" ] || problem "missing from $name: $file"
    done
    (cd "$work/$name" && find . -type f) >>"$work/all-files"
done
duplicates=$(sort "$work/all-files" | uniq -d)
[ -z "$duplicates" ] || problem "in more than one package: $duplicates"
for folder in wheels pieces; do
    [ "$(ls "$root/usr/share/lotosuite/$folder" | wc -l)" -eq "$(ls "$build_dir/share/lotosuite/$folder" | wc -l)" ] ||
        problem "lotosuite-data does not hold every file of share/lotosuite/$folder"
done

# Depends, one row per package: what it must name, and what it must not
# (the command line needs no window system; the windows no SDL; the
# demonstrations no Qt). The data and the suite are for any architecture.
# Qt's Wayland plugin is recommended, not required: X11 works without it.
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
check_depends lotosuite-qt amd64 "lotosuite-data libqt6gui6 libqt6widgets6 libqt6printsupport6" "sdl|fonts-|wayland"
[ "$(dpkg-deb -f "$work"/first/lotosuite-qt_*.deb Recommends)" = "qt6-wayland" ] ||
    problem "lotosuite-qt does not recommend qt6-wayland"
check_depends lotosuite-demos amd64 "fonts-liberation libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16" "qt|lotosuite-data"
check_depends lotosuite-data all "" "."
check_depends lotosuite all "lotosuite-cli lotosuite-qt lotosuite-demos" ""
for name in lotosuite-cli lotosuite-qt lotosuite-demos lotosuite-data; do
    for field in Breaks Replaces; do
        [ "$(dpkg-deb -f "$work"/first/"${name}"_*.deb $field)" = "lotosuite (<< 1.1.0~)" ] ||
            problem "$name does not take its files over from the old single package ($field)"
    done
done
# The packages of one source go together, and survive a binNMU (a rebuild
# of the architecture-dependent packages alone, VERSION+b1): an
# architecture-dependent package asks for exactly the source's version of
# the data, which is never rebuilt so; the metapackage (for all
# architectures) asks for at least the source's version of the programs.
relation() { # relation PACKAGE ON: PACKAGE's Depends entry naming ON
    dpkg-deb -f "$work"/first/"$1"_*.deb Depends | tr ',' '\n' | sed 's/^ *//' | grep "^$2 "
}
for row in "lotosuite-cli lotosuite-data =" "lotosuite-qt lotosuite-data =" \
           "lotosuite lotosuite-cli >=" "lotosuite lotosuite-qt >=" "lotosuite lotosuite-demos >="; do
    read -r name on operator <<<"$row"
    [ "$(relation "$name" "$on")" = "$on ($operator $debian_version)" ] ||
        problem "$name: '$(relation "$name" "$on")', not '$on ($operator $debian_version)'"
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
grep -q '^Files: qtapp/translations/qtbase_ro.ts' "$root/usr/share/doc/lotosuite-qt/copyright" ||
    problem "copyright: Qt's source strings in qtbase_ro.ts not credited"
# The description and the changelog's latest entry name every program; the
# texts that describe the wheel programs name every game and what they do
# beyond wheels, in the words of their language.
latest_entry=$(zcat "$root/usr/share/doc/lotosuite/changelog.Debian.gz" | sed '/^ -- /q')
for program in wheeltool wheelcalc wheelstudio cointoss lottodraws; do
    dpkg-deb -f "$work"/first/lotosuite_*.deb Description | grep -qw "$program" ||
        problem "the suite's description does not name $program"
    grep -qw "$program" <<<"$latest_entry" || problem "the changelog's latest entry does not name $program"
done
check_words() { # check_words WHAT TEXT WORD...
    local what=$1 text=$2 word
    shift 2
    for word in "$@"; do
        grep -qi "$word" <<<"$text" || problem "$what does not speak of $word"
    done
}
check_words "the changelog's latest entry" "$latest_entry" "Loto Joker" budget statistics library
for name in lotosuite-cli lotosuite-qt; do
    check_words "$name's description" "$(dpkg-deb -f "$work"/first/"$name"_*.deb Description)" \
        "Loto 6/49" "Loto 5/40" "Loto Joker" budget "past draws" library
done
check_words "wheelstudio's metainfo" "$(cat "$root/usr/share/metainfo/ro.lotosuite.wheelstudio.metainfo.xml")" \
    "Loto 6/49" "Loto 5/40" "Loto Joker" buget "extrageri" biblioteca

# lintian, on the source package and every binary package (the .changes
# names them all), says nothing at any level, pedantic and experimental
# included, but what debian/*lintian-overrides explain; hardened as Debian's
# own programs (no hardening flag missing).
if command -v lintian >/dev/null; then
    changes=$(ls "$package_build"/lotosuite_*.changes)
    grep -q ' lotosuite_[^ ]*\.dsc$' "$changes" || problem "$changes does not hold the source package"
    lintian --pedantic --display-info --display-experimental \
            --fail-on error,warning,info,pedantic,experimental "$changes" >"$work/lintian.log" 2>&1 ||
        problem "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
    echo "lintian --pedantic -I -E on $(basename "$changes"): $(grep -c '^[EWIPX]: ' "$work/lintian.log") tags"
else
    echo "lintian not installed: packages not linted"
fi
for program in "$root"/usr/bin/*; do
    readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW\|(BIND_NOW)' || problem "$program: not bound at start"
    readelf -lW "$program" | grep -q GNU_RELRO || problem "$program: no read-only relocations"
    readelf -W --dyn-syms "$program" | grep -q __stack_chk_fail || problem "$program: no stack protector"
done

# Packed again a little later under another umask, the programs and the
# man pages dated anew: the same bytes.
sleep 1
tree=$(ls -d "$package_build"/lotosuite-*/)
find "$tree"obj-* -type f \( -path '*/man/*' -o -perm -u+x \) -exec touch {} +
# debhelper keeps the debug packages' staging between two binary runs (its
# control files counted in the next Installed-Size); a build starts without.
rm -rf "$tree"debian/.debhelper/*/dbgsym-root
(cd "$tree" && umask 022 && DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck debian/rules binary) \
    >"$work/again.log" 2>&1 || { tail -40 "$work/again.log"; exit 1; }
for deb in "$work"/first/*.deb; do
    cmp "$deb" "$package_build/$(basename "$deb")" || problem "packed again, $(basename "$deb") differs"
done

ran=1
[ $ran -eq 1 ] || exit 77
exit $fail
