# Sourced by the scripts that start the desktop program on a private X
# server. program_copy PROGRAM copies the program's folder into a temporary
# folder, removed when the script ends, and sets program_copied to the
# copy's program (call it in the script's own shell, not in $(...)). The
# program writes its state file into its folder when it ends, and reads it
# at its start: in place it would change the build's (the user's) inputs,
# and start from whatever the last run left. The copy starts from the
# inputs as shipped, where the build has them.

program_copy() {
  local program="$1" folder
  folder="$(dirname "$program")"
  program_copy_dir="$(mktemp -d)"
  trap 'rm -rf "$program_copy_dir"' EXIT
  cp -a "$folder/." "$program_copy_dir/"
  if [ -f "$folder/../shipped/ZORVAN.ZRV" ]; then
    cp "$folder/../shipped/ZORVAN.ZRV" "$program_copy_dir/ZORVAN.ZRV"
  fi
  program_copied="$program_copy_dir/$(basename "$program")"
}
