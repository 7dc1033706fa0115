# Prints the words of a pool in upper case. `role` says what each input file is, in this order:
#   blocked     words to leave out; a trailing * stands for any ending
#   everyday    words to take if a dictionary confirms them
#   common      an installed list to take whole
#   dictionary  an installed list that only confirms

BEGIN {
  MIN_LETTERS = 2
  MAX_LETTERS = 10
  if (language == "tr") {
    # The letters that toupper() does not know, or gets wrong.
    special_count = split("ç ğ ı i ö ş ü", lower)
    split("Ç Ğ I İ Ö Ş Ü", upper)
  }
}

/^#/ { next }

role == "blocked" {
  for (field = 1; field <= NF; field++) {
    entry = $field
    if (sub(/\*$/, "", entry)) blocked_stems[entry]
    else blocked_words[entry]
  }
}

role == "everyday" {
  for (field = 1; field <= NF; field++) everyday[$field]
}

role == "common" { Offer($1) }

role == "dictionary" {
  sub(/\/.*/, "")  # Hunspell's suffix flags
  if ($1 in everyday) Offer($1)
}

function Offer(word) {
  if (IsPlayable(word) && !IsBlocked(word)) print UpperCase(word)
}

# Lower-case letters of the alphabet only, which rules out names, possessives and accents.
function IsPlayable(word,    i) {
  for (i = 1; i <= special_count; i++) gsub(lower[i], "a", word)  # one byte for each letter
  return word ~ /^[a-z]+$/ && length(word) >= MIN_LETTERS && length(word) <= MAX_LETTERS
}

function IsBlocked(word,    i) {
  for (i = 1; i <= length(word); i++) {
    if (substr(word, 1, i) in blocked_stems) return 1
  }
  return word in blocked_words
}

function UpperCase(word,    i) {
  for (i = 1; i <= special_count; i++) gsub(lower[i], upper[i], word)
  return toupper(word)
}
