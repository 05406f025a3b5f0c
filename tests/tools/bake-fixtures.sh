#!/usr/bin/env bash
# Runs the asset baker on small fixtures and checks what it makes: broken pictures fail with their name,
# atlases are split into pages and padded with extruded edges, grey variants keep alpha, a picture can place
# another, glyph tables are whole, output is the same bytes every time, and a second run bakes nothing again.
# Usage: bake-fixtures.sh <quillmoor-bake> <assets folder>
set -euo pipefail
baker=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Reads PNG pixels with the standard library only: prints "width height" or one pixel's RGBA.
cat >"$work/png.py" <<'PY'
import struct, sys, zlib
def load(path):
    data = open(path, 'rb').read()
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR': w, h = struct.unpack('>II', body[:8])
        if kind == b'IDAT': idat += body
        pos += 12 + n
    raw, rows, prev, i = zlib.decompress(idat), [], bytearray(w * 4), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + w * 4]); i += 1 + w * 4
        for x in range(len(line)):
            a = line[x - 4] if x >= 4 else 0; b = prev[x]; c = prev[x - 4] if x >= 4 else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return w, h, rows
PY

svg() {  # svg FILE W H [ROOT-ATTRIBUTES] : a red square with a 1 px clear border
    mkdir -p "$(dirname "$1")"
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" %s><rect x="1" y="1" width="%s" height="%s" fill="#d9432f"/></svg>\n' \
        "$2" "$3" "${4:-}" $(($2 - 2)) $(($3 - 2)) >"$1"
}

src=$work/src
mkdir -p "$src/data/Mission" "$src/fonts"
echo '<Settings/>' >"$src/data/Settings.xml"
echo '<Mission/>' >"$src/data/Mission/DataMission5.xml"
cp "$assets/fonts/New1.xml" "$src/fonts/"
svg "$src/art/Common/Icon/Coin.svg" 40 30 'data-pivot="0.5 0" data-slice="4 5 6 7"'
for i in 1 2 3; do svg "$src/art/Big/Wall$i.svg" 1500 1500; done
echo '<derive><grey from="Common/Icon" to="Common/IconGrey"/></derive>' >"$src/art/derive.xml"
# A scene that places the coin, scaled to half its size, on a blue ground.
mkdir -p "$src/art/Scene"
cat >"$src/art/Scene/Page.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="60" height="50">
<rect width="60" height="50" fill="#3fb8ee"/><image xlink:href="../Common/Icon/Coin.svg" x="20" y="20" width="20" height="15"/>
</svg>
SVG

"$baker" --source "$src" --out "$work/out" || fail "clean bake"
"$baker" --source "$src" --out "$work/again" || fail "second clean bake"
diff -r "$work/out" "$work/again" >/dev/null || fail "two bakes of the same sources differ"

python3 - "$work" <<'PY' || fail "atlas checks"
import json, sys
sys.path.insert(0, sys.argv[1]); from png import load
out = sys.argv[1] + '/out'
index = json.load(open(out + '/art/atlas.json'))
assert index['pages'] == ['Big-0.png', 'Big-1.png', 'Big-2.png', 'Common-0.png', 'Scene-0.png'], index['pages']
coin = index['sprites']['Common/Icon/Coin']
assert (coin['w'], coin['h'], coin['ox'], coin['oy'], coin['sw'], coin['sh']) == (38, 28, 1, 1, 40, 30), coin
assert (coin['px'], coin['py'], coin['slice'], coin['page']) == (0.5, 0, [4, 5, 6, 7], 3), coin
assert 'slice' not in index['sprites']['Big/Wall1']
w, h, rows = load(out + '/art/Common-0.png')
px = lambda x, y: tuple(rows[y][4 * x:4 * x + 4])
x, y = coin['x'], coin['y']
assert px(x, y) == (217, 67, 47, 255), px(x, y)
for dx, dy in [(-1, 0), (-2, 0), (0, -2), (-2, -2), (coin['w'] + 1, coin['h'] + 1)]:
    assert px(x + dx, y + dy) == px(min(max(x + dx, x), x + coin['w'] - 1),
                                    min(max(y + dy, y), y + coin['h'] - 1)), ('edge not extruded', dx, dy)
