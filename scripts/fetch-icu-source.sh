#!/usr/bin/env bash
# Unpacks the sources of Debian's ICU package into the given folder.
# It asks the machine's own package sources, through a private copy of their list: the system's is not touched.
set -euo pipefail

target=$1
work=$target.download
rm -rf "$work"
mkdir -p "$work"/{sources,lists/partial,cache,unpacked}

eval "$(apt-config shell main_list Dir::Etc::sourcelist/f more_lists Dir::Etc::sourceparts/d)"
for list in "$main_list" "$more_lists"*.list "$more_lists"*.sources; do
    [[ -f $list ]] || continue
    sed -E -e '/^deb-src /d' -e 's/^deb /deb-src /' -e 's/^Types:.*/Types: deb-src/' "$list" \
        >"$work/sources/$(basename "$list")"
done

private=(-qq -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$work/sources"
    -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")

echo "Fetching the sources of ICU"
# Some sources offer no source packages; the download tells whether that matters.
apt-get "${private[@]}" update 2>"$work/update.log" || true
(cd "$work" && apt-get "${private[@]}" source --download-only icu) || {
    cat "$work/update.log" >&2
    exit 1
}

tar --extract --file "$work"/icu_*.orig.tar.?z --directory "$work/unpacked" --strip-components 1
mv "$work/unpacked" "$target"
rm -rf "$work"
