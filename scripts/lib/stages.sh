# Times the stages of a long script. stage NAME starts a stage (ending the one before);
# stage_table prints each stage's time. The stages go to the file VANTRO_STAGE_LOG names, so that a
# script run by another (scripts/windows.sh by scripts/test.sh) adds its stages to the same table.

: "${VANTRO_STAGE_LOG:=$(mktemp /tmp/vantro-stages.XXXXXX)}"
export VANTRO_STAGE_LOG

stage() {
  printf '%s\t%s\n' "$(date +%s)" "$1" >>"$VANTRO_STAGE_LOG"
  echo "== $1"
}

stage_table() {
  printf '%s\t%s\n' "$(date +%s)" "(end)" >>"$VANTRO_STAGE_LOG"
  awk -F '\t' '
    function row(label, seconds) { printf "  %-52s %4d:%02d\n", label, int(seconds / 60), seconds % 60 }
    NR == 1 { first = $1 }
    NR > 1 { row(name, $1 - start) }
    { start = $1; name = $2 }
    END { row("Total", start - first) }
  ' "$VANTRO_STAGE_LOG"
}