grey = index['sprites']['Common/IconGrey/Coin']
g = px(grey['x'], grey['y'])
assert g[0] == g[1] == g[2] and g[3] == 255 and 90 < g[0] < 110, g
scene = index['sprites']['Scene/Page']
w, h, rows = load(out + '/art/Scene-0.png')
px = lambda x, y: tuple(rows[y][4 * x:4 * x + 4])
assert px(scene['x'] + 30, scene['y'] + 27) == (217, 67, 47, 255), 'the placed coin is not drawn'
assert px(scene['x'] + 15, scene['y'] + 27) == (63, 184, 238, 255), 'the placed coin is not at its place'
assert px(scene['x'] + 44, scene['y'] + 27) == (63, 184, 238, 255), 'the placed coin is not at its size'
tables = open(out + '/data/Font/New1.txt', encoding='utf-8').read().split('\n')
assert tables[-1] == '' and len(tables) == 220, len(tables)
fields = [line.split(' ') for line in tables[:-1]]
assert all(len(f) == 7 and len(f[6]) == 1 for f in fields)
assert [f[6] for f in fields[:8]] == list('AÁÀẢÃẠĂẮ') and fields[-1][6] == '*'
assert len({int(f[5]) - int(f[2]) for f in fields}) == 1, 'xadvance - w must be one constant'
aw, ah, _ = load(out + '/art/Font/New1.png')
assert all(int(f[0]) + int(f[2]) <= aw and int(f[1]) + int(f[3]) <= ah for f in fields)
assert open(out + '/data/Mission/DataMission5.xml').read() == '<Mission/>\n'
PY

# A preview draws the scene at its full size, the placed coin in it.
"$baker" --preview "$src/art/Scene/Page.svg" --out "$work/preview.png" || fail "preview"
python3 - "$work" <<'PY' || fail "preview checks"
import sys
sys.path.insert(0, sys.argv[1]); from png import load
w, h, rows = load(sys.argv[1] + '/preview.png')
assert (w, h) == (60, 50), (w, h)
assert tuple(rows[27][4 * 30:4 * 30 + 4]) == (217, 67, 47, 255), 'the placed coin is not in the preview'
PY
svg "$work/a.svg" 4 4  # a picture outside the art folder
if "$baker" --preview "$work/a.svg" --out "$work/none.png" 2>/dev/null; then fail "a preview outside art/"; fi

# A run with nothing changed bakes nothing; a changed picture bakes its own folder only.
stamp() { find "$work/out" -type f ! -name .manifest.json -printf '%P %T@\n' | sort; }
before=$(stamp)
sleep 0.05
"$baker" --source "$src" --out "$work/out" || fail "warm bake"
[ "$before" = "$(stamp)" ] || fail "a run with no change wrote files"
touch "$src/art/Big/Wall1.svg"
"$baker" --source "$src" --out "$work/out" || fail "bake after touch"
[ "$before" = "$(stamp)" ] || fail "a touched but unchanged picture was baked again"
svg "$src/art/Common/Icon/Coin.svg" 42 30
"$baker" --source "$src" --out "$work/out" || fail "bake after change"
changed=$( (diff <(echo "$before") <(stamp) || true) | grep '^>' | cut -d' ' -f2 | sort | tr '\n' ' ')
# The scene that places the coin is baked again with it.
expected=".bake/atlas/Common.json art/Common-0.png art/Scene-0.png art/atlas.json "
[ "$changed" = "$expected" ] || fail "changed coin rebuilt: $changed"

# A source that is gone leaves the baked folder too.
rm -r "$src/art/Big" "$src/data/Mission"
"$baker" --source "$src" --out "$work/out" || fail "bake after removal"
[ ! -e "$work/out/art/Big-0.png" ] && [ ! -e "$work/out/data/Mission/DataMission5.xml" ] || fail "stale output kept"
[ -e "$work/out/data/Font/New1.txt" ] || fail "the data copy removed a glyph table"

# Broken pictures stop the bake with their name and the cause.
for case in 'not-xml|<svg width="4"' 'zero|<svg xmlns="http://www.w3.org/2000/svg" width="0" height="4"/>' \
    'no-size|<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>' \
    'slice|<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" data-slice="3 0 3 0"/>' \
    'missing|<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><image href="Icon/None.svg"/></svg>' \
    'outside|<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><image href="../../../a.svg"/></svg>' \
    'nested|<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><image href="../Scene/Page.svg"/></svg>'; do
    name=${case%%|*}
    echo "${case#*|}" >"$src/art/Common/$name.svg"
    if "$baker" --source "$src" --out "$work/out" 2>"$work/err"; then fail "$name.svg was accepted"; fi
    grep -q "^$src/art/Common/$name.svg: " "$work/err" || fail "$name.svg: $(cat "$work/err")"
    rm "$src/art/Common/$name.svg"
done
echo "bake fixtures: ok"
