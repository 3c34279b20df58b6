#!/usr/bin/env bash
# The board page as a browser shows it: orvanta-cli board --serve on a free loopback port, the
# page loaded in headless Chromium with its script run, the lists checked in the page's text.
#   board_in_browser_test.sh ORVANTA_CLI SCREENSHOT.png
set -euo pipefail
cli=$1; shot=$2
work=$(mktemp -d); server=
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "Chromium bulunamadı (tools/install-deps kurar)"; exit 1; }

"$cli" --root "$work/root" demo --classes 6 >/dev/null
"$cli" --root "$work/root" autoplace >/dev/null
"$cli" --root "$work/root" board --serve --port 0 --at "09.12.2026 10:15" >"$work/server.out" &
server=$!
for _ in $(seq 50); do grep -q 'http://' "$work/server.out" 2>/dev/null && break; sleep 0.1; done
url=$(grep -o 'http://[0-9.:]*/' "$work/server.out")
flags=(--headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run
       --user-data-dir="$work/profile" --virtual-time-budget=5000)
timeout 60 "$browser" "${flags[@]}" --dump-dom "$url" >"$work/page.html" 2>/dev/null
timeout 60 "$browser" "${flags[@]}" --window-size=1280,900 --screenshot="$shot" "$url" \
  >/dev/null 2>&1 || true

fail() { echo "FAIL: $1"; exit 1; }
grep -q '<h1>BİLGİ PANOSU</h1>' "$work/page.html" || fail "no page title"
grep -q '09.12.2026 10:15' "$work/page.html" || fail "the script did not fill in the time"
grep -q '3. saat' "$work/page.html" || fail "no current hour"
for title in "DERSTEKİ ÖĞRETMENLER" "ÖĞRETMEN ODASI" "DERSİ BAŞLAMAYANLAR" "DERSİ BİTENLER" \
             "BU GÜN DERSİ OLMAYANLAR" "SABAH NÖBETÇİ ÖĞRETMENLER" "ÖĞLE NÖBETÇİ ÖĞRETMENLER"; do
  grep -q "<h2>$title (" "$work/page.html" || fail "no list $title"
done
grep -Eq '<h2>DERSTEKİ ÖĞRETMENLER \([1-9][0-9]*\)</h2>' "$work/page.html" ||
  fail "nobody in a lesson at the third hour"
first=$("$cli" --root "$work/root" board --at "09.12.2026 10:15" | sed -n '4p' | awk '{print $2, $3}')
grep -q "<td>$first</td>" "$work/page.html" || fail "teacher $first not on the page"
echo "1 passed, 0 failed"
