#!/usr/bin/env bash
# Runs a command with a private CUPS server that has a PDF queue, when we are root;
# otherwise runs it as it is (the printing tests then skip themselves and say why).
#
# The server has its own configuration, spool, cache, state and logs in a temporary folder
# and listens on a loopback port of its own, so it never touches a CUPS the machine runs.
# Its queue "PDF" prints through Debian's cups-pdf, which writes each job as a PDF into the
# run's own output folder, through a spool of its own, never into a user's ~/PDF: cups-pdf
# reads its settings from /etc/cups only, so the server runs in a mount namespace of its own
# in which the run's cups-pdf.conf is bound over the machine's (the machine's file is left as
# it is and nobody else sees the change). Two runs at once, or a user printing meanwhile, each
# keep their own files. The tests learn the server from CUPS_SERVER, the queue from
# PELMORA_CUPS_PRINTER and the PDF folder from PELMORA_CUPS_PDF_DIR.
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "with-cups: not running as root: the tests that print through CUPS will be skipped."
  exec "$@"
fi
for tool in cupsd lpadmin lpstat; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with-cups: $tool is not installed: the tests that print through CUPS will be skipped."
    exec "$@"
  fi
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f "$ppd" ]; then
  echo "with-cups: printer-driver-cups-pdf is not installed: the tests that print through CUPS will be skipped."
  exec "$@"
fi

dir=$(mktemp -d /tmp/pelmora-cups.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log" \
  "$dir/pdf" "$dir/pdf-spool"
chmod 710 "$dir/spool"
chgrp lp "$dir/spool" 2>/dev/null || true
chmod 1770 "$dir/spool/tmp"
chgrp lp "$dir/spool/tmp" 2>/dev/null || true

# A free loopback port.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()' 2>/dev/null || echo 63105)

cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel warn
Listen 127.0.0.1:$port
Browsing Off
DefaultAuthType None
WebInterface No
MaxJobs 0
PreserveJobHistory Off
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
FileDevice No
CONF

# The run's cups-pdf settings: output and spool in the run's folder.
cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
Spool $dir/pdf-spool
Grp lpadmin
DecodeHexStrings 1
CONF
chmod 644 "$dir/etc/cups-pdf.conf"

if ! unshare --mount --propagation private sh -c \
     "mount --bind '$dir/etc/cups-pdf.conf' /etc/cups/cups-pdf.conf" 2>"$dir/log/unshare"; then
  echo "with-cups: cannot give the PDF queue a folder of its own (no mount namespace):" \
       "the tests that print through CUPS will be skipped."
  cat "$dir/log/unshare" 2>/dev/null | tail -2
  rm -rf "$dir"
  exec "$@"
fi
unshare --mount --propagation private sh -c \
  "mount --bind '$dir/etc/cups-pdf.conf' /etc/cups/cups-pdf.conf && exec cupsd -f -c '$dir/etc/cupsd.conf' -s '$dir/etc/cups-files.conf'" &
cupsd_pid=$!

stop_server() {
  if kill -0 "$cupsd_pid" 2>/dev/null; then
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null || true
  fi
  wait "$cupsd_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap stop_server EXIT

export CUPS_SERVER="127.0.0.1:$port"
ready=0
for _ in $(seq 1 100); do
  if lpstat -r 2>/dev/null | grep -q "is running"; then ready=1; break; fi
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if [ "$ready" -ne 1 ] || ! lpadmin -p PDF -v cups-pdf:/ -P "$ppd" -E 2>"$dir/log/lpadmin"; then
  echo "with-cups: the private CUPS server did not start; the tests that print through CUPS will be skipped."
  cat "$dir/log/error_log" "$dir/log/lpadmin" 2>/dev/null | tail -5
  unset CUPS_SERVER
  "$@"
  exit $?
fi
lpadmin -d PDF >/dev/null 2>&1 || true

export PELMORA_CUPS_PRINTER=PDF
export PELMORA_CUPS_PDF_DIR="$dir/pdf"
echo "with-cups: private CUPS server on $CUPS_SERVER, queue PDF writes into $PELMORA_CUPS_PDF_DIR"

"$@"
exit $?
