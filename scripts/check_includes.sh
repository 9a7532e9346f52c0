#!/usr/bin/env bash
# Reads every quoted #include in the sources and fails on an arrow against the
# layers: platform/ includes no game folder, scenes or app; inside platform the
# engine includes only itself, physics does not use render, and only the
# packages use the packages; game folders include neither scenes/ nor app/;
# scenes/ does not include app/. Tests and benchmarks may use everything.
# Usage: scripts/check_includes.sh [ROOT]   (exit 1 and one line per arrow)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

folders=()
for d in */; do
    d=${d%/}
    case $d in build | out | cmake | scripts | tests | bench) continue ;; esac
    folders+=("$d")
done

grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" |
    awk -v tops="${folders[*]}" '
    BEGIN { n = split(tops, t, " "); for (i = 1; i <= n; i++) top[t[i]] = 1 }
    # The layer of a path: its top folder, or platform/<module> (platform/packages as one).
    function layer(path, parts, n) {
        n = split(path, parts, "/")
        if (parts[1] == "platform" && n > 2) return "platform/" parts[2]
        return parts[1]
    }
    function against(src, dst) {
        if (src == dst) return ""
        if (src ~ /^platform\//) {
            if (dst !~ /^platform\//) return "the platform includes game code"
            if (src == "platform/engine") return "the engine is the ground floor"
            if (src == "platform/physics" && dst == "platform/render") return "physics does not use render"
            if (dst == "platform/packages" && src != "platform/packages") return "only the packages use the packages"
            return ""
        }
        if (src == "app") return ""
        if (dst == "app") return "only app includes app"
        if (src == "scenes") return ""
        if (dst == "scenes") return "game folders do not include the scenes"
        return ""
    }
    {
        # file:line:#include "target"
        split($0, head, ":")
        file = head[1]; line = head[2]
        target = $0
        sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        # Only paths into the repository folders; a bare name stays inside its own folder.
        if (target !~ /\//) next
        if (!(substr(target, 1, index(target, "/") - 1) in top)) next
        dst = layer(target)
        why = against(layer(file), dst)
        if (why != "") { printf "%s:%s: includes %s: %s\n", file, line, target, why; bad = 1 }
    }
    END { exit bad }
    ' || {
    echo "check_includes: arrows against the layers (see DESIGN.md, Layers)" >&2
    exit 1
}
echo "check_includes: every include follows the layers"
