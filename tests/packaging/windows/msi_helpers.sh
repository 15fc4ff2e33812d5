# shellcheck shell=bash
# Sourced by the MSI tests: the MSI's tables as msiinfo reads them, and Windows Installer's ways of
# writing a product into the registry.
#
#   MSI=path/to/X.msi; msi_table Property; msi_property ProductCode
#   reg_value export.reg DisplayName; packed_guid "{...}"

# A table's rows, after the three lines of column names, types and keys.
msi_table() {  # table
    msiinfo export "$MSI" "$1" | tr -d '\r' | tail -n +4
}

msi_property() {  # name
    msi_table Property | awk -F'\t' -v p="$1" '$1 == p { print $2 }'
}

# A value of a regedit export: a string without its quotes, an expandable string (hex(2), as
# regedit writes it, over several lines) as its text, anything else as it stands after "=".
reg_value() {  # file name
    python3 - "$1" "$2" <<'PYTHON'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read().replace("\\\n", "")
match = re.search(r'^"%s"=(.*)$' % re.escape(sys.argv[2]), text, re.M)
if match:
    value = match.group(1).strip()
    if value.startswith('"') and value.endswith('"'):
        value = value[1:-1]
    elif value.startswith("hex(2):"):
        data = bytes(int(b, 16) for b in value[7:].replace(" ", "").split(",") if b)
        value = data.decode("utf-16-le").rstrip("\0")
    print(value)
PYTHON
}

# A GUID as Windows Installer's registry keys spell it: the first three groups reversed, the
# rest in reversed pairs.
packed_guid() {  # {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    local g=${1//[\{\}-]/} out="" i
    out=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
    echo "$out"
}

# The product's entry in Add/Remove Programs.
uninstall_key() {  # product-code
    echo "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"
}
