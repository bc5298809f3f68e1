# Sourced by the install and package tests, after they set test_name: a scratch folder removed when the
# test ends, a failure that names the test, and a check for a tool.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "$test_name: $*" >&2
    exit 1
}
have() { command -v "$1" >/dev/null; }
