#!/bin/sh
# Starts the viewer copied onto this medium with the exported projects (the medium's root, one
# folder above this script) as its projects root, and with the company data and settings exported
# beside the program (data/ here) in place of those of whoever runs it. The target machine needs
# Qt 5.15 and libvlc 3.0.
here=$(cd "$(dirname "$0")" && pwd)
ZOZORURE_PROJECTS_ROOT=$(dirname "$here") ZOZORURE_DATA_DIR="$here/data" exec "$here/zozorure" "$@"
