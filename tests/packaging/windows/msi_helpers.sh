# shellcheck shell=bash
# Sourced by the MSI tests: the MSI's tables as msiinfo reads them, and Windows Installer's ways of
# writing a product into the registry.
#
#   MSI=path/to/X.msi; msi_table Property; msi_property ProductCode
#   reg_value export.reg DisplayName; packed_guid "{...}"
#   entry_text "Desktop Entry" Name; entry_shortcuts

# The desktop entry whose name and actions the Start-menu shortcuts are made from.
MSI_ENTRY=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/packaging/ru.kvadreli.Kvadreli.desktop

# The Russian text of a key in a group of the entry, or its plain one.
entry_text() {  # group key
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "[ru]=") == 1 { ru = substr($0, length(key) + 6) }
        inside && index($0, key "=") == 1 { plain = substr($0, length(key) + 2) }
        END { print (ru != "" ? ru : plain) }' "$MSI_ENTRY"
}

# The shortcuts the entry asks for, sorted, one a line as "name<TAB>arguments": the entry itself,
# then each of its actions, named after the program.
entry_shortcuts() {
    local name action exec_line
    name=$(entry_text "Desktop Entry" Name)
    {
        printf '%s\t\n' "$name"
        for action in $(entry_text "Desktop Entry" Actions | tr ';' ' '); do
            exec_line=$(entry_text "Desktop Action $action" Exec)
            exec_line=${exec_line#kvadreli}
            printf '%s — %s\t%s\n' "$name" "$(entry_text "Desktop Action $action" Name)" \
                "${exec_line# }"
        done
    } | sort
}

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
