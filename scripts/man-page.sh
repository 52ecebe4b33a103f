#!/usr/bin/env bash
# Writes a program's manual page from its own --help text, so the page says exactly what the
# program does and cannot fall behind it. The help's usage line becomes the synopsis, its first
# sentence the page's one-line name, the lines under a "Heading:" (each "  term  text", maybe
# continued by deeper-indented lines) a section of terms, and
# every other line the description.
#   scripts/man-page.sh PROGRAM NAME VERSION OUTPUT [SEE_ALSO...]
set -euo pipefail
program=$1 name=$2 version=$3 output=$4
shift 4
help=$("$program" --help)

awk -v name="$name" -v version="$version" -v see_also="$*" '
  function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    sub(/^[.\047]/, "\\\\\\&&", text)
    return text
  }
  function flush_option() {
    if (option != "") body = body sprintf(".TP\n.B %s\n%s\n", roff(option), roff(option_text))
    option = ""
    option_text = ""
  }
  BEGIN { section = "" }
  /^[Uu]sage: / {
    sub(/^[Uu]sage: /, "")
    synopsis = $0
    next
  }
  /^[A-Z][a-z]*:$/ {
    flush_option()
    sub(/:$/, "")
    body = body sprintf(".SH %s\n", toupper($0))
    section = "options"
    next
  }
  section == "options" && /^  [^ ]/ {
    flush_option()
    line = $0
    sub(/^ +/, "", line)
    split_at = match(line, /  +/)
    if (split_at) {
      option = substr(line, 1, split_at - 1)
      option_text = substr(line, split_at + RLENGTH)
    } else {
      option = line
    }
    next
  }
  section == "options" && /^   +/ && option != "" {
    line = $0
    sub(/^ +/, "", line)
    option_text = option_text " " line
    next
  }
  /^$/ { flush_option(); if (summary != "") summary_done = 1; next }
  {
    flush_option()
    line = $0
    sub(/^ +/, "", line)
    if (section == "" && !summary_done) summary = summary (summary == "" ? "" : " ") line
    if (section == "") description = description roff(line) "\n"
    else body = body roff(line) "\n.br\n"
  }
  END {
    flush_option()
    short = summary
    if (match(short, /\. /)) short = substr(short, 1, RSTART - 1)
    sub(/\.$/, "", short)
    short = tolower(substr(short, 1, 1)) substr(short, 2)
    printf ".TH %s 1 \"\" \"%s %s\" \"User Commands\"\n", toupper(name), name, version
    printf ".SH NAME\n%s \\- %s\n", name, roff(short)
    if (synopsis != "") printf ".SH SYNOPSIS\n.nf\n%s\n.fi\n", roff(synopsis)
    if (description != "") printf ".SH DESCRIPTION\n%s", description
    printf "%s", body
    if (see_also != "") {
      count = split(see_also, pages, " ")
      printf ".SH SEE ALSO\n"
      for (i = 1; i <= count; ++i) printf ".BR %s (1)%s\n", pages[i], i < count ? "," : ""
    }
  }
' <<<"$help" >"$output"
