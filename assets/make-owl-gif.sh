#!/bin/bash
# Regenerates owl.gif from owl.svg (both in this directory).
#
# owl.gif is a 67 x 78 single-frame GIF89a, not interlaced, whose surround is
# transparent (index 255 of the frame's own 256-entry colour table, stored as
# black). Anti-aliased edge pixels are composited onto white first, because
# the picture is shown on a white background, and then thresholded so the
# surround stays cleanly transparent and the figure itself fully opaque.
#
# Needs: rsvg-convert (librsvg), convert (ImageMagick), python3.
# Nothing but owl.gif is written here; intermediate files live in a temporary
# directory that is removed on exit.

set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
svg=$here/owl.svg
gif=$here/owl.gif
width=67
height=78

for tool in rsvg-convert convert python3; do
    command -v "$tool" >/dev/null || { echo "$0: $tool not found" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# librsvg anti-aliases much better than ImageMagick's built-in SVG reader.
rsvg-convert --width=$width --height=$height --format=png \
    --output="$tmp/owl.png" "$svg"

# Straight (non-premultiplied) 8-bit RGBA for the GIF writer.
convert "$tmp/owl.png" -depth 8 "rgba:$tmp/owl.rgba"

python3 "$here/rgba-to-gif.py" $width $height "$tmp/owl.rgba" "$tmp/owl.gif"
mv -f "$tmp/owl.gif" "$gif"
echo "wrote $gif"
